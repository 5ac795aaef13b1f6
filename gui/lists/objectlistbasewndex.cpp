#include "gui/lists/objectlistbasewndex.h"

#include "gui/framework/formfonts.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/dialogservice.h"

VCL_DEFINE_CLASS(TObjectListBaseWndEx, TObjectListBaseWnd::StaticClass())

TObjectListBaseWndEx::TObjectListBaseWndEx(Vcl::TComponent* owner, QWidget* parent) : TObjectListBaseWnd(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetCaption(QStringLiteral("ObjectListBaseWndEx"));
    SetClientSize(643, 298);
    Formfonts::UseFormFont(*this, "Tahoma");
    auto action = [this](const char* name, const char* caption) {
        auto* made = new Vcl::TAction(this, ActionList);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(QString::fromUtf8(caption));
        return made;
    };
    AAdd = action("AAdd", "Dodaj...");
    AOpen = action("AOpen", "Otwórz...");
    ADelete = action("ADelete", "Usuń");
    ARefresh = action("ARefresh", "Odśwież");
    ACsv = action("ACsv", "CSV...");
    AXls = action("AXls", "XLS...");
    APdf = action("APdf", "PDF...");
    AAddExternal = action("AAddExternal", "Dodaj...");
    APick = action("APick", "Wybierz");
    APrint = action("APrint", "Drukuj...");
    AHtml = action("AHtml", "HTML...");
    AShowFilters = action("AShowFilters", "Pokaż filtry");
    AShowSearch = action("AShowSearch", "Pokaż panel wyszukiwania");
    ASelectAll = action("ASelectAll", "Zaznacz wszystko");
    AClose = action("AClose", "Zamknij");
    ACancel = action("ACancel", "Anuluj");
    APreview = action("APreview", "Podgląd...");
    APrinter = action("APrinter", "Drukarka...");
    APrintFormat = action("APrintFormat", "Format...");
    // Showing the filters or the search panel is a switch.
    AShowFilters->SetAutoCheck(true);
    AShowSearch->SetAutoCheck(true);
    AClose->OnExecute = [this](Vcl::TComponent* sender) { ACloseExecute(sender); };
    ACancel->OnExecute = [this](Vcl::TComponent* sender) { ACancelExecute(sender); };

    OpenAction = AOpen;
    AddAction = AAdd;
    AddExternalAction = AAddExternal;
    DeleteAction = ADelete;
    RefreshAction = ARefresh;
    CsvAction = ACsv;
    XlsAction = AXls;
    PdfAction = APdf;
    PickAction = APick;
    PrintAction = APrint;
    PrintFormatAction = APrintFormat;
    PrinterAction = APrinter;
    PreviewAction = APreview;
    HtmlAction = AHtml;
    ShowFiltersAction = AShowFilters;
    ShowSearchAction = AShowSearch;
    SelectAllAction = ASelectAll;
    AssignActionHandlers();
}

void TObjectListBaseWndEx::ACloseExecute(Vcl::TComponent*)
{
    close();
}

void TObjectListBaseWndEx::ACancelExecute(Vcl::TComponent*)
{
    SetModalResult(Vcl::mrCancel);
}
