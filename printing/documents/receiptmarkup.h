#pragma once
// What the internal receipt and the cost-update receipt print alike: the heading with the
// document's kind and number, the remarks, the issuer's signature box and their dates.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Qmdataspace {
class TBasicDocumentData;
}

namespace Receiptmarkup {

// The kind above the number line; an empty kind leaves the number line alone.
QByteArray Heading(const QString& kind, const QString& number);
// The end of both bodies: the remarks paragraph unless the remarks are blank, then a box at
// the right edge whose top border is the line the issuer signs on.
void AppendClosing(QStringList& output, const Qmdataspace::TBasicDocumentData& data);
// The short date form of the regional settings. The empty date prints as nothing, never as
// the day the day count starts from: a receipt the bookkeeper signs must not carry a date of
// 30.12.1899 that nobody entered.
QString DateText(TDateTime date);

} // namespace Receiptmarkup
