#include "foundation/windows/appsettingswndbase.h"

#include "foundation/windows/appsettingsframe.h"
#include "foundation/windows/waitcursor.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TAppSettingsWndBase, TBaseForm::StaticClass())

namespace {

QFont ArialFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    return font;
}

constexpr int kPageRole = Qt::UserRole + 1;

} // namespace

TAppSettingsWndBase::TAppSettingsWndBase(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A dialog border: the dialog keeps its size.
    SetBorderStyle(Vcl::bsDialog);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    SetClientSize(Vcl::ScaleFrom120Ppi(581), Vcl::ScaleFrom120Ppi(646));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(0);
    outer->addLayout(upper, 1);

    PagesList = new Vcl::TListView(this);
    PagesList->SetName(QStringLiteral("PagesList"));
    PagesList->setFixedWidth(153);
    PagesList->setColumnCount(1);
    PagesList->setHeaderHidden(true);
    PagesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PagesList->setSelectionMode(QAbstractItemView::SingleSelection);
    PagesList->setSelectionBehavior(QAbstractItemView::SelectRows);
    PagesList->setFont(ArialFont());
    upper->addWidget(PagesList);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    upper->addLayout(right, 1);
    TitlePanel = new Vcl::TPanel(this);
    TitlePanel->SetName(QStringLiteral("TitlePanel"));
    TitlePanel->SetBevelOuter(Vcl::TPanel::bvLowered);
    TitlePanel->setFixedHeight(27);
    TitlePanel->setFont(ArialFont());
    QPalette titleColours = TitlePanel->palette();
    titleColours.setColor(QPalette::Window, titleColours.color(QPalette::Active, QPalette::Highlight));
    titleColours.setColor(QPalette::WindowText, Qt::white);
    TitlePanel->setPalette(titleColours);
    TitlePanel->setAutoFillBackground(true);
    right->addWidget(TitlePanel);
    ContentPanel = new Vcl::TPanel(this);
    ContentPanel->SetName(QStringLiteral("ContentPanel"));
    ContentPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* content = new QVBoxLayout(ContentPanel);
    content->setContentsMargins(0, 0, 0, 0);
    right->addWidget(ContentPanel, 1);

    Panel1 = new Vcl::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBevelOuter(Vcl::TPanel::bvNone);
    Panel1->setFixedHeight(53);
    outer->addWidget(Panel1);
    auto* bottom = new QVBoxLayout(Panel1);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    // The line runs along the panel's whole top edge.
    Bevel1 = new Vcl::TBevel(this, Panel1);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    bottom->addWidget(Bevel1);
    bottom->addStretch();
    // Cancel keeps 17 pixels from the right edge, OK 21 pixels left of Cancel.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 17, 8);
    buttons->setSpacing(21);
    bottom->addLayout(buttons);
    buttons->addStretch();
    BOK = new Vcl::TButton(this, Panel1);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setFixedSize(113, 32);
    buttons->addWidget(BOK);
    BCancel = new Vcl::TButton(this, Panel1);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setFixedSize(113, 32);
    buttons->addWidget(BCancel);
    SetCancelButton(BCancel);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    connect(PagesList, &QTreeWidget::itemSelectionChanged, this, [this] { PagesListSelectItem(); });
}

