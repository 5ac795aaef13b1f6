#include "app/backup/csvwnd.h"

#include "app/backup/csvfiles.h"

#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/openurl.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/charsetframe.h"
#include "gui/framework/dateformatframe.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/framework/xdi.h"
#include "ledger/model/dbstorage.h"
#include "platform/os/ansicodec.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "storage/csvexchangeitem.h"
#include "storage/csvexchangeutility.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

VCL_DEFINE_CLASS(TCsvWnd, TBaseForm::StaticClass())

namespace {

constexpr int kColumnRole = Qt::UserRole;

QString CsvText(const char* key)
{
    return QDX_LngStrW("CSVWND", key);
}

template <class TControl>
TControl* CsvControl(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* control = new TControl(owner, parent);
    control->SetName(QString::fromLatin1(name));
    return control;
}

Vcl::TLabel* CsvLabel(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* label = CsvControl<Vcl::TLabel>(owner, parent, name);
    label->SetCaption(caption);
    return label;
}

Vcl::TComboBox* CsvList(Vcl::TComponent* owner, QWidget* parent, const char* name, const QStringList& lines)
{
    auto* box = CsvControl<Vcl::TComboBox>(owner, parent, name);
    box->setEditable(false);
    box->addItems(lines);
    return box;
}

} // namespace

