#pragma once
// The counterparty part of the entry and template editors: the customer of an entry shown and
// edited in place. The customers' windows supply the full frame with its dictionary buttons
// through EntryCustomerPartFactory() at start-up; until they do, the editors use a plain
// frame with the same three fields (name, address, NIP) and no dictionary.
#include "platform/vcl/form.h"

#include <functional>

namespace Qmdataspace {
class TCustomer;
}

class TEntryCustomerPart {
public:
    virtual ~TEntryCustomerPart() = default;
    // The frame on the editor; owned by the editor's window.
    virtual QWidget* Widget() = 0;
    // The customer the part shows (borrowed, the host keeps it alive) and its fields.
    virtual void ObjectToControls(Qmdataspace::TCustomer* customer) = 0;
    // The fields into the customer last shown.
    virtual void ControlsToObject() = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

using TEntryCustomerPartFactory = std::function<TEntryCustomerPart*(Vcl::TComponent* owner, QWidget* parent)>;
TEntryCustomerPartFactory& EntryCustomerPartFactory();
// The factory's part, or the plain one; owned by the caller.
TEntryCustomerPart* MakeEntryCustomerPart(Vcl::TComponent* owner, QWidget* parent);
