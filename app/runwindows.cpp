/*
 * Lists the program's long-lived windows in a constant table and makes them by going through it
 * from top to bottom. Each row pairs a class name with a plain function that returns the window;
 * two small templates generate those functions, one from a window's accessor and one from its
 * class. The table itself keeps no window: the instances are held behind WindowMadeOnce and the
 * accessors, so a pass over the table and a call from elsewhere reach the same object. The row
 * order is the order of creation, so moving a row changes when its window is made.
 */
#include "app/runwindows.h"

#include "app/aboutqmwnd.h"
#include "app/appsettingswnd.h"
#include "app/backup/backupwnd.h"
#include "app/backup/csvwnd.h"
#include "app/companies/editcompanywnd.h"
#include "app/companies/multiplecompanieswnd.h"
#include "app/companies/multipletosinglecompanywnd.h"
#include "app/companies/newcompanyparamswnd.h"
#include "app/companies/newcompanywnd.h"
#include "app/companies/singlecompanywnd.h"
#include "app/companies/singletomultiplecompanieswnd.h"
#include "app/loadingcompanywnd.h"
#include "app/onlinebackupwnd/createonlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"
#include "app/onlinebackupwnd/onlinebackupinfownd.h"
#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupretrieveprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupstoreprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"
#include "app/onlinebackupwnd/onlinebackupwnd.h"
#include "app/settingspagefv.h"
#include "foundation/windows/aboutwnd.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/custommessagewndbase.h"
#include "foundation/windows/htmltipwnd.h"
#include "foundation/windows/licencewnd.h"
#include "gui/framework/progresswnd.h"
#include "gui/framework/remarkswnd.h"
#include "gui/framework/savefilewnd.h"
#include "gui/framework/sharedcalendar.h"
#include "gui/framework/smartlistcalendarwnd.h"
#include "gui/framework/smartlisttimecalendarwnd.h"
#include "gui/framework/valuewnd.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listboolfilterwnd.h"
#include "gui/lists/filters/listdaterangefilterwnd.h"
#include "gui/lists/filters/listfilterwnd.h"
#include "gui/lists/filters/listheadermultifilterwnd.h"
#include "gui/lists/filters/listmonthfilterwnd.h"
#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "gui/lists/filters/listmultifilterwnd.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "gui/lists/filters/listperiodfilterwnd.h"
#include "gui/lists/filters/panelperiodfilterframe.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "gui/lists/listdictionaryfilterwnd.h"
#include "gui/lists/listreportwindows.h"
#include "gui/lists/multilingualdictionaryeditwnd.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/fvsettingswnd.h"
#include "invoices/import/importedbookitemswnd.h"
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/annualreportparamswnd.h"
#include "ledger/windows/bookdepreciationwnd.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookpayrollwnd.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/booksummarywnd.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/costupdatereceiptspickwnd.h"
#include "ledger/windows/costupdatereceiptwnd.h"
#include "ledger/windows/customerspickwnd.h"
#include "ledger/windows/customerwnd.h"
#include "ledger/windows/employeecontributionmonthwnd.h"
#include "ledger/windows/employeecontributionyearwnd.h"
#include "ledger/windows/employeewnd.h"
#include "ledger/windows/equipmentrecorditemwnd.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/firstdepreciationyearwnd.h"
#include "ledger/windows/fixedassetprintsettingswnd.h"
#include "ledger/windows/fixedassetsrecordprintsettingswnd.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "ledger/windows/fixedassetwnd.h"
#include "ledger/windows/internalreceiptspickwnd.h"
#include "ledger/windows/internalreceiptwnd.h"
#include "ledger/windows/nextdepreciationyearwnd.h"
#include "ledger/windows/partnerwnd.h"
#include "ledger/windows/payrollwnd.h"
#include "ledger/windows/productsfilterwnd.h"
#include "ledger/windows/recalculatedepreciationwnd.h"
#include "ledger/windows/seqnotemplateswnd.h"
#include "ledger/windows/stocktakingtableslistwnd.h"
#include "ledger/windows/zuswnd.h"
#include "platform/vcl/application.h"
#include "printing/export/csvreportwnd.h"
#include "printing/export/htmlreportwnd.h"
#include "printing/export/pdfexportparamswnd.h"
#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"
#include "printing/export/xlsreportwnd.h"
#include "printing/output/certificatepasswordwnd.h"
#include "printing/output/digitalsignaturewnd.h"
#include "printing/output/pdfpreviewwnd.h"
#include "printing/output/previewprogresswnd.h"
#include "printing/output/printpreviewwnd.h"
#include "printing/output/printrangewnd.h"
#include "vat/declaration/vat7createwnd.h"
#include "vat/declaration/vat7declarationwnd.h"
#include "vat/entry/specialvatqualifications_v17wnd.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/printvatregisterformatwnd.h"
#include "vat/register/vatregisterwnd.h"

