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
#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "gui/lists/listreportwindows.h"
#include "gui/lists/multilingualdictionaryeditwnd.h"
#include "ledger/windows/seqnotemplateswnd.h"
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

namespace {

template <class TWindow>
TWindow* RunWindow()
{
    static TWindow* window = new TWindow(Vcl::Application());
    return window;
}

template <auto Accessor>
Vcl::TForm* MakeRunWindow()
{
    return Accessor();
}

// Windows whose issues have not landed yet join the table in their place in the order.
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
    {"TValueWnd", MakeRunWindow<ValueWnd>},
    {"TMultiLingualDictionaryEditWnd", MakeRunWindow<MultiLingualDictionaryEditWnd>},
    {"TSaveFileWnd", MakeRunWindow<SaveFileWnd>},
    {"TSeqNoTemplatesWnd", MakeRunWindow<SeqNoTemplatesWnd>},
    {"TAppSettingsWnd", MakeRunWindow<AppSettingsWnd>},
    {"TProgressWnd", MakeRunWindow<ProgressWnd>},
    {"TPdfPreviewWnd", MakeRunWindow<PdfPreviewWnd>},
    {"TPrintPreviewWnd", MakeRunWindow<PrintPreviewWnd>},
    {"TAboutQmWnd", MakeRunWindow<AboutQmWnd>},
    {"TCustomMessageWndBase", MakeRunWindow<CustomMessageWndBase>},
    {"TOnlineBackupFileDescriptionWnd", MakeRunWindow<OnlineBackupFileDescriptionWnd>},
    {"TPrintRangeWnd", MakeRunWindow<PrintRangeWnd>},
};

} // namespace

std::span<const TRunWindow> RunWindows()
{
    return kRunWindows;
}

void CreateRunWindows()
{
    for (const TRunWindow& window : kRunWindows)
        window.Create();
}

TAboutWnd* AboutWnd() { return RunWindow<TAboutWnd>(); }
THTMLTipWnd* HTMLTipWnd() { return RunWindow<THTMLTipWnd>(); }
TLicenceWnd* LicenceWnd() { return RunWindow<TLicenceWnd>(); }
TCustomMessageWndBase* CustomMessageWndBase() { return RunWindow<TCustomMessageWndBase>(); }
