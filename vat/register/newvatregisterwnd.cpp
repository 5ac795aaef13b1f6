/*
 * Collects what a new VAT register is to cover: its kind, the period, the books and the kinds of
 * transaction. The controls are the only state, and the getters read them directly, so the answers
 * can be fetched once the window has closed with mrOk. Choosing a kind resets the transaction
 * boxes, changing the year ticks books anew, and each of these steps ends in UpdateCreateButton.
 * The book list is loaded at each showing, not when the window is made.
 */
#include "vat/register/newvatregisterwnd.h"

#include "foundation/guiglossa.h"
#include "ledger/model/bookslist.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "vat/declaration/taxationperiodframe.h"
#include "gui/framework/windowmadeonce.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TNewVatRegisterWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kNewVatRegisterSection = "NEWVATREGISTERWND";

// Which boxes each register kind ticks, in the order of their bits.
constexpr bool kNewVatRegisterSalesTicks[TNewVatRegisterWnd::TransactionCount] = {
    true, true, true, true, true, true, true, true, false, true, false};
// As masks, the sales row gives 767 (bits 0 to 7 and 9) and this one 1904 (bits 4, 5, 6, 8, 9 and
// 10). Both rows must keep the order used in TransactionBox.
constexpr bool kNewVatRegisterPurchaseTicks[TNewVatRegisterWnd::TransactionCount] = {
    false, false, false, false, true, true, true, false, true, true, true};

} // namespace

