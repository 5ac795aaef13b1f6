/*
 * Turns one internal receipt into markup lines. Make opens the output, applies the layout and
 * metrics, takes the document number as the title, and only then writes styles, header, body and
 * footer, each step appending to what the previous ones left. The body takes its values from the
 * receipt's two data objects and leaves the heading, the date texts and the closing to the shared
 * receipt markup.
 */
#include "printing/documents/internalreceiptscript.h"

#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "printing/documents/designedvalues.h"
#include "printing/documents/receiptmarkup.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

using namespace Qmdataspace;

namespace {

// Any other kind gives an empty string, so the heading shows no kind text.
QString InternalReceiptKind(unsigned kind)
{
    switch (kind) {
    case dkInternalPurchase: return QStringLiteral("DOWÓD WEWNĘTRZNY ZAKUPU");
    case dkInternalSale: return QStringLiteral("DOWÓD WEWNĘTRZNY SPRZEDAŻY");
    default: return QString();
    }
}

} // namespace

void TInternalReceiptScript::LoadPageLayout(const TMySettings& settings)
{
    FPageLayout->Assign(*settings.InternalReceiptLayout());
}

void TInternalReceiptScript::Make(QStringList& output)
{
    BeginOutput(output);
    ApplyPageLayout();
    SetMetrics();
    const TBasicDocumentData* data = FInternalReceipt->GetDocumentData();
    // Without stored data the title is empty, matching the empty number that the body prints.
    FTitle = data ? data->Number.GetValue() : QString();
    DefineStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TInternalReceiptScript::DefineStyles()
{
    Folioviewscript::AppendMarkupLine(FStyles, H1StyleClass());
}

void TInternalReceiptScript::GenerateBody()
{
    using Folioviewscript::StrForRenderW;
    // A receipt constructed bare prints its empty values.
    const TBasicDocumentData bareDocument;
    // The references below may bind to these two locals, so they must live until the body is
    // finished.
    const TInternalReceiptData bareReceipt;
    const TBasicDocumentData* stored = FInternalReceipt->GetDocumentData();
    const TBasicDocumentData& document = stored ? *stored : bareDocument;
    // The two data objects fall back independently: a receipt can have its number and still lack
    // an amount.
    const TInternalReceiptData* storedReceipt = FInternalReceipt->GetReceiptData();
    const TInternalReceiptData& receipt = storedReceipt ? *storedReceipt : bareReceipt;

    AppendLine(Receiptmarkup::Heading(InternalReceiptKind(document.Kind.GetValue()), document.Number.GetValue()));
    AppendLine("<p>" + StrForRenderW(QStringLiteral("Data wystawienia: ") +
                                     Receiptmarkup::DateText(document.IssueDate.GetValue())) +
               "</p><p>" +
               StrForRenderW(QStringLiteral("Data operacji: ") +
                             Receiptmarkup::DateText(receipt.TransactionDate.GetValue())) +
               "\r\n</p><p>" +
               StrForRenderW(QStringLiteral("Kwota: ") + Designedvalues::AmountText(receipt.Amount.GetValue())) +
               " PLN</p><p>" + StrForRenderW(QStringLiteral("Tytułem: ") + receipt.Title.GetValue()) + "</p>");
    Receiptmarkup::AppendClosing(*FOutput, document);
}
