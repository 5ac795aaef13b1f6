#pragma once
// The error boxes of the request server's exchange-rate update and the boxes of the
// document-language loader, shown through the host program's dialog service. billvault must
// load in a process without windows, so it does not link the widget layer: it looks the layer's
// plain C message box up in the running process when a box is due. A process without that
// layer, or without a widget application, shows nothing: the server records the rate update's
// text instead, and the loader takes its question as answered No.
#include "billvault/server/rateupdatemessages.h"
#include "billvault/settings/languagesex.h"

namespace Billvaultapi {

class THostDialogBoxes : public Network::TRateMessageBoxes {
public:
    bool ShowError(const QString& text, const QString& caption) override;
};

// The one instance the attach routine installs.
THostDialogBoxes& HostDialogBoxes();

// A process that cannot show a box answers 0, which the loader takes for No.
class THostDocLangBoxes : public Owsettings::TDocLangBoxes {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override;
};

// The one instance the attach routine installs.
THostDocLangBoxes& HostDocLangBoxes();

} // namespace Billvaultapi
