/*
 * Shows the name, address and NIP of a borrowed customer object and writes edits back to it.
 * Values move only when ObjectToControls or ControlsToObject is called; typing alone leaves the
 * object unchanged. Both buttons lead to PickCustomer, which runs the shared pick window, loads
 * the chosen record, copies it into the borrowed object and refreshes the controls before telling
 * the host.
 */
#include "ledger/windows/customerframe.h"

#include "datacore/dataserverlink.h"
#include "foundation/strutils.h"
#include "foundation/windows/waitcursor.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/customer.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/customerspickwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QEvent>
#include <QGridLayout>
#include <QMetaObject>

VCL_DEFINE_CLASS(TCustomerFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr const char* kCustomerFrameSection = "CUSTOMERFRAME";
// These two numbers must match the column constants of the pick window, which compares them to
// decide which search field to show. With another number it shows neither.
constexpr int kCustomerFrameNameColumn = 202;
constexpr int kCustomerFrameNipColumn = 204;
// The limit covers the name and the address alike; the NIP has its own, shorter one.
constexpr int kCustomerFrameTextLimit = 255;
constexpr int kCustomerFrameNipLimit = 32;

} // namespace

TCustomerFrame::TCustomerFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("CustomerFrame"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both pick buttons look the same, so only the component name differs.
    auto button = [this](const char* name) {
        auto* made = new Vcl::TSpeedButton(this, this);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(QStringLiteral("..."));
        return made;
    };

    LName = new Vcl::TLabel(this, this);
    LName->SetName(QStringLiteral("LName"));
    EName = new Vcl::TEdit(this, this);
    EName->SetName(QStringLiteral("EName"));
    EName->SetMaxLength(kCustomerFrameTextLimit);
    SBName = button("SBName");
    grid->addWidget(LName, 0, 0, 1, 4);
    grid->addWidget(EName, 1, 0, 1, 3);
    grid->addWidget(SBName, 1, 3);

    LAddress = new Vcl::TLabel(this, this);
    LAddress->SetName(QStringLiteral("LAddress"));
    MAddress = new Vcl::TMemo(this, this);
    MAddress->SetName(QStringLiteral("MAddress"));
    MAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MAddress->setFixedHeight(64);
    MAddress->SetMaxLength(kCustomerFrameTextLimit);
    LNIP = new Vcl::TLabel(this, this);
    LNIP->SetName(QStringLiteral("LNIP"));
    ENIP = new Vcl::TEdit(this, this);
    ENIP->SetName(QStringLiteral("ENIP"));
    ENIP->SetMaxLength(kCustomerFrameNipLimit);
    // Entering the NIP field leaves the caret where it is instead of selecting the number.
    ENIP->SetAutoSelect(false);
    SBNIP = button("SBNIP");
    grid->addWidget(LAddress, 2, 0);
    grid->addWidget(LNIP, 2, 1, 1, 3);
    grid->addWidget(MAddress, 3, 0, 2, 1);
    grid->addWidget(ENIP, 3, 1, 1, 2);
    grid->addWidget(SBNIP, 3, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(4, 1);

    ApplyControlTexts(kCustomerFrameSection, {{LName, "LName"}, {LAddress, "LAddress"}, {LNIP, "LNIP"}});
    // Entering the frame as a whole runs FrameEnter, which decides whether the name field takes
    // the focus.
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };

    QObject::connect(SBName, &QToolButton::clicked, this, [this] { SBNameClick(); });
    QObject::connect(SBNIP, &QToolButton::clicked, this, [this] { SBNIPClick(); });
}

// The pick window is shared and reused, so each call sets the column and queries afresh.
// Cancelling or choosing no row leaves the customer, the controls and the host untouched.
void TCustomerFrame::PickCustomer(int column)
{
    TCustomersPickWnd* pick = CustomersPickWnd();
    {
        // The wait cursor lasts for this block only, so it is gone before the window opens for the
        // user.
        TWaitCursor wait;
        // The column must be set before RunQuery, which uses it to choose the visible search
        // field.
        pick->FFocusColumn = column;
        pick->RunQuery();
        pick->FillResult();
        // Only one customer can fill the frame, and the code below reads just the selected row 0.
        pick->SelectResultFrame->SetMultiSelect(false);
    }
    if (Vcl::ShowModalOver(*pick, this) != Vcl::mrOk || pick->SelectResultFrame->GetSelectedCount() == 0)
        return;
    // The list row supplies only the id; the record itself is loaded into a temporary object and
    // its values are then assigned to the host's customer, whose pointer stays the same.
    Qmdataspace::TCustomer chosen;
    chosen.SetId(pick->SelectResultFrame->GetSelectedObjectId(0));
    Datacore::RequireDataServerLink().LoadObject(chosen, 0);
    if (FCustomer)
        FCustomer->AssignValues(chosen, false, false);
    // The controls are refreshed before the callback, so a host reading them there finds the
    // chosen customer. Text typed earlier and not yet stored is replaced.
    ObjectToControls();
    if (OnCustomerChange)
        OnCustomerChange(this);
}

void TCustomerFrame::UpdateControlStates() {}

void TCustomerFrame::ObjectToControls()
{
    // Without a customer the controls are left as they are, not cleared.
    if (!FCustomer)
        return;
    EName->setText(FCustomer->Name.AsString());
    MAddress->SetText(FCustomer->Address.AsString());
    ENIP->setText(FCustomer->VatId.AsString());
    UpdateControlStates();
}

void TCustomerFrame::ControlsToObject()
{
    if (!FCustomer)
        return;
    // Trimming removes blanks at the ends only, so line breaks inside the address survive.
    FCustomer->Name.SetValue(Trim(EName->text()));
    FCustomer->Address.SetValue(Trim(MAddress->Text()));
    FCustomer->VatId.SetValue(Trim(ENIP->text()));
}

void TCustomerFrame::SetEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{LName, EName, SBName, LAddress, MAddress, LNIP, ENIP, SBNIP})
        control->setEnabled(enabled);
    // A descendant's UpdateControlStates runs after the loop so that it can disable single
    // controls again. When the whole frame is being disabled there is nothing to refine.
    if (enabled)
        UpdateControlStates();
    setEnabled(enabled);
}

void TCustomerFrame::SBNameClick()
{
    PickCustomer(kCustomerFrameNameColumn);
}

void TCustomerFrame::SBNIPClick()
{
    PickCustomer(kCustomerFrameNipColumn);
}

void TCustomerFrame::FrameEnter()
{
    // A click into the address or the NIP leaves the caret there: handing the focus on to the
    // name would put what the user types next over the customer's name.
    if (Vcl::FocusMovedByClick())
        return;
    if (EName->isEnabled() && EName->isVisible())
        EName->setFocus();
}
