/*
 * Gives the item base class its virtual destructor, defined out of line.
 */
#include "foundation/containeritem.h"

TContainerItem::~TContainerItem() = default;