namespace {

// The accessor is a template argument, not a run-time one, so each use gives a separate function
// without parameters, which is the shape TRunWindow::Create needs. MakeRunWindow<AboutWnd>, for
// example, is a function whose whole body is a call of AboutWnd(). Declaring the argument auto
// lets accessors with different return types share one template. It has to be the function's name,
// without the leading T: MakeRunWindow<TAboutWnd> names a class where a value is expected and does
// not compile.
template <auto Accessor>
Vcl::TWinControl* MakeRunWindow()
{
    // The accessor's result becomes a plain TWinControl pointer here. That conversion needs the
    // full definition of the window's class, so its header has to be included above; a forward
    // declaration alone would not do. Going through the accessor also makes the row yield the very
    // instance that other callers of the accessor get.
    return Accessor();
}

// A window made with the others and never used: the lists make their own filter windows for
// the frames and headers that host them (only the picker's instance is shared), and the
// settings dialog makes its own Ordwell page.
template <class TWindow>
Vcl::TWinControl* MakeUnusedRunWindow()
{
    // This template takes the class itself, with its T, because these rows use no accessor. The
    // instance is apart from those the lists and the settings dialog make for themselves, so a
    // change to it does not show there. A class whose shared instance is in use belongs under
    // MakeRunWindow instead, as TListMultifilterPickerWnd does with its accessor
    // ListMultifilterPickerWnd.
    return WindowMadeOnce<TWindow>();
}

// In the order the program makes them.
const TRunWindow kRunWindows[] = {
    {"TAboutWnd", MakeRunWindow<AboutWnd>},
    {"THTMLTipWnd", MakeRunWindow<HTMLTipWnd>},
    {"TLicenceWnd", MakeRunWindow<LicenceWnd>},
    {"TCalendarWnd", MakeRunWindow<CalendarWnd>},
    {"TRemarksWnd", MakeRunWindow<RemarksWnd>},
    {"TCsvReportWnd", MakeRunWindow<CsvReportWnd>},
    {"THtmlReportWnd", MakeRunWindow<HtmlReportWnd>},
    {"TPrintReportFormatWnd", MakeRunWindow<PrintReportFormatWnd>},
    {"TPdfExportParamsWnd", MakeRunWindow<PdfExportParamsWnd>},
    {"TPdfReportWnd", MakeRunWindow<PdfReportWnd>},
    {"TPrintReportWnd", MakeRunWindow<PrintReportWnd>},
    {"TXlsReportWnd", MakeRunWindow<XlsReportWnd>},
    {"TSmartListCalendarWnd", MakeRunWindow<SmartListCalendarWnd>},
    {"TSmartListTimeCalendarWnd", MakeRunWindow<SmartListTimeCalendarWnd>},
    {"TListAutoSearchFilterWnd", MakeUnusedRunWindow<TListAutoSearchFilterWnd>},
    {"TListBoolFilterWnd", MakeUnusedRunWindow<TListBoolFilterWnd>},
    {"TListDateRangeFilterWnd", MakeUnusedRunWindow<TListDateRangeFilterWnd>},
    {"TListDictionaryFilterWnd", MakeUnusedRunWindow<TListDictionaryFilterWnd>},
    {"TListFilterWnd", MakeUnusedRunWindow<TListFilterWnd>},
    {"TListHeaderMultifilterWnd", MakeUnusedRunWindow<TListHeaderMultifilterWnd>},
    {"TListMonthFilterWnd", MakeUnusedRunWindow<TListMonthFilterWnd>},
    {"TListMultifilterWnd", MakeUnusedRunWindow<TListMultifilterWnd>},
    {"TListMultifilterPickerWnd", MakeRunWindow<ListMultifilterPickerWnd>},
    {"TBackupWnd", MakeRunWindow<BackupWnd>},
    {"TCreateOnlineBackupPasswordWnd", MakeRunWindow<CreateOnlineBackupPasswordWnd>},
    {"TCsvWnd", MakeRunWindow<CsvWnd>},
    {"TOnlineBackupInfoWnd", MakeRunWindow<OnlineBackupInfoWnd>},
    {"TOnlineBackupPasswordWnd", MakeRunWindow<OnlineBackupPasswordWnd>},
    {"TOnlineBackupRetrieveProgressWnd", MakeRunWindow<OnlineBackupRetrieveProgressWnd>},
    {"TOnlineBackupStoreProgressWnd", MakeRunWindow<OnlineBackupStoreProgressWnd>},
    {"TOnlineBackupUserMessageWnd", MakeRunWindow<OnlineBackupUserMessageWnd>},
    {"TOnlineBackupWnd", MakeRunWindow<OnlineBackupWnd>},
    {"TPreviewProgressWnd", MakeRunWindow<PreviewProgressWnd>},
    {"TEditCompanyWnd", MakeRunWindow<EditCompanyWnd>},
    {"TLoadingCompanyWnd", MakeRunWindow<LoadingCompanyWnd>},
    {"TMultipleCompaniesWnd", MakeRunWindow<MultipleCompaniesWnd>},
    {"TMultipleToSingleCompanyWnd", MakeRunWindow<MultipleToSingleCompanyWnd>},
    {"TNewCompanyWnd", MakeRunWindow<NewCompanyWnd>},
    {"TNewCompanyParamsWnd", MakeRunWindow<NewCompanyParamsWnd>},
    {"TSingleCompanyWnd", MakeRunWindow<SingleCompanyWnd>},
    {"TSingleToMultipleCompaniesWnd", MakeRunWindow<SingleToMultipleCompaniesWnd>},
    {"TCertificatePasswordWnd", MakeRunWindow<CertificatePasswordWnd>},
    {"TDigitalSignatureWnd", MakeRunWindow<DigitalSignatureWnd>},
    {"TBookItemWnd", MakeRunWindow<BookItemWnd>},
    {"TValueWnd", MakeRunWindow<ValueWnd>},
    {"TMultiLingualDictionaryEditWnd", MakeRunWindow<MultiLingualDictionaryEditWnd>},
    {"TCustomersPickWnd", MakeRunWindow<CustomersPickWnd>},
    {"TCustomerWnd", MakeRunWindow<CustomerWnd>},
    {"TBookWnd", MakeRunWindow<BookWnd>},
    {"TBookPropertiesWnd", MakeRunWindow<BookPropertiesWnd>},
    {"TPartnerWnd", MakeRunWindow<PartnerWnd>},
    {"TAnnualBookReportWnd", MakeRunWindow<AnnualBookReportWnd>},
    {"TAnnualReportParamsWnd", MakeRunWindow<AnnualReportParamsWnd>},
    {"TEquipmentRecordWnd", MakeRunWindow<EquipmentRecordWnd>},
    {"TEquipmentRecordItemWnd", MakeRunWindow<EquipmentRecordItemWnd>},
    {"TSaveFileWnd", MakeRunWindow<SaveFileWnd>},
    {"TNewVatRegisterWnd", MakeRunWindow<NewVatRegisterWnd>},
    {"TVat7Wnd", MakeRunWindow<Vat7Wnd>},
    {"TSeqNoTemplatesWnd", MakeRunWindow<SeqNoTemplatesWnd>},
    {"TInternalReceiptWnd", MakeRunWindow<InternalReceiptWnd>},
    {"TListPeriodFilterWnd", MakeUnusedRunWindow<TListPeriodFilterWnd>},
    {"TPanelPeriodFilterWnd", MakeUnusedRunWindow<TPanelPeriodFilterWnd>},
    {"TPanelPeriodFilterFrame", MakeUnusedRunWindow<TPanelPeriodFilterFrame>},
    {"TListPeriodFilterExWnd", MakeUnusedRunWindow<TListPeriodFilterExWnd>},
    {"TProductsFilterWnd", MakeUnusedRunWindow<TProductsFilterWnd>},
    {"TBookItemTemplateWnd", MakeRunWindow<BookItemTemplateWnd>},
    {"TAppSettingsWnd", MakeRunWindow<AppSettingsWnd>},
    {"TBookItemTemplatesPickWnd", MakeRunWindow<BookItemTemplatesPickWnd>},
    {"TInternalReceiptsPickWnd", MakeRunWindow<InternalReceiptsPickWnd>},
    {"TProgressWnd", MakeRunWindow<ProgressWnd>},
    {"TFvConversionWnd", MakeRunWindow<FvConversionWnd>},
    {"TImportedBookItemsWnd", MakeRunWindow<ImportedBookItemsWnd>},
    {"TSettingsPageFv", MakeUnusedRunWindow<TSettingsPageFv>},  // not the settings dialog's own page
    {"TFvSettingsWnd", MakeRunWindow<FvSettingsWnd>},
    {"TZUSWnd", MakeRunWindow<ZUSWnd>},
    {"TPdfPreviewWnd", MakeRunWindow<PdfPreviewWnd>},
    {"TPrintPreviewWnd", MakeRunWindow<PrintPreviewWnd>},
    {"TPrintVatRegisterFormatWnd", MakeRunWindow<PrintVatRegisterFormatWnd>},
    {"TVatRegisterWnd", MakeRunWindow<VatRegisterWnd>},
    {"TFixedAssetsRecordWnd", MakeRunWindow<FixedAssetsRecordWnd>},
    {"TFixedAssetWnd", MakeRunWindow<FixedAssetWnd>},
    {"TAboutQmWnd", MakeRunWindow<AboutQmWnd>},
    {"TFirstDepreciationYearWnd", MakeRunWindow<FirstDepreciationYearWnd>},
    {"TNextDepreciationYearWnd", MakeRunWindow<NextDepreciationYearWnd>},
    {"TFixedAssetsRecordPrintSettingsWnd", MakeRunWindow<FixedAssetsRecordPrintSettingsWnd>},
    {"TRecalculateDepreciationWnd", MakeRunWindow<RecalculateDepreciationWnd>},
    {"TBookDepreciationWnd", MakeRunWindow<BookDepreciationWnd>},
    {"TFixedAssetPrintSettingsWnd", MakeRunWindow<FixedAssetPrintSettingsWnd>},
    {"TPayrollWnd", MakeRunWindow<PayrollWnd>},
    {"TEmployeeWnd", MakeRunWindow<EmployeeWnd>},
    {"TEmployeeContributionMonthWnd", MakeRunWindow<EmployeeContributionMonthWnd>},
    {"TEmployeeContributionYearWnd", MakeRunWindow<EmployeeContributionYearWnd>},
    {"TBookPayrollWnd", MakeRunWindow<BookPayrollWnd>},
    {"TCostUpdateReceiptWnd", MakeRunWindow<CostUpdateReceiptWnd>},
    {"TCostUpdateReceiptsPickWnd", MakeRunWindow<CostUpdateReceiptsPickWnd>},
    {"TCustomMessageWndBase", MakeRunWindow<CustomMessageWndBase>},
    {"TOnlineBackupFileDescriptionWnd", MakeRunWindow<OnlineBackupFileDescriptionWnd>},
    {"TVat7CreateWnd", MakeRunWindow<Vat7CreateWnd>},
    {"TVat7_v15Wnd", MakeRunWindow<Vat7_v15Wnd>},
    {"TVat7_v16Wnd", MakeRunWindow<Vat7_v16Wnd>},
    {"TVat7_v17Wnd", MakeRunWindow<Vat7_v17Wnd>},
    {"TSpecialVatQualifications_v17Wnd", MakeRunWindow<SpecialVatQualifications_v17Wnd>},
    {"TPrintRangeWnd", MakeRunWindow<PrintRangeWnd>},
    {"TNewJpkVatWnd", MakeRunWindow<NewJpkVatWnd>},
    {"TJpkXmlConfirmWnd", MakeRunWindow<JpkXmlConfirmWnd>},
    {"TJpkExecutionReportWnd", MakeRunWindow<JpkExecutionReportWnd>},
    {"TNewJpkPkpirWnd", MakeRunWindow<NewJpkPkpirWnd>},
    {"TStockTakingTablesListWnd", MakeRunWindow<StockTakingTablesListWnd>},
    {"TBookSummaryWnd", MakeRunWindow<BookSummaryWnd>},
};

} // namespace

