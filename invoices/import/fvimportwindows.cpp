#include "invoices/import/fvimportwindows.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/commanderrors.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/fvtoqmconverter.h"
#include "invoices/import/importedbookitemswnd.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/documentservices.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/bookwindows.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"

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

// Whether the ticked entries may go into the month: an entry dated in another year is
// refused (its year's book is where it belongs), one dated in another month of the year goes
// in only after the user confirmed the month.
bool EventDatesAccepted(const Qmdataspace::TBookItemsList& converted, TImportedBookItemsWnd& review,
                        const Qmdataspace::TBookMonth* month)
{
    const Qmdataspace::TBook* book = month ? month->GetBook() : nullptr;
    if (!book)
        return true;
    const int year = book->Year.GetValue();
    const int number = month->MonthNumber.GetValue();
    QStringList otherYear;
    QStringList otherMonth;
    for (unsigned i = 0; i < converted.GetCount(); ++i) {
        Qmdataspace::TBookItem* item = converted.Item(i);
        if (!item || item->IsDeleted() || double(item->EventDate.GetValue()) == 0.0 || !review.IsItemChecked(item))
            continue;
        const QDate date = DateTimeToQDate(item->EventDate.GetValue());
        if (date.year() != year)
            otherYear << item->DocumentNumber.GetValue();
        else if (date.month() != number)
            otherMonth << item->DocumentNumber.GetValue();
    }
    if (!otherYear.isEmpty()) {
        ErrorMsg(QDX_LngStrW("FVIMPORT", "ErrorOutsideYear",
                             Guiglossa::QDX_StrArgsW(QString::number(year), otherYear.join(QStringLiteral(", "))), 2));
        return false;
    }
    if (otherMonth.isEmpty())
        return true;
    const QStringList months = ControlTextItems("NUMBERS", "Months", 12);
    return ConfirmMsg(QDX_LngStrW("FVIMPORT", "ConfirmOutsideMonth",
                                  Guiglossa::QDX_StrArgsW(number >= 1 && number <= 12 ? months[number - 1] : QString(),
                                                          QString::number(year), otherMonth.join(QStringLiteral(", "))),
                                  3));
}

} // namespace

void ImportInvoicesIntoMonth(TBookItemsFrame& frame)
{
    Qmdataspace::TBookItemsList* monthItems = frame.Items();
    if (!monthItems)
        return;
    QWidget* owner = frame.FindOwnerForm();
    TFvConversionWnd* dialog = FvConversionWnd();
    dialog->ReloadCompanies();
    for (;;) {
        dialog->FBookMonth = monthItems->GetMonth();
        const int answer = ShowBookPopupModal(*dialog, owner);
        dialog->FBookMonth = nullptr;
        if (answer != Vcl::mrOk)
            return;

        std::unique_ptr<TFvToQmConverter> converter = FvConverterFromDialog(*dialog, frame.Book());
        Qmdataspace::TBookItemsList converted(nullptr);
        converter->FBookItems = &converted;
        // A conversion that fails ends the import with its message and adds nothing.
        const bool convertedOk = RunReportingErrors([&converter] {
            TWaitCursor wait;
            converter->Convert();
        });
        if (!convertedOk)
            return;
        if (converted.GetActiveCount() == 0) {
            NotifyMsg(QDX_LngStrW("FVIMPORT", "NotifyNoDocuments"));
            continue;
        }

        TImportedBookItemsWnd* review = ImportedBookItemsWnd();
        review->FBookItems = &converted;
        review->LoadItems();
        int reviewed = Vcl::mrCancel;
        do
            reviewed = ShowBookPopupModal(*review, owner);
        while (reviewed == Vcl::mrOk && !EventDatesAccepted(converted, *review, monthItems->GetMonth()));
        if (reviewed != Vcl::mrOk) {
            review->FBookItems = nullptr;
            review->LoadItems();
            continue;
        }
        {
            TWaitCursor wait;
            for (unsigned i = 0; i < converted.GetCount(); ++i) {
                Qmdataspace::TBookItem* item = converted.Item(i);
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
        // The documents' recipients reach the customers' directory as typed ones do.
        if (Settings()->CustomersAutoSave())
            RunReportingErrors([&converted] {
                for (unsigned i = 0; i < converted.GetCount(); ++i)
                    if (Qmdataspace::TBookItem* item = converted.Item(i); item && !item->IsDeleted())
                        AutoSaveBookItemCustomer(*item);
            });
        frame.Rebuild();
        frame.SaveBook();
        return;
    }
}
