#include "printing/documents/equipmentrecordscript.h"

#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "platform/vcl/printer.h"
#include "printing/documents/designedvalues.h"
#include "printing/markup/folioviewscript.h"

using namespace Qmdataspace;

void TEquipmentRecordScript::LoadPageLayout(const TMySettings& settings)
{
    FPageLayout->Assign(*settings.EquipmentLayout());
}

void TEquipmentRecordScript::Make(QStringList& output)
{
    BeginOutput(output);
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    SetMetrics();
    ApplyPageLayout();
    FTitle = Designedvalues::CompanyTitle(QStringLiteral("Ewidencja wyposażenia"));
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TEquipmentRecordScript::GenerateBody()
{
    using Folioviewscript::StrForRenderW;
    AppendLine(R"(<p fontbold="on">)" + StrForRenderW(FTitle) + "</p>");

    QByteArray head = R"(<table transparent="on" width="100%" border-left="0.1mm" border-top="0.1mm" )"
                      R"(cellborder-right="0.1mm" cellborder-bottom="0.1mm" cellpadding="0.15ln"><columns>)"
                      R"(<col width="5%" textalign="center" /><col width="10%" textalign="center" />)"
                      R"(<col width="15%" textalign="center" /><col width="20%" textalign="left" />)"
                      R"(<col width="10%" textalign="right" /><col width="5%" textalign="center" />)"
                      R"(<col width="10%" textalign="center" /><col width="15%" textalign="left" />)"
                      R"(</columns><trow fontbold="on">)";
    // The captions of the wider text columns and of the price are centred over them.
    const struct {
        const char16_t* Caption;
        bool Centred;
    } captions[] = {
        {u"L.p.", false},         {u"Data nabycia", false}, {u"Dowód nabycia", false},
        {u"Nazwa", true},         {u"Cena nabycia", true},  {u"Poz. w KPiR", false},
        {u"Data likwidacji", false}, {u"Przyczyna likwidacji", true},
    };
    for (const auto& caption : captions)
        head += (caption.Centred ? R"(<tcell textalign="center">)" : "<tcell>") +
                StrForRenderW(QString::fromUtf16(caption.Caption)) + "</tcell>";
    AppendLine(head + "</trow>");

    const QByteArray notApplicable = StrForRenderW(QStringLiteral("n/d"));
    const TEquipmentRecordItemsList* items = FEquipmentRecord->GetItems();
    unsigned number = 0;
    for (unsigned i = 0; items && i < items->GetCount(); ++i) {
        const TEquipmentRecordItem* item = items->GetTypedItem(i);
        if (!item || item->IsDeleted())
            continue;
        const bool liquidated = item->Liquidated.GetValue();
        AppendLine("<trow><tcell>" + QByteArray::number(++number) + "</tcell><tcell>" +
                   Designedvalues::FullDateMarkup(item->AcquisitionDate.GetValue()) + "</tcell><tcell>" +
                   StrForRenderW(item->DocumentNumber.GetValue()) + "</tcell><tcell>" +
                   StrForRenderW(item->Name.GetValue()) + "</tcell><tcell>" +
                   Designedvalues::AmountMarkup(item->Cost.GetValue()) + "</tcell><tcell>" +
                   QByteArray::number(item->BookPosition.GetValue()) + "</tcell><tcell>" +
                   (liquidated ? Designedvalues::FullDateMarkup(item->LiquidationDate.GetValue()) : notApplicable) +
                   "</tcell><tcell>" +
                   (liquidated ? StrForRenderW(item->LiquidationReason.GetValue()) : notApplicable) +
                   "</tcell></trow>");
    }
    AppendLine("</table>");
}