// Gives a read-only view of the table without copying it. The array and its name strings last for
// the whole run, so the span and the pointers in it may be kept. The rows are constants and are
// there whether or not a window has been made yet: reading ClassName makes nothing, while calling
// a row's Create makes the window if there is none.
std::span<const TRunWindow> RunWindows()
{
    // The array turns into a span of its full length, so a row added to the table is counted
    // without a number to update.
    return kRunWindows;
}

// Calls every row's Create in table order. A window that something asks for earlier, even the
// constructor of a window higher in the table, is made at that moment, and its own row then finds
// it there; the table order therefore holds only for windows nobody has asked for before. A second
// call goes over all the rows again but makes no second set. Nothing is caught here, so an
// exception from one window ends the pass and leaves the later rows to be made when their
// accessors are first called.
void CreateRunWindows()
{
    // The returned pointer is dropped on purpose, since the instance stays reachable through
    // WindowMadeOnce. The first row shows the path: Create is MakeRunWindow<AboutWnd>, which calls
    // AboutWnd() below, which asks WindowMadeOnce<TAboutWnd>() for the window and makes it if it
    // is the first to ask.
    for (const TRunWindow& window : kRunWindows)
        window.Create();
}

// The table above can name this accessor before its definition because the header declares it.
// Function and class differ only by the leading T: AboutWnd() gives the window, TAboutWnd is its
// type. Callers should come through here and not construct a TAboutWnd of their own, which would
// be a second window unknown to the table.
TAboutWnd* AboutWnd() { return WindowMadeOnce<TAboutWnd>(); }
// The third row of the table uses this accessor, so the licence window normally exists once the
// pass has gone that far.
TLicenceWnd* LicenceWnd() { return WindowMadeOnce<TLicenceWnd>(); }
// Its row stands near the end of the table, so a call made while the earlier windows are still
// being created makes this window ahead of its turn; the row then gets that same one.
TCustomMessageWndBase* CustomMessageWndBase() { return WindowMadeOnce<TCustomMessageWndBase>(); }