TCsvWnd::TCsvWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Wymiana danych (CSV)"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);

    GBOperation = CsvControl<Vcl::TGroupBox>(this, this, "GBOperation");
    GBOperation->SetCaption(QStringLiteral("Operacja:"));
    auto* operation = new QGridLayout(GBOperation);
    LOperationType = CsvLabel(this, GBOperation, "LOperationType", QStringLiteral("Rodzaj:"));
    CBOperationType = CsvList(this, GBOperation, "CBOperationType", {QStringLiteral("eksport"), QStringLiteral("import")});
    CBOperationType->setCurrentIndex(0);
    LDatabase = CsvLabel(this, GBOperation, "LDatabase", QStringLiteral("Dane źródłowe / docelowe:"));
    CBDatabase = CsvList(this, GBOperation, "CBDatabase", {});
    LImportMode = CsvLabel(this, GBOperation, "LImportMode", QStringLiteral("Metoda:"));
    CBImportMode = CsvList(this, GBOperation, "CBImportMode",
                           {QStringLiteral("zastąp całkowicie"), QStringLiteral("dodaj nowe"),
                            QStringLiteral("aktualizuj istniejące"), QStringLiteral("dodaj i aktualizuj")});
    CBImportMode->setCurrentIndex(-1);
    operation->addWidget(LOperationType, 0, 0);
    operation->addWidget(CBOperationType, 0, 1);
    operation->addWidget(LDatabase, 1, 0);
    operation->addWidget(CBDatabase, 1, 1);
    operation->addWidget(LImportMode, 2, 0);
    operation->addWidget(CBImportMode, 2, 1);
    layout->addWidget(GBOperation);

    GBData = CsvControl<Vcl::TGroupBox>(this, this, "GBData");
    GBData->SetCaption(QStringLiteral("Dane (struktura pliku tekstowego):"));
    auto* data = new QGridLayout(GBData);
    LColumns = CsvLabel(this, GBData, "LColumns", QStringLiteral("Kolumny (pola):"));
    data->addWidget(LColumns, 0, 0, 1, 2);
    ColumnsList = CsvControl<Vcl::TListView>(this, GBData, "ColumnsList");
    ColumnsList->SetColumns({QString()});
    ColumnsList->setHeaderHidden(true);
    ColumnsList->setRootIsDecorated(false);
    ColumnsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ColumnsList->setSelectionMode(QAbstractItemView::SingleSelection);
    data->addWidget(ColumnsList, 1, 0, 3, 1);
    SBItemUp = CsvControl<Vcl::TSpeedButton>(this, GBData, "SBItemUp");
    SBItemUp->setArrowType(Qt::UpArrow);
    SBItemDown = CsvControl<Vcl::TSpeedButton>(this, GBData, "SBItemDown");
    SBItemDown->setArrowType(Qt::DownArrow);
    data->addWidget(SBItemUp, 1, 1);
    data->addWidget(SBItemDown, 2, 1);
    auto* options = new QGridLayout;
    LSeparator = CsvLabel(this, GBData, "LSeparator", QStringLiteral("Separator kolumn (pól):"));
    options->addWidget(LSeparator, 0, 0, 1, 2);
    RBComma = CsvControl<Vcl::TRadioButton>(this, GBData, "RBComma");
    RBComma->setText(QStringLiteral("Przecinek"));
    RBComma->SetChecked(true);
    RBSemicolon = CsvControl<Vcl::TRadioButton>(this, GBData, "RBSemicolon");
    RBSemicolon->setText(QStringLiteral("Średnik"));
    RBTabulator = CsvControl<Vcl::TRadioButton>(this, GBData, "RBTabulator");
    RBTabulator->setText(QStringLiteral("Tabulator"));
    RBOther = CsvControl<Vcl::TRadioButton>(this, GBData, "RBOther");
    RBOther->setText(QStringLiteral("Inny:"));
    EOther = CsvControl<Vcl::TEdit>(this, GBData, "EOther");
    EOther->SetMaxLength(1);
    options->addWidget(RBComma, 1, 0);
    options->addWidget(RBSemicolon, 2, 0);
    options->addWidget(RBTabulator, 3, 0);
    options->addWidget(RBOther, 4, 0);
    options->addWidget(EOther, 4, 1);
    LDecimalSeparator = CsvLabel(this, GBData, "LDecimalSeparator", QStringLiteral("Separator dziesiętny:"));
    CBDecimalSeparator = CsvList(this, GBData, "CBDecimalSeparator", {QStringLiteral("przecinek"), QStringLiteral("kropka")});
    options->addWidget(LDecimalSeparator, 5, 0);
    options->addWidget(CBDecimalSeparator, 5, 1);
    LDateFormat = CsvLabel(this, GBData, "LDateFormat", QStringLiteral("Format daty:"));
    DateFormatFrame = CsvControl<TDateFormatFrame>(this, GBData, "DateFormatFrame");
    LCharset = CsvLabel(this, GBData, "LCharset", QStringLiteral("Kodowanie:"));
    CharsetFrame = CsvControl<TCharsetFrame>(this, GBData, "CharsetFrame");
    // The two frames keep their design size, their list at the top with room below it; each
    // label stands beside its list.
    for (Vcl::TLabel* label : {LDateFormat, LCharset}) {
        label->setMinimumHeight(24);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QWidget* frame : {static_cast<QWidget*>(DateFormatFrame), static_cast<QWidget*>(CharsetFrame)})
        frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    options->addWidget(LDateFormat, 6, 0, Qt::AlignTop);
    options->addWidget(DateFormatFrame, 6, 1, Qt::AlignLeft | Qt::AlignTop);
    options->addWidget(LCharset, 7, 0, Qt::AlignTop);
    options->addWidget(CharsetFrame, 7, 1, Qt::AlignLeft | Qt::AlignTop);
    CBHeadingRow = CsvControl<Vcl::TCheckBox>(this, GBData, "CBHeadingRow");
    CBHeadingRow->setText(QStringLiteral("Pierwszy wiersz zawiera nazwy kolumn"));
    CBFlattenMultiLineText = CsvControl<Vcl::TCheckBox>(this, GBData, "CBFlattenMultiLineText");
    CBFlattenMultiLineText->setText(QStringLiteral("Spłaszczaj wieloliniowy tekst"));
    options->addWidget(CBHeadingRow, 8, 0, 1, 2);
    options->addWidget(CBFlattenMultiLineText, 9, 0, 1, 2);
    options->setRowStretch(10, 1);
    data->addLayout(options, 0, 2, 4, 1);
    // The caption stays one line high right above the list; the list reaches down beside the
    // options, below its two arrows.
    data->setRowStretch(3, 1);
    layout->addWidget(GBData);

    GBFile = CsvControl<Vcl::TGroupBox>(this, this, "GBFile");
    GBFile->SetCaption(QStringLiteral("Plik docelowy / źródłowy:"));
    auto* file = new QGridLayout(GBFile);
    EFile = CsvControl<Vcl::TEdit>(this, GBFile, "EFile");
    SBFile = CsvControl<Vcl::TSpeedButton>(this, GBFile, "SBFile");
    SBFile->SetCaption(QStringLiteral("..."));
    CBShowFile = CsvControl<Vcl::TCheckBox>(this, GBFile, "CBShowFile");
    CBShowFile->setText(QStringLiteral("Pokaż plik po zapisaniu"));
    CBShowFile->SetChecked(true);
    file->addWidget(EFile, 0, 0);
    file->addWidget(SBFile, 0, 1);
    file->addWidget(CBShowFile, 1, 0, 1, 2);
    layout->addWidget(GBFile);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BExecute = CsvControl<Vcl::TButton>(this, this, "BExecute");
    BExecute->SetCaption(QStringLiteral("Wykonaj"));
    BExecute->setAutoDefault(false);
    BClose = CsvControl<Vcl::TButton>(this, this, "BClose");
    BClose->SetCaption(QStringLiteral("Zamknij"));
    BClose->setAutoDefault(false);
    buttons->addWidget(BExecute);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);
    // "Zamknij" is no Cancel button: Esc does not close the window.
    // Wide enough for the charset frame's design width beside a columns list that shows the
    // captions whole.
    resize(660, 650);
    // The one column: the list's client width less a vertical scroll bar less 1, whether or not
    // a scroll bar shows.
    SetColumnsListWidth();

    // The written file is shown as the text it is, in the desktop's text editor, not in the
    // program the desktop keeps for its type; an editor that is missing or does not start
    // leaves the export done and says nothing.
    FShowFile = [](const QString& fileName) { OpenFileAsText(fileName); };

    connect(CBDatabase, &QComboBox::activated, this, [this] { CBDatabaseSelect(); });
    connect(CBOperationType, &QComboBox::activated, this, [this] { UpdateControls(); });
    connect(CBImportMode, &QComboBox::activated, this, [this] { UpdateControls(); });
    connect(ColumnsList, &QTreeWidget::itemSelectionChanged, this, [this] { ColumnsListSelectItem(); });
    connect(SBItemUp, &QToolButton::clicked, this, [this] {
        QTreeWidgetItem* line = ColumnsList->currentItem();
        const int row = line ? ColumnsList->indexOfTopLevelItem(line) : -1;
        if (row > 0)
            SwapColumnLines(line, ColumnsList->topLevelItem(row - 1));
    });
    connect(SBItemDown, &QToolButton::clicked, this, [this] {
        QTreeWidgetItem* line = ColumnsList->currentItem();
        const int row = line ? ColumnsList->indexOfTopLevelItem(line) : -1;
        if (row >= 0 && row + 1 < ColumnsList->topLevelItemCount())
            SwapColumnLines(line, ColumnsList->topLevelItem(row + 1));
    });
    connect(RBOther, &QRadioButton::clicked, this, [this] { EOther->setFocus(); });
    connect(SBFile, &QToolButton::clicked, this, [this] { SBFileClick(); });
    connect(BExecute, &QPushButton::clicked, this, [this] { BExecuteClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TCsvWnd::SetColumnsListWidth()
{
    ColumnsList->setColumnWidth(0, ColumnsList->contentsRect().width()
                                       - ColumnsList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ColumnsList) - 1);
}

void TCsvWnd::OnBeforeShellLoad() {}

void TCsvWnd::OnShellLoaded() {}

Dataexchange::TCsvExchangeItem* TCsvWnd::ChosenItem() const
{
    const int line = CBDatabase->currentIndex();
    return line < 0 ? nullptr : static_cast<Dataexchange::TCsvExchangeItem*>(CBDatabase->itemData(line).value<void*>());
}

bool TCsvWnd::IsExport() const
{
    return CBOperationType->currentIndex() == 0;
}

void TCsvWnd::DoShow()
{
    // The window's layout gives the list its size only once it is shown.
    SetColumnsListWidth();
    if (CBDatabase->count() == 0 && FUtility) {
        for (unsigned i = 0; i < FUtility->Count(); ++i) {
            Dataexchange::TCsvExchangeItem* item = FUtility->GetItem(i);
            CBDatabase->addItem(Dbstorage::GetDBStorage()->GetQueryAlias(int(item->QueryId())),
                                QVariant::fromValue(static_cast<void*>(item)));
        }
        if (CBDatabase->count() > 0)
            CBDatabase->setCurrentIndex(0);
    }
    if (FUtility) {
        switch (FUtility->FieldSeparator()) {
        case ',':
            RBComma->SetChecked(true);
            break;
        case ';':
            RBSemicolon->SetChecked(true);
            break;
        case '\t':
            RBTabulator->SetChecked(true);
            break;
        default:
            RBOther->SetChecked(true);
            // The setting holds the character as BExecuteClick stored it: one byte of the
            // ANSI code page.
            EOther->setText(Platform::AnsiToString(QByteArray(1, FUtility->FieldSeparator())));
            break;
        }
        CBDecimalSeparator->setCurrentIndex(FUtility->DecimalSeparator() == '.' ? 1 : 0);
        CharsetFrame->SetCharset(FUtility->Charset());
        CBHeadingRow->SetChecked(FUtility->IncludesHeaders());
        CBFlattenMultiLineText->SetChecked(FUtility->FlattenMultiLineText());
    }
    CBDatabaseSelect();
}

void TCsvWnd::CBDatabaseSelect()
{
    if (Dataexchange::TCsvExchangeItem* item = ChosenItem()) {
        if (item->ImportAllowed() && !item->ExportAllowed())
            CBOperationType->setCurrentIndex(1);
        else if (item->ExportAllowed() && !item->ImportAllowed())
            CBOperationType->setCurrentIndex(0);
    }
    FillColumns();
    UpdateControls();
}

void TCsvWnd::FillColumns()
{
    Dataexchange::TCsvExchangeItem* item = ChosenItem();
    if (!item)
        return;
    {
        const QSignalBlocker quiet(ColumnsList);
        ColumnsList->setUpdatesEnabled(false);
        ColumnsList->clear();
        const TOrderedSet<unsigned int>& columns = item->PossibleColumns();
        for (unsigned i = 0; i < columns.Count(); ++i) {
            const unsigned column = columns.Get(i);
            auto* line = new QTreeWidgetItem(ColumnsList);
            line->setData(0, kColumnRole, column);
            line->setText(0, Dbstorage::GetDBStorage()->GetColumnAlias(column));
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
            line->setCheckState(0, item->IsColumnSelected(column) ? Qt::Checked : Qt::Unchecked);
        }
        ColumnsList->setUpdatesEnabled(true);
        if (ColumnsList->topLevelItemCount() > 0)
            ColumnsList->setCurrentItem(ColumnsList->topLevelItem(0));
    }
    ColumnsListSelectItem();
}

void TCsvWnd::SwapColumnLines(QTreeWidgetItem* first, QTreeWidgetItem* second)
{
    const QVariant firstColumn = first->data(0, kColumnRole);
    const Qt::CheckState firstCheck = first->checkState(0);
    first->setData(0, kColumnRole, second->data(0, kColumnRole));
    first->setCheckState(0, second->checkState(0));
    second->setData(0, kColumnRole, firstColumn);
    second->setCheckState(0, firstCheck);
    for (QTreeWidgetItem* line : {first, second})
        line->setText(0, Dbstorage::GetDBStorage()->GetColumnAlias(line->data(0, kColumnRole).toUInt()));
    first->setSelected(false);
    ColumnsList->setCurrentItem(second);
}

void TCsvWnd::UpdateControls()
{
    if (Dataexchange::TCsvExchangeItem* item = ChosenItem()) {
        const bool both = item->ImportAllowed() && item->ExportAllowed();
        CBOperationType->setEnabled(both);
        LOperationType->setEnabled(both);
    }
    const bool exporting = IsExport();
    CBShowFile->setEnabled(exporting);
    CBFlattenMultiLineText->setEnabled(exporting);
    CBImportMode->setEnabled(!exporting);
    LImportMode->setEnabled(!exporting);
    if (exporting)
        CBImportMode->setCurrentIndex(-1);
    else if (CBImportMode->currentIndex() < 0)
        CBImportMode->setCurrentIndex(0);
}

void TCsvWnd::BeforeExport(Dataexchange::TCsvExchangeItem*) {}

bool TCsvWnd::ConfirmImport()
{
    return MsgBox(CsvText("ImportPrompt"), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) == Vcl::IDYES;
}

void TCsvWnd::ColumnsListSelectItem()
{
    QTreeWidgetItem* line = ColumnsList->currentItem();
    const int row = line && line->isSelected() ? ColumnsList->indexOfTopLevelItem(line) : -1;
    SBItemUp->setEnabled(row > 0);
    SBItemDown->setEnabled(row >= 0 && row + 1 < ColumnsList->topLevelItemCount());
}

void TCsvWnd::SBFileClick()
{
    Vcl::TFileChoice choice;
    choice.DefaultExt = QStringLiteral("csv");
    choice.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
    choice.FileName = Trim(EFile->text());
    // An export may go to a hidden folder.
    choice.PathMustExist = true;
    choice.ShowHidden = true;
    const bool chosen =
        IsExport() ? Vcl::DialogService().ChooseSaveFile(choice) : Vcl::DialogService().ChooseOpenFile(choice);
    if (chosen)
        EFile->setText(choice.FileName);
}

void TCsvWnd::BExecuteClick()
{
    TWaitCursor wait;
    bool anyTicked = false;
    for (int i = 0; i < ColumnsList->topLevelItemCount() && !anyTicked; ++i)
        anyTicked = ColumnsList->topLevelItem(i)->checkState(0) == Qt::Checked;
    if (!anyTicked) {
        ErrorMsg(CsvText("ErrorNoColumn"));
        ColumnsList->setFocus();
        return;
    }
    if (RBOther->Checked() && EOther->text().isEmpty()) {
        ErrorMsg(CsvText("ErrorNoSeparator"));
        EOther->setFocus();
        return;
    }
    const QString fileName = Trim(EFile->text());
    if (fileName.isEmpty()) {
        ErrorMsg(CsvText("ErrorNoFile"));
        EFile->setFocus();
        return;
    }
    Dataexchange::TCsvExchangeItem* item = ChosenItem();
    if (!item || !FUtility)
        return;
    char separator = ',';
    if (RBSemicolon->Checked())
        separator = ';';
    else if (RBTabulator->Checked())
        separator = '\t';
    else if (RBOther->Checked()) {
        const QByteArray other = Platform::StringToAnsi(EOther->text().left(1));
        separator = other.isEmpty() ? ',' : other[0];
    }
    FUtility->SetFieldSeparator(separator);
    FUtility->SetDecimalSeparator(CBDecimalSeparator->currentIndex() == 1 ? '.' : ',');
    FUtility->SetDateFormat(DateFormatFrame->GetDateFormat());
    FUtility->SetCharset(uint8_t(CharsetFrame->GetCharset()));
    FUtility->SetIncludesHeaders(CBHeadingRow->Checked());
    FUtility->SetFlattenMultiLineText(CBFlattenMultiLineText->Checked());
    FUtility->SetImportMode(uint32_t(CBImportMode->currentIndex() + 1));
    item->ClearSelection();
    for (int i = 0; i < ColumnsList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* line = ColumnsList->topLevelItem(i);
        if (line->checkState(0) == Qt::Checked)
            item->SelectColumn(line->data(0, kColumnRole).toUInt());
    }
    if (IsExport())
        Export(item, fileName);
    else
        Import(item, fileName);
}

void TCsvWnd::Export(Dataexchange::TCsvExchangeItem* item, const QString& fileName)
{
    BeforeExport(item);
    WriteCsvExport(*item, fileName);
    if (CBShowFile->Checked() && FShowFile)
        FShowFile(fileName);
    else
        NotifyMsg(CsvText("ExportSuccessful"));
}

void TCsvWnd::Import(Dataexchange::TCsvExchangeItem* item, const QString& fileName)
{
    // The settings' client: the program's data-access client unless another was set.
    Network::TNetworkClient& client = FUtility->Client();
    Network::TRequest request;
    request.Add(QByteArrayLiteral("action"), QStringLiteral("16"));
    request.Add(QByteArrayLiteral("objecttype"), QString::number(item->ObjectType()));
    const QString answer = QString::fromLatin1(client.ExecuteToText(&request));
    if (answer != QStringLiteral("OK")) {
        std::vector<int> required;
        SplitTextToInts(u';', answer, required);
        bool complete = true;
        for (int column : required)
            complete = complete && item->IsColumnSelected(uint32_t(column));
        if (!complete) {
            if (MsgBox(CsvText("CorrectColumnsPrompt"), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) != Vcl::IDYES)
                return;
            for (int i = 0; i < ColumnsList->topLevelItemCount(); ++i) {
                QTreeWidgetItem* line = ColumnsList->topLevelItem(i);
                for (int column : required)
                    if (line->data(0, kColumnRole).toInt() == column)
                        line->setCheckState(0, Qt::Checked);
            }
            return;
        }
    }
    if (!ConfirmImport())
        return;
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ErrorMsg(QDX_LngStrW("CSVWND", "ErrorCantLoadSource", file.errorString()));
        return;
    }
    const int32_t imported = item->ImportCsv(SplitCsvImportLines(bytes));
    NotifyMsg(QDX_LngStrW("CSVWND", "ImportSuccessful", QString::number(uint32_t(imported))));
    GetXDI()->RefreshAll();
}

TCsvWnd* CsvWnd()
{
    return WindowMadeOnce<TCsvWnd>();
}
