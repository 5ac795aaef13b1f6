/*
 * Gives the abstract message interface its one out-of-line member, the virtual destructor.
 */
#include "foundation/messagesink.h"

TMessageSink::~TMessageSink() = default;
