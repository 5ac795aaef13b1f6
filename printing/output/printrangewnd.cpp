#include "printing/output/printrangewnd.h"

#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

VCL_DEFINE_CLASS(TPrintRangeWnd, TBaseForm::StaticClass())

TPrintRangeWnd::TPrintRangeWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetBorderStyle(Vcl::bsToolWindow);
    SetCaption(QStringLiteral("Zakres wydruku"));
    setFixedSize(304, 176);

    // The buttons' height follows the screen, as their font does (17 pixels at 96 dots per inch).
    const int buttonHeight = Vcl::ScreenPixelsPerInch() * 17 / 96;
    RBAllPages = new Vcl::TRadioButton(this, this);
    RBAllPages->SetName(QStringLiteral("RBAllPages"));
    RBAllPages->SetCaption(QStringLiteral("Wszystko"));
    RBAllPages->setGeometry(16, 16, 113, buttonHeight);
    RBAllPages->SetChecked(true);
    RBPageNums = new Vcl::TRadioButton(this, this);
    RBPageNums->SetName(QStringLiteral("RBPageNums"));
    RBPageNums->SetCaption(QStringLiteral("Strony"));
    RBPageNums->setGeometry(16, 48, 73, buttonHeight);
    auto makeField = [this](const char* labelName, const QString& label, const char* editName, const char* spinName,
                            int left, Vcl::TLabel*& l, Vcl::TEdit*& e, Vcl::TUpDown*& u) {
        l = new Vcl::TLabel(this);
        l->SetName(QString::fromLatin1(labelName));
        l->SetCaption(label);
        l->setGeometry(left, 48, 22, 17);
        e = new Vcl::TEdit(this);
        e->SetName(QString::fromLatin1(editName));
        // The field's room holds its up-down on its right edge: 41 pixels of field and the arrows.
        e->setGeometry(left + 24, 45, 41 + Vcl::TUpDown::kWidth, 21);
        u = new Vcl::TUpDown(this);
        u->SetName(QString::fromLatin1(spinName));
        u->SetRange(1, 1);
        u->SetPosition(1);
        u->SetAssociate(e);
        e->setText(QStringLiteral("1"));
    };
    makeField("LFrom", QStringLiteral("od:"), "EFrom", "UDFrom", 96, LFrom, EFrom, UDFrom);
    // Only the first page's number stands centred; the last page's keeps the edit's left alignment.
    EFrom->setAlignment(Qt::AlignCenter);
    makeField("LTo", QStringLiteral("do:"), "ETo", "UDTo", 192, LTo, ETo, UDTo);
    Bevel1 = new Vcl::TBevel(this);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 88, 288, 2);
    BOK = new Vcl::TButton(this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(120, 136, 81, 27);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(208, 136, 81, 27);
    SetCancelButton(BCancel);

    connect(RBAllPages, &QRadioButton::clicked, this, [this] { UpdateInterface(); });
    connect(RBPageNums, &QRadioButton::clicked, this, [this] { UpdateInterface(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateInterface();
}

void TPrintRangeWnd::UpdateInterface()
{
    const bool pages = RBPageNums->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LFrom), static_cast<QWidget*>(EFrom), static_cast<QWidget*>(UDFrom),
                       static_cast<QWidget*>(LTo), static_cast<QWidget*>(ETo), static_cast<QWidget*>(UDTo)})
        w->setEnabled(pages);
}

void TPrintRangeWnd::SetPrintRange(int range)
{
    // Another value chooses neither button.
    RBAllPages->SetChecked(range == prAllPages);
    RBPageNums->SetChecked(range == prPageNums);
    UpdateInterface();
}

int TPrintRangeWnd::GetPrintRange()
{
    return RBPageNums->isChecked() ? prPageNums : prAllPages;
}

int TPrintRangeWnd::GetMaxPage()
{
    return UDTo->Max();
}

void TPrintRangeWnd::SetMaxPage(int page)
{
    UDTo->SetRange(UDTo->Min(), page);
    UDFrom->SetRange(UDFrom->Min(), page);
    ShowField(ETo, UDTo);
    ShowField(EFrom, UDFrom);
}

int TPrintRangeWnd::GetMinPage()
{
    return UDFrom->Min();
}

void TPrintRangeWnd::SetMinPage(int page)
{
    UDFrom->SetRange(page, UDFrom->Max());
    UDTo->SetRange(page, UDTo->Max());
    ShowField(EFrom, UDFrom);
    ShowField(ETo, UDTo);
}

int TPrintRangeWnd::ReadField(Vcl::TEdit* edit, Vcl::TUpDown* spin)
{
    bool ok = false;
    const int typed = edit->text().trimmed().toInt(&ok);
    if (ok)
        spin->SetPosition(typed);
    ShowField(edit, spin);
    return spin->Position();
}

void TPrintRangeWnd::ShowField(Vcl::TEdit* edit, Vcl::TUpDown* spin)
{
    edit->setText(QString::number(spin->Position()));
}

int TPrintRangeWnd::GetPageFrom()
{
    return ReadField(EFrom, UDFrom);
}

void TPrintRangeWnd::SetPageFrom(int page)
{
    UDFrom->SetPosition(page);
    ShowField(EFrom, UDFrom);
}

int TPrintRangeWnd::GetPageTo()
{
    return ReadField(ETo, UDTo);
}

void TPrintRangeWnd::SetPageTo(int page)
{
    UDTo->SetPosition(page);
    ShowField(ETo, UDTo);
}

void TPrintRangeWnd::BOKClick()
{
    if (GetPrintRange() == prPageNums && GetPageFrom() > GetPageTo()) {
        ErrorMsg(QStringLiteral("Strona od nie może być większa niż strona do."));
        return;
    }
    SetModalResult(Vcl::mrOk);
}

void TPrintRangeWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TPrintRangeWnd* PrintRangeWnd()
{
    return WindowMadeOnce<TPrintRangeWnd>();
}
