/*
 * Prints a cost update receipt whose wording depends on the kind stored in its document data. Make
 * sets up the output, layout, sizes, title and heading style before it writes header, body and
 * footer. The body picks the heading text and one of two sets of paragraphs from the same kind,
 * then leaves the closing part to Receiptmarkup. Either data object of the receipt may be absent,
 * in which case default values are printed.
 */
#include "printing/documents/costupdatereceiptscript.h"

#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "foundation/strutils.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "printing/documents/designedvalues.h"
#include "printing/documents/receiptmarkup.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

using namespace Qmdataspace;

namespace {

// Both kinds of decrease print alike: the one of art. 22p as the one of art. 24d.
bool CostUpdateIsDecrease(unsigned kind)
{
    return kind == dkCostDecrease24d || kind == dkCostDecrease22p;
}

// A kind that is neither the increase nor one of the decreases gives an empty string, so the
// heading then carries only the number.
QString CostUpdateKind(unsigned kind)
{
    if (kind == dkCostIncrease24d)
        return QStringLiteral("DOWÓD ZWIĘKSZENIA KOSZTÓW");
    if (CostUpdateIsDecrease(kind))
        return QStringLiteral("DOWÓD ZMNIEJSZENIA KOSZTÓW  / ZWIĘKSZENIA PRZYCHODÓW");
    return QString();
}

} // namespace

void TCostUpdateReceiptScript::LoadPageLayout(const TMySettings& settings)
{
    FPageLayout->Assign(*settings.InternalReceiptLayout());
}

void TCostUpdateReceiptScript::Make(QStringList& output)
{
    BeginOutput(output);
    ApplyPageLayout();
    SetMetrics();
    // The document data may be null; the title is then empty and printing goes on.
    const TBasicDocumentData* data = FCostUpdateReceipt->GetDocumentData();
    FTitle = data ? data->Number.GetValue() : QString();
    // H1StyleClass writes FBigFontSize into the class as it stands at this call, so the sizes have
    // to be settled first.
    DefineStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TCostUpdateReceiptScript::DefineStyles()
{
    Folioviewscript::AppendMarkupLine(FStyles, H1StyleClass());
}

void TCostUpdateReceiptScript::GenerateBody()
{
    using Folioviewscript::StrForRenderW;
    // A receipt constructed bare prints its empty values.
    const TBasicDocumentData bareDocument;
    // The two bare objects are locals of the whole method because the references below may be
    // bound to them until the closing is written.
    const TCostUpdateReceiptData bareReceipt;
    const TBasicDocumentData* stored = FCostUpdateReceipt->GetDocumentData();
    const TBasicDocumentData& document = stored ? *stored : bareDocument;
    const TCostUpdateReceiptData* storedReceipt = FCostUpdateReceipt->GetReceiptData();
    const TCostUpdateReceiptData& receipt = storedReceipt ? *storedReceipt : bareReceipt;
    const unsigned kind = document.Kind.GetValue();

    AppendLine(Receiptmarkup::Heading(CostUpdateKind(kind), document.Number.GetValue()));
    AppendLine("<p>" +
               StrForRenderW(QStringLiteral("Data wystawienia: ") +
                             Receiptmarkup::DateText(document.IssueDate.GetValue())) +
               "</p>");
    // 03.2015; a month number above 99 keeps all its digits.
    const QString month = QString::fromLatin1(PadLeft(QString::number(receipt.UpdateMonth.GetValue()), u'0', 2)) +
                          u'.' + QString::number(receipt.UpdateYear.GetValue());
    const QString amount = Designedvalues::AmountText(receipt.Amount.GetValue());
    const QByteArray invoice =
        StrForRenderW(QStringLiteral("Faktura / rachunek / umowa, z której wynika kwota: ") + receipt.Invoice.GetValue());
    // Anything that is not a decrease takes the second branch, including a kind without a heading
    // text.
    if (CostUpdateIsDecrease(kind)) {
        AppendLine("<p>" + StrForRenderW(QStringLiteral("Miesiąc zmniejszenia kosztów / zwiększenia przychodów: ") + month) +
                   "\r\n</p><p>\r\n" +
                   StrForRenderW(QStringLiteral("Kwota zmniejszenia kosztów / zwiększenia przychodów: ") + amount) +
                   " PLN</p><p>" + invoice + "</p>");
    } else {
        // Only this branch adds a paragraph for the proof of payment; the decrease ends with the
        // invoice.
        AppendLine("<p>" + StrForRenderW(QStringLiteral("Miesiąc zwiększenia kosztów: ") + month) +
                   "\r\n</p><p>\r\n" + StrForRenderW(QStringLiteral("Kwota zwiększenia kosztów: ") + amount) +
                   " PLN</p><p>" + invoice + "</p><p>\r\n" +
                   StrForRenderW(QStringLiteral("Dowód uregulowania zobowiązania: ") + receipt.PaymentReceipt.GetValue()) +
                   "</p>");
    }
    // Writes straight into the caller's list through FOutput, so BeginOutput must have run, and it
    // comes last to stand below the amounts.
    Receiptmarkup::AppendClosing(*FOutput, document);
}
