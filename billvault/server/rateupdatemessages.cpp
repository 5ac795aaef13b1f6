/*
 * Turns the two failures of an exchange-rate update into a text of the active language and passes
 * it to the installed box object, or appends it to a record when no object is installed or the box
 * reports failure; pointer, caption and record are function-local statics shared by the whole
 * process.
 */
#include "billvault/server/rateupdatemessages.h"

#include "foundation/guiglossa.h"

namespace Network {

namespace {

constexpr char RateMessagesSection[] = "CURREXCHNGRATESUPDATEWND";

QString& RateMessageCaption()
{
    static QString caption;
    return caption;
}

TRateMessageBoxes*& InstalledRateMessageBoxes()
{
    static TRateMessageBoxes* boxes = nullptr;
    return boxes;
}

} // namespace

TRateMessageBoxes::~TRateMessageBoxes() = default;

void TVaultRateMessages::TablesNotFound()
{
    Show(QDX_LngStrW(RateMessagesSection, "ErrorTablesNotFoundNoWnd"));
}

void TVaultRateMessages::CommunicationFailed(const QString& error)
{
    Show(QDX_LngStrW(RateMessagesSection, "ErrorExceptionNoWnd", error));
}

void TVaultRateMessages::Show(const QString& text)
{
    TRateMessageBoxes* boxes = InstalledRateMessageBoxes();
    if (!boxes || !boxes->ShowError(text, RateMessageCaption()))
        RecordedRateMessages().append(text);
}

TRateMessageBoxes* SetRateMessageBoxes(TRateMessageBoxes* boxes)
{
    // Read before the slot is overwritten, so the caller can put the old boxes back later.
    TRateMessageBoxes* previous = InstalledRateMessageBoxes();
    InstalledRateMessageBoxes() = boxes;
    return previous;
}

void SetRateMessageCaption(const QString& caption)
{
    RateMessageCaption() = caption;
}

QStringList& RecordedRateMessages()
{
    static QStringList messages;
    return messages;
}

} // namespace Network
