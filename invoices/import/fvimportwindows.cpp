#include "invoices/import/fvimportwindows.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/fvtoqmconverter.h"
#include "invoices/import/importedbookitemswnd.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookwindows.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/popupparent.h"

#include <memory>

TFvImportWindows& FvImportWindows()
{
    static TFvImportWindows windows;
    return windows;
}

namespace {

// The converter filled from the dialog's choices for one pass.
std::unique_ptr<TFvToQmConverter> FvConverterFromDialog(const TFvConversionWnd& dialog,
                                                        const Qmdataspace::TBook* book)
{
    auto converter = std::make_unique<TFvToQmConverter>();
    converter->FBeginDate = dialog.GetBeginDate();
    converter->FEndDate = dialog.GetEndDate();
    converter->FDocumentKinds = dialog.GetDocumentKinds();
    converter->FGeneralSalesAccount = dialog.GetGeneralSalesAccount();
    converter->FDomesticVatQualification = dialog.GetDomesticVatQualification();
    converter->FICVatQualification = dialog.GetICVatQualification();
    converter->FExportVatQualification = dialog.GetExportVatQualification();
    converter->FInternalAccount = dialog.GetInternalAccount();
    converter->FInternalVatQualification = dialog.GetInternalVatQualification();
    converter->FRRAccount = dialog.GetRRAccount();
    converter->FRRVatQualification = dialog.GetRRVatQualification();
    converter->FCompanyFolder = dialog.GetCompanyFolder();
    converter->FBookIntoVat = dialog.GetBookIntoVat() && book && book->VatTaxable.GetValue();
    converter->FBookIntoPkpir = dialog.GetBookIntoPkpir();
    converter->FPkpirBookingMethod = dialog.GetPkpirBookingMethod();
    return converter;
}

} // namespace

void ImportInvoicesIntoMonth(TBookItemsFrame& frame)
{
    Qmdataspace::TBookItemsList* monthItems = frame.Items();
    if (!monthItems)
        return;
    QWidget* owner = frame.FindOwnerForm();
    TFvConversionWnd* dialog = FvConversionWnd();
    // The companies are listed once, as Ordwell lists them when the import starts: a pass that
    // comes back to the dialog keeps the company the user chose.
    dialog->ReloadCompanies();
    for (;;) {
        dialog->FBookMonth = monthItems->GetMonth();
        const int answer = Vcl::ShowModalOver(*dialog, owner);
        dialog->FBookMonth = nullptr;
        if (answer != Vcl::mrOk)
            return;

        std::unique_ptr<TFvToQmConverter> converter = FvConverterFromDialog(*dialog, frame.Book());
        Qmdataspace::TBookItemsList converted(nullptr);
        converter->FBookItems = &converted;
        // A conversion that fails ends the import and adds nothing; the application shows why.
        {
            TWaitCursor wait;
            converter->Convert();
        }
        if (converted.GetActiveCount() == 0) {
            NotifyMsg(QDX_LngStrW("FVIMPORT", "NotifyNoDocuments"));
            continue;
        }

        TImportedBookItemsWnd* review = ImportedBookItemsWnd();
        review->FBookItems = &converted;
        review->LoadItems();
        if (Vcl::ShowModalOver(*review, owner) != Vcl::mrOk) {
            review->FBookItems = nullptr;
            review->LoadItems();
            continue;
        }
        {
            TWaitCursor wait;
            for (unsigned i = 0; i < converted.GetCount(); ++i) {
                Qmdataspace::TBookItem* item = converted.GetTypedItem(i);
                if (item && !item->IsDeleted() && !review->IsItemChecked(item))
                    converted.MarkDeleted(item);
            }
        }
        review->FBookItems = nullptr;
        review->LoadItems();

        const bool summaries = converter->FBookIntoPkpir && converter->FPkpirBookingMethod == 2;
        Qmdataspace::TBookItemsList summaryItems(nullptr);
        if (summaries) {
            converter->FSummaryItems = &summaryItems;
            converter->AddMonthlySummaries();
        }
        if (converter->FBookIntoVat || (converter->FBookIntoPkpir && converter->FPkpirBookingMethod == 1))
            monthItems->AddCopiesOf(converted);
        if (summaries)
            monthItems->AddCopiesOf(summaryItems);
        frame.Rebuild();
        frame.SaveBook();
        return;
    }
}
