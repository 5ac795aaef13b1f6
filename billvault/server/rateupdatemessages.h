#pragma once
// What the exchange-rate update of the request server tells the user: the texts of section
// CURREXCHNGRATESUPDATEWND of the active interface language, shown as error boxes. The server
// stays without windows: the boxes go to whatever the host installed (the library's attach
// routine installs the host's dialog service); with nothing installed the texts are kept in a
// record, so nothing ever waits on a box nobody sees.
#include "billvault/currexchngrates/currexchngrates.h"

#include <QString>
#include <QStringList>

namespace Network {

class TVaultRateMessages : public Currexchngrates::TCurrExchngRatesMessages {
public:
    void TablesNotFound() override;
    void CommunicationFailed(const QString& error) override;

private:
    void Show(const QString& text);
};

// Where the error boxes go.
class TRateMessageBoxes {
public:
    virtual ~TRateMessageBoxes();
    // False when the box could not be shown (the text is then recorded).
    virtual bool ShowError(const QString& text, const QString& caption) = 0;
};

// Installs the boxes (not owned) and returns the ones they replace.
TRateMessageBoxes* SetRateMessageBoxes(TRateMessageBoxes* boxes);
// The caption of the boxes (the library's title, set by its attach routine).
void SetRateMessageCaption(const QString& caption);
// The texts that no box showed, oldest first.
QStringList& RecordedRateMessages();

} // namespace Network
