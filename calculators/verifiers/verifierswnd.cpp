/*
 * Builds the window with three number fields and connects them to the digit tests. A click or
 * Enter runs the matching click method, which parses the field, rewrites it as bare digits and
 * shows the verdict on that field's result line. Any change of text empties that line and updates
 * all three buttons, so a verdict does not outlive the number it was given for. The buttons only
 * reflect whether a field holds something; the parsing decides whether it is a number.
 */
#include "calculators/verifiers/verifierswnd.h"

#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/verifiers/digits.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCLV220MOR18_VF, TBaseForm::StaticClass())

TCLV220MOR18_VF* CLV220MOR18_VF = nullptr;

namespace {

// The digits of the edit's text, rewritten into it as bare digits, and their test; false
// for a text that holds no number of the kind, which then stays as typed.
template <typename D>
bool CheckVerifierField(Vcl::TEdit* edit, bool (*test)(const D&))
{
    try {
        D digits;
        digits.Parse(edit->text());
        // The rewrite may change the text, as from "PL 111-111-11-11" to "1111111111", and the
        // change handler then empties the result line. The verdict must therefore be shown after
        // this function returns. The rewrite also happens when the check digit is wrong.
        edit->setText(digits.ToText());
        return test(digits);
    } catch (const Exception&) {
        return false;
    }
}

void ShowVerifierResult(Vcl::TLabel* label, bool valid)
{
    Calcshell::SetCalcTextColour(label, valid ? Vcl::clGreen : Vcl::clMaroon);
    label->SetCaption(valid ? QStringLiteral("Numer jest poprawny") : QStringLiteral("Numer jest nieprawidłowy"));
}

// This is a looser test than parsing: "abc" turns the button on although the check will then fail.
bool VerifierFieldFilled(const Vcl::TEdit* edit)
{
    // Blanks and control characters alone leave the button off.
    for (QChar c : edit->text())
        if (c > u' ')
            return true;
    return false;
}

} // namespace

