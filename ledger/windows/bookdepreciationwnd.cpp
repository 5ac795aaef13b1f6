#include "ledger/windows/bookdepreciationwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookDepreciationWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kBookDepreciationSection = "BOOKDEPRECIATIONWND";
// The numbering mode in which documents are numbered automatically.
constexpr quint32 kBookDepreciationAutoNumbering = 2;

} // namespace

QString BookingPeriodText(unsigned month, unsigned year)
{
    return QStringLiteral("%1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

int BookingPlainNumber(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return 0;
    for (QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return 0;
    return trimmed.toInt();
}

TBookDepreciationWnd::TBookDepreciationWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetName(QStringLiteral("BookDepreciationWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(400, 200);
    auto* column = new QVBoxLayout(this);
    LAmount = new Vcl::TLabel(this, this);
    LAmount->SetName(QStringLiteral("LAmount"));
    EAmount = new Vcl::TEdit(this, this);
    EAmount->SetName(QStringLiteral("EAmount"));
    EAmount->setReadOnly(true);
    EAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LTitle = new Vcl::TLabel(this, this);
    LTitle->SetName(QStringLiteral("LTitle"));
    ETitle = new Vcl::TEdit(this, this);
    ETitle->SetName(QStringLiteral("ETitle"));
    CBGenerateReceipt = new Vcl::TCheckBox(this, this);
    CBGenerateReceipt->SetName(QStringLiteral("CBGenerateReceipt"));
    for (QWidget* control : std::initializer_list<QWidget*>{LAmount, EAmount, LTitle, ETitle, CBGenerateReceipt})
        column->addWidget(control);
    column->addStretch();
    column->addLayout(MakeDialogButtons(this, BBook, BCancel));
    BBook->SetName(QStringLiteral("BBook"));
    // "Zaksięguj" asks first: it does not close the dialog by itself.
    BBook->disconnect(this);
    connect(BBook, &QPushButton::clicked, this, [this] { BBookClick(); });
}

QString TBookDepreciationWnd::GetTitle() const
{
    return Trim(ETitle->text());
}

bool TBookDepreciationWnd::GetGenerateReceipt() const
{
    return CBGenerateReceipt->Checked();
}

void TBookDepreciationWnd::Prepare()
{
    EAmount->setText(CurrToDisplayStr(Amount, 2, true, false));
    ETitle->setText(QDX_LngStrW(kBookDepreciationSection, "DefaultTitle") + u' ' + BookingPeriodText(Month, Year));
    CBGenerateReceipt->SetChecked(Settings()->SeqNoMode() == kBookDepreciationAutoNumbering);
}

void TBookDepreciationWnd::BBookClick()
{
    if (GetGenerateReceipt() && Settings()->SeqNoMode() != kBookDepreciationAutoNumbering) {
        ErrorMsg(QDX_LngStrW(kBookDepreciationSection, "ErrorNoAutoNumbering"));
        return;
    }
    if (ConfirmMsg(QDX_LngStrW(kBookDepreciationSection, "ConfirmBooking")))
        SetModalResult(Vcl::mrOk);
}

void TBookDepreciationWnd::DoShow()
{
    TBaseForm::DoShow();
    if (ETitle->isEnabled())
        ETitle->setFocus();
}

TBookDepreciationWnd* BookDepreciationWnd()
{
    return WindowMadeOnFirstUse<TBookDepreciationWnd>();
}