void TAppSettingsWndBase::InitPages()
{
    CreatePages();
    // The pages are made after the buttons, yet they sit in the content panel between the list
    // and the buttons: Tab goes from the list through the shown page to OK and Cancel.
    QWidget* lastOfPages = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (ContentPanel->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
            lastOfPages = w;
    if (lastOfPages) {
        setTabOrder(lastOfPages, BOK);
        setTabOrder(BOK, BCancel);
    }
    PagesListSelectItem();
    PagesList->header()->resizeSection(0, PagesList->ClientWidth());
}

QTreeWidgetItem* TAppSettingsWndBase::AddListItem(TAppSettingsFrame* page)
{
    auto* item = new QTreeWidgetItem(PagesList, QStringList{page->Caption()});
    item->setData(0, kPageRole, QVariant::fromValue(static_cast<void*>(page)));
    return item;
}

TAppSettingsFrame* TAppSettingsWndBase::PageOf(QTreeWidgetItem* item) const
{
    return item ? static_cast<TAppSettingsFrame*>(item->data(0, kPageRole).value<void*>()) : nullptr;
}

void TAppSettingsWndBase::AddPage(TAppSettingsFrame* page, bool select)
{
    page->SetParent(ContentPanel);
    ContentPanel->layout()->addWidget(page);
    page->hide();
    FPages.append(page);
    QTreeWidgetItem* item = AddListItem(page);
    if (select) {
        PagesList->clearSelection();
        item->setSelected(true);
        PagesList->setCurrentItem(item);
    }
}

int TAppSettingsWndBase::GetPageCount()
{
    return int(FPages.size());
}

TAppSettingsFrame* TAppSettingsWndBase::GetPage(int index)
{
    return unsigned(index) < unsigned(FPages.size()) ? FPages[index] : nullptr;
}

TAppSettingsFrame* TAppSettingsWndBase::GetSelectedPage()
{
    const QList<QTreeWidgetItem*> selected = PagesList->selectedItems();
    return selected.isEmpty() ? nullptr : PageOf(selected.constFirst());
}

void TAppSettingsWndBase::SelectPage(TAppSettingsFrame* page)
{
    const qsizetype n = FPages.indexOf(page);
    if (n < 0 || n >= PagesList->topLevelItemCount())
        return;
    PagesList->clearSelection();
    QTreeWidgetItem* item = PagesList->topLevelItem(int(n));
    item->setSelected(true);
    PagesList->setCurrentItem(item);
    PagesListSelectItem();
}

bool TAppSettingsWndBase::ValidatePages()
{
    for (TAppSettingsFrame* page : FPages) {
        if (!page->ValidatePage()) {
            SelectPage(page);
            return false;
        }
    }
    return true;
}

void TAppSettingsWndBase::SavePages()
{
    TWaitCursor wait;
    if (!ValidatePages())
        return;
    for (TAppSettingsFrame* page : FPages)
        page->SaveSettings();
    SetModalResult(Vcl::mrOk);
}

void TAppSettingsWndBase::RefreshPagesList()
{
    TAppSettingsFrame* selected = GetSelectedPage();
    const QSignalBlocker quiet(PagesList);
    PagesList->clear();
    for (TAppSettingsFrame* page : FPages) {
        QTreeWidgetItem* item = AddListItem(page);
        if (page == selected) {
            item->setSelected(true);
            PagesList->setCurrentItem(item);
        }
    }
}

void TAppSettingsWndBase::ClearPages()
{
    PagesListSelectItem();
    // The list items keep pointing at the pages; RefreshPagesList must follow.
    const QList<TAppSettingsFrame*> pages = FPages;
    FPages.clear();
    qDeleteAll(pages);
}

void TAppSettingsWndBase::OnShellLoaded()
{
    for (int i = 0; i < PagesList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = PagesList->topLevelItem(i);
        if (TAppSettingsFrame* page = PageOf(item); page && FPages.contains(page))
            item->setText(0, page->Caption());
    }
    TBaseForm::OnShellLoaded();
}

void TAppSettingsWndBase::DoShow()
{
    TAppSettingsFrame* noted = GetSelectedPage();
    PagesListSelectItem();
    for (TAppSettingsFrame* page : FPages)
        page->LoadSettings();
    if (noted)
        SelectPage(noted);
    if (PagesList->topLevelItemCount() > 0 && PagesList->selectedItems().isEmpty())
        SelectPage(PageOf(PagesList->topLevelItem(0)));
}

void TAppSettingsWndBase::PagesListSelectItem()
{
    const QList<QTreeWidgetItem*> selected = PagesList->selectedItems();
    if (selected.isEmpty())
        return;
    TAppSettingsFrame* shown = PageOf(selected.constFirst());
    for (TAppSettingsFrame* page : FPages)
        page->setVisible(page == shown);
    TitlePanel->SetCaption(selected.constFirst()->text(0));
}

void TAppSettingsWndBase::BOKClick()
{
    // A page that fails to save leaves the dialog open; the application tells why.
    SavePages();
}

void TAppSettingsWndBase::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}