TCLV220MOR18_VF::TCLV220MOR18_VF(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("CLV220MOR18_VF"));
    Calcshell::SetMainWindowBorder(*this, Vcl::bsSingle);
    Calcshell::SetCalcFont(this, "Arial", 13);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Each number takes three grid rows: label, field with button, and result. REGON, in row 1,
    // gets grid rows 3 to 5. The widgets are handed back through the reference parameters, which
    // are the window's own members.
    auto addNumber = [this, grid](int row, const char* name, const QString& caption, Vcl::TLabel*& label,
                                  Vcl::TEdit*& edit, Vcl::TButton*& button, Vcl::TLabel*& result) {
        label = new Vcl::TLabel(this, this);
        label->SetName(QString::fromLatin1("E%1Label").arg(QLatin1String(name)));
        label->SetCaption(caption);
        grid->addWidget(label, row * 3, 0, 1, 2);
        edit = new Vcl::TEdit(this, this);
        edit->SetName(QString::fromLatin1("E%1").arg(QLatin1String(name)));
        // Without the filter, Enter in the field would not reach the check in eventFilter.
        edit->installEventFilter(this);
        edit->SetEditLabel(label);
        grid->addWidget(edit, row * 3 + 1, 0);
        button = new Vcl::TButton(this, this);
        button->SetName(QString::fromLatin1("B%1").arg(QLatin1String(name)));
        button->SetCaption(QStringLiteral("Sprawdź"));
        grid->addWidget(button, row * 3 + 1, 1);
        result = new Vcl::TLabel(this, this);
        result->SetName(QString::fromLatin1("L%1").arg(QLatin1String(name)));
        result->setMinimumHeight(18);
        grid->addWidget(result, row * 3 + 2, 0, 1, 2);
        // The result pointer is copied into the handler once it is set, since the reference
        // parameter ends with this call. UpdateButtons reads all three fields and buttons, so no
        // text may change until all three calls of addNumber are done.
        connect(edit, &QLineEdit::textChanged, this, [this, result] {
            result->SetCaption(QString());
            UpdateButtons();
        });
    };
    addNumber(0, "NIP", QStringLiteral("NIP:"), ENIPLabel, ENIP, BNIP, LNIP);
    addNumber(1, "REGON", QStringLiteral("REGON:"), EREGONLabel, EREGON, BREGON, LREGON);
    addNumber(2, "PESEL", QStringLiteral("PESEL:"), EPESELLabel, EPESEL, BPESEL, LPESEL);
    // Only the NIP field writes in navy; the REGON and PESEL fields keep the window text colour.
    Calcshell::SetCalcTextColour(ENIP, Vcl::clNavy);
    Bevel1 = Calcshell::CalcBevelLine(this, this);
    outer->addWidget(Bevel1);
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    BInfo = Calcshell::CalcButton(this, this, "BInfo", QStringLiteral("?..."));
    buttons->addWidget(BInfo);
    buttons->addStretch();
    BClose = Calcshell::CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    buttons->addWidget(BClose);
    GoOnlineFrame = new Calcshell::TGoOnlineFrame(this, this);
    outer->addWidget(GoOnlineFrame, 0, Qt::AlignRight);

    connect(BNIP, &QPushButton::clicked, this, [this] { BNIPClick(); });
    connect(BREGON, &QPushButton::clicked, this, [this] { BREGONClick(); });
    connect(BPESEL, &QPushButton::clicked, this, [this] { BPESELClick(); });
    connect(BInfo, &QPushButton::clicked, this, [this] { BInfoClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    SetCaption(Calcshell::MyApp()->Title());
    GoOnlineFrame->CalcType = cvtIdentifiers;
    // The size is fixed last, when the layout holds every widget and the caption is set; the width
    // is at least 340.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

// The constructor does not set the button states, so they get their first values here; empty
// fields start with their buttons off.
void TCLV220MOR18_VF::DoShow()
{
    UpdateButtons();
}

bool TCLV220MOR18_VF::eventFilter(QObject* watched, QEvent* event)
{
    // Enter tests the field's number, also while its button is off.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ENIP)
                BNIPClick();
            else if (watched == EREGON)
                BREGONClick();
            else if (watched == EPESEL)
                BPESELClick();
        }
    }
    // Enter is not consumed: after the check the event still goes on to the base form.
    return TBaseForm::eventFilter(watched, event);
}

void TCLV220MOR18_VF::UpdateButtons()
{
    BNIP->setEnabled(VerifierFieldFilled(ENIP));
    BPESEL->setEnabled(VerifierFieldFilled(EPESEL));
    BREGON->setEnabled(VerifierFieldFilled(EREGON));
}

bool TCLV220MOR18_VF::CheckNIP()
{
    return CheckVerifierField<CNIPDigits>(ENIP, IsValidNIP);
}

bool TCLV220MOR18_VF::CheckREGON()
{
    return CheckVerifierField<CREGONDigits>(EREGON, IsValidREGON);
}

bool TCLV220MOR18_VF::CheckPESEL()
{
    return CheckVerifierField<CPESELDigits>(EPESEL, IsValidPESEL);
}

void TCLV220MOR18_VF::BNIPClick()
{
    // The check runs before the label is written, being an argument of the call. That order
    // matters, as the check may rewrite the field and so empty this label.
    ShowVerifierResult(LNIP, CheckNIP());
}

void TCLV220MOR18_VF::BREGONClick()
{
    ShowVerifierResult(LREGON, CheckREGON());
}

void TCLV220MOR18_VF::BPESELClick()
{
    ShowVerifierResult(LPESEL, CheckPESEL());
}

void TCLV220MOR18_VF::BInfoClick()
{
    // The window may not exist, as when only this form was created; the button then does nothing.
    if (Calcshell::AboutWnd)
        Calcshell::AboutWnd->ShowModal();
}

void TCLV220MOR18_VF::BCloseClick()
{
    close();
}
