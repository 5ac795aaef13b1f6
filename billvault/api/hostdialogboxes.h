#pragma once
// The error boxes of the request server's exchange-rate update, shown through the host
// program's dialog service. billvault must load in a process without windows, so it does not
// link the widget layer: it looks the layer's plain C message box up in the running process
// when a box is due. A process without that layer, or without a widget application, shows
// nothing and the server records the text instead.
#include "billvault/server/rateupdatemessages.h"

namespace Billvaultapi {

class THostDialogBoxes : public Network::TRateMessageBoxes {
public:
    bool ShowError(const QString& text, const QString& caption) override;
};

// The one instance the attach routine installs.
THostDialogBoxes& HostDialogBoxes();

} // namespace Billvaultapi