TNewVatRegisterWnd::TNewVatRegisterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FAllBooks(std::make_unique<Qmdataspace::TBooksList>())
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("NewVatRegisterWnd"));
    SetCaption(QDX_LngStrW(kNewVatRegisterSection, "NewVatRegisterWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(520, 640);
    auto* column = new QVBoxLayout(this);

    GBType = new Vcl::TGroupBox(this, this);
    GBType->SetName(QStringLiteral("GBType"));
    auto* type = new QHBoxLayout(GBType);
    CBType = new Vcl::TComboBox(this, GBType);
    CBType->SetName(QStringLiteral("CBType"));
    CBType->addItems(ControlTextItems(kNewVatRegisterSection, "CBType", 2));
    CBType->setCurrentIndex(0);
    type->addWidget(CBType);
    type->addStretch();
    column->addWidget(GBType);

    GBPeriod = new Vcl::TGroupBox(this, this);
    GBPeriod->SetName(QStringLiteral("GBPeriod"));
    auto* period = new QVBoxLayout(GBPeriod);
    PeriodFrame = new TTaxationPeriodFrame(this, GBPeriod);
    PeriodFrame->SetName(QStringLiteral("PeriodFrame"));
    period->addWidget(PeriodFrame);
    column->addWidget(GBPeriod);

    GBBooks = new Vcl::TGroupBox(this, this);
    GBBooks->SetName(QStringLiteral("GBBooks"));
    auto* books = new QVBoxLayout(GBBooks);
    BooksFrame = new TBooksFrame(this, GBBooks);
    BooksFrame->SetName(QStringLiteral("BooksFrame"));
    // Set before the frame gets a list, so that it can apply to the first one shown.
    BooksFrame->VatBooksOnly = true;
    books->addWidget(BooksFrame);
    CBShowBookItemPos = new Vcl::TCheckBox(this, GBBooks);
    CBShowBookItemPos->SetName(QStringLiteral("CBShowBookItemPos"));
    books->addWidget(CBShowBookItemPos);
    column->addWidget(GBBooks, 1);

    GBTransactions = new Vcl::TGroupBox(this, this);
    GBTransactions->SetName(QStringLiteral("GBTransactions"));
    auto* transactions = new QGridLayout(GBTransactions);
    // Holds the addresses of the members, so the loop below can create each box and store it. The
    // order decides the bit a box has in the mask and must match the names below, TransactionBox
    // and the two tick tables.
    Vcl::TCheckBox** boxes[TransactionCount] = {
        &CBSprzedazKraj, &CBSprzedazZagranica,       &CBWDT,
        &CBEksport,      &CBWNT,                     &CBImportTowarow,
        &CBImportUslug,  &CBSprzedazNabywcaPodatnik, &CBNabycieSrodkowTrwalych,
        &CBNabycieNabywcaPodatnik, &CBNabyciePozostale};
    const char* names[TransactionCount] = {
        "CBSprzedazKraj", "CBSprzedazZagranica", "CBWDT", "CBEksport", "CBWNT", "CBImportTowarow",
        "CBImportUslug", "CBSprzedazNabywcaPodatnik", "CBNabycieSrodkowTrwalych", "CBNabycieNabywcaPodatnik",
        "CBNabyciePozostale"};
    for (int i = 0; i < TransactionCount; ++i) {
        auto* box = new Vcl::TCheckBox(this, GBTransactions);
        box->SetName(QString::fromLatin1(names[i]));
        // Two boxes to a row: index 7 goes to row 3, column 1, and the last, index 10, stands
        // alone in row 5.
        transactions->addWidget(box, i / 2, i % 2);
        *boxes[i] = box;
        // The handler uses BCreate, which is made further down; this works because no box is
        // ticked before then.
        connect(box, &QCheckBox::toggled, this, [this] { UpdateCreateButton(); });
    }
    column->addWidget(GBTransactions);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BCreate = new Vcl::TButton(this, this);
    BCreate->SetName(QStringLiteral("BCreate"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    buttons->addWidget(BCreate);
    buttons->addWidget(BCancel);
    column->addLayout(buttons);
    SetCancelButton(BCancel);

    // Comes after the last control is made, since the pointers are copied into the list at this
    // point.
    ApplyControlTexts(kNewVatRegisterSection,
                      {{GBType, "GBType"}, {GBPeriod, "GBPeriod"}, {GBBooks, "GBBooks"},
                       {CBShowBookItemPos, "CBShowBookItemPos"}, {GBTransactions, "GBTransactions"},
                       {CBSprzedazKraj, "CBSprzedazKraj"}, {CBSprzedazZagranica, "CBSprzedazZagranica"},
                       {CBWDT, "CBWDT"}, {CBEksport, "CBEksport"}, {CBWNT, "CBWNT"},
                       {CBImportTowarow, "CBImportTowarow"}, {CBImportUslug, "CBImportUslug"},
                       {CBSprzedazNabywcaPodatnik, "CBSprzedazNabywcaPodatnik"},
                       {CBNabycieSrodkowTrwalych, "CBNabycieSrodkowTrwalych"},
                       {CBNabycieNabywcaPodatnik, "CBNabycieNabywcaPodatnik"},
                       {CBNabyciePozostale, "CBNabyciePozostale"}, {BCreate, "BCreate"}, {BCancel, "BCancel"}});

    // The year comes by reference, but the handler reads it and does not change it.
    PeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame* sender, uint16_t& year) {
        OnYearChanged(sender, year);
    };
    BooksFrame->OnItemChecked = [this](TObjectsCheckFrame*, TSmartListItem*) { OnBookTicked(); };
    BooksFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { OnBookChanged(); };
    // The activated signal comes from the user's choice, not from setCurrentIndex. It also comes
    // when the same kind is picked again, which puts that kind's ticks back.
    connect(CBType, qOverload<int>(&QComboBox::activated), this, [this](int) { CBTypeSelect(); });
    connect(BCreate, &QPushButton::clicked, this, [this] { BCreateClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    // Kept at the end: it ticks the boxes and then sets BCreate, so all of them and the books
    // frame must exist.
    ApplyRegisterType();
    UpdateCreateButton();
}

TNewVatRegisterWnd::~TNewVatRegisterWnd()
{
    // The frame shows the list: it lets go of it before the list goes.
    BooksFrame->SetObjectList(nullptr);
}

Vcl::TCheckBox* TNewVatRegisterWnd::TransactionBox(int index) const
{
    Vcl::TCheckBox* const boxes[TransactionCount] = {
        CBSprzedazKraj, CBSprzedazZagranica,       CBWDT,
        CBEksport,      CBWNT,                     CBImportTowarow,
        CBImportUslug,  CBSprzedazNabywcaPodatnik, CBNabycieSrodkowTrwalych,
        CBNabycieNabywcaPodatnik, CBNabyciePozostale};
    // An index outside the range gives null. The loops in this class stay within 0 to
    // TransactionCount - 1 and use the result unchecked.
    return index >= 0 && index < TransactionCount ? boxes[index] : nullptr;
}

// Maps the position in the list to the register kind, so the two texts of CBType must stay in this
// order. No selection (index -1) gives 0.
unsigned TNewVatRegisterWnd::GetRegisterType()
{
    switch (CBType->currentIndex()) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

TDateTime TNewVatRegisterWnd::GetPeriodStart()
{
    return PeriodFrame->GetPeriodStart();
}

TDateTime TNewVatRegisterWnd::GetPeriodEnd()
{
    return PeriodFrame->GetPeriodEnd();
}

int TNewVatRegisterWnd::GetBookCount()
{
    return BooksFrame->GetCheckedCount();
}

unsigned TNewVatRegisterWnd::GetBookId(int index)
{
    // The index counts ticked books only, not rows. 0 stands for no book, both here and when the
    // frame has no object to give.
    if (index < 0 || index >= BooksFrame->GetCheckedCount())
        return 0;
    TBasicDataObject* book = BooksFrame->GetCheckedObject(index);
    return book ? book->GetId() : 0;
}

// Bit i stands for box i: with only the first and third boxes ticked the mask is 1 + 4 = 5. A mask
// of 0 keeps the register from being created.
unsigned TNewVatRegisterWnd::GetTransactionMask()
{
    unsigned mask = 0;
    for (int i = 0; i < TransactionCount; ++i)
        if (TransactionBox(i)->isChecked())
            mask |= 1u << i;
    return mask;
}

bool TNewVatRegisterWnd::IsQuarterly()
{
    return PeriodFrame->IsQuarterly();
}

int TNewVatRegisterWnd::GetPeriodNumber()
{
    return PeriodFrame->GetPeriodNumber();
}

int TNewVatRegisterWnd::GetPeriodYear()
{
    return PeriodFrame->GetYear();
}

bool TNewVatRegisterWnd::GetShowBookItemPos()
{
    return CBShowBookItemPos->isChecked();
}

void TNewVatRegisterWnd::LoadBooks()
{
    // The frame shows the objects of this list, so it has to let go of them before Load changes
    // the list.
    BooksFrame->SetObjectList(nullptr);
    FAllBooks->Load(0);
    BooksFrame->VatBooksOnly = true;
    BooksFrame->SetObjectList(FAllBooks.get());
    BooksFrame->Rebuild();
    // Goes by the year in which the chosen period starts, and comes after Rebuild so that the rows
    // to tick are those of the fresh list.
    BooksFrame->CheckBooksOfYear(YearOf(GetPeriodStart()));
    // Sets the button from the new ticks directly, without counting on the frame to raise its
    // events for ticks made by code.
    UpdateCreateButton();
}

void TNewVatRegisterWnd::ApplyRegisterType()
{
    const unsigned type = GetRegisterType();
    for (int i = 0; i < TransactionCount; ++i) {
        // With no known kind, only boxes ticked for both sales and purchases are ticked: bits 4,
        // 5, 6 and 9, a mask of 624.
        const bool tick = type == 1   ? kNewVatRegisterSalesTicks[i]
                          : type == 2 ? kNewVatRegisterPurchaseTicks[i]
                                      : kNewVatRegisterSalesTicks[i] && kNewVatRegisterPurchaseTicks[i];
        // Keeps each changed box from running UpdateCreateButton on a half-changed set; the single
        // call after the loop covers them all. The block ends with each turn of the loop.
        QSignalBlocker quiet(TransactionBox(i));
        TransactionBox(i)->setChecked(tick);
    }
    UpdateCreateButton();
}

void TNewVatRegisterWnd::UpdateCreateButton()
{
    // A register needs at least one kind of transaction and one ticked book, so every change to
    // either has to lead here.
    BCreate->setEnabled(GetTransactionMask() != 0 && BooksFrame->GetCheckedCount() > 0);
}

void TNewVatRegisterWnd::OnYearChanged(TTaxationPeriodFrame*, uint16_t& year)
{
    // Uses the year handed over instead of asking the period frame for it.
    BooksFrame->CheckBooksOfYear(year);
    UpdateCreateButton();
}

void TNewVatRegisterWnd::OnBookTicked()
{
    UpdateCreateButton();
}

void TNewVatRegisterWnd::OnBookChanged()
{
    UpdateCreateButton();
}

void TNewVatRegisterWnd::CBTypeSelect()
{
    ApplyRegisterType();
}

void TNewVatRegisterWnd::BCreateClick()
{
    // A disabled button sends no clicks; the check covers calls made directly to this method, so
    // that mrOk is not set without a book and a transaction.
    if (!BCreate->isEnabled())
        return;
    SetModalResult(Vcl::mrOk);
}

void TNewVatRegisterWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TNewVatRegisterWnd::DoShow()
{
    TBaseForm::DoShow();
    // Fetches the books again each time, since the window is reused. The kind and the transaction
    // boxes are not reset here and stay as last left.
    LoadBooks();
}

TNewVatRegisterWnd* NewVatRegisterWnd()
{
    // One window serves the whole program, so a caller gets it with the choices of the previous
    // use.
    return WindowMadeOnFirstUse<TNewVatRegisterWnd>();
}
