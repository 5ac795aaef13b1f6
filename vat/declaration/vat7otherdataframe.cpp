/*
 * Builds the page from the edition's table and moves values between its controls and the
 * Declaration. A click on a tick, a new date or a new count goes through FTickChange or
 * FCountChange to a bound handler, and by default to ChangeMade, which stores, redisplays,
 * notifies and updates the enabled state. FUpdating separates the frame's own writes from the
 * user's edits. Declaration may be null, and then nothing is loaded or stored.
 */
#include "vat/declaration/vat7otherdataframe.h"

#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/vat7database.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/vat7amountsframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

VCL_DEFINE_CLASS(TVat7OtherDataFrame, Vcl::TFrame::StaticClass())

TVat7OtherDataFrame::TVat7OtherDataFrame(Qmdataspace::TVat7Edition edition, Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent), FTable(Vat7FormTable(edition)), FTickChange([this] { ChangeMade(); }),
      FCountChange([this] { ChangeMade(); })
{
    // FTable is a reference member, so the table must outlive the frame; the lookups by index and
    // by box rely on it long after construction.
    const TVat7FormTable& table = FTable;
    // A label's name is also the key of its text, so renaming one changes both. The ticks differ:
    // their name comes from the box number and their text from the Key in the table.
    auto text = [&table](const char* key) {
        return Vat7PageText(table.OthersSection, table.FullOthersSection, key);
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The page scrolls when the window is small; the scrolling box itself is no Tab stop.
    auto* scroll = new Vcl::TScrollBox(this, this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    QWidget* content = scroll->Content();
    auto* column = new QVBoxLayout(content);

    auto heading = [&](const char* key) {
        auto* label = new Vcl::TLabel(this, content);
        label->SetName(QString::fromLatin1(key));
        label->SetCaption(text(key));
        label->setWordWrap(true);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        column->addWidget(label);
    };
    heading("LAdditional");
    auto* activities = new Vcl::TLabel(this, content);
    activities->SetName(QStringLiteral("LActivities"));
    activities->SetCaption(text("LActivities"));
    activities->setWordWrap(true);
    column->addWidget(activities);

    // Ticks grows in the order of the calls, so Ticks[i] must stay the control of FTable.Ticks[i];
    // Tick, ObjectToControls and ControlsToObject pair the two by index.
    const auto tickRow = [&](const TVat7Tick& tick) {
        auto* box = new Vcl::TCheckBox(this, content);
        box->SetName(QStringLiteral("CBFld%1").arg(tick.Box));
        box->setText(text(tick.Key));
        // FTickChange is looked up at the click, not copied here, so a handler set later by
        // BindChanges still takes effect. The clicked signal is not emitted by setChecked, so
        // loading the ticks does not count as an edit.
        connect(box, &QCheckBox::clicked, this, [this] { FTickChange(); });
        Ticks.push_back(box);
        return box;
    };
    // The attachment tick stands under its own heading with its count.
    for (size_t i = 0; i + 1 < table.Ticks.size(); ++i)
        column->addWidget(tickRow(table.Ticks[i]));
    heading("LAttachments");
    auto* attachments = new QHBoxLayout;
    // Needs a table with at least one tick, whose last entry is the attachment tick. With four
    // ticks the loop above places 0 to 2 and this takes 3, which keeps Ticks in table order.
    CBVatZd = tickRow(table.Ticks.back());
    attachments->addWidget(CBVatZd);
    EVatZdCount = new Vcl::TEdit(this, content);
    EVatZdCount->SetName(QStringLiteral("EFld%1").arg(table.VatZdCountBox));
    EVatZdCount->setReadOnly(true);
    EVatZdCount->setAlignment(Qt::AlignCenter);
    EVatZdCount->setFixedWidth(48);
    UDVatZdCount = new Vcl::TUpDown(this, content);
    UDVatZdCount->SetName(QStringLiteral("UDVatZdCount"));
    // At least one attachment; the top is the control's own.
    UDVatZdCount->SetRange(1, UDVatZdCount->Max());
    UDVatZdCount->SetAssociate(EVatZdCount);
    LPieces = new Vcl::TLabel(this, content);
    LPieces->SetName(QStringLiteral("LPieces"));
    LPieces->SetCaption(text("LPieces"));
    attachments->addWidget(EVatZdCount);
    attachments->addWidget(LPieces);
    attachments->addStretch();
    column->addLayout(attachments);
    // The count changes only through its up-down, by the arrow buttons or the arrow keys in
    // the field; either way the up-down writes the field before it takes the new position, so
    // the position is taken from the field, as an up-down's position is read from its field.
    connect(EVatZdCount, &QLineEdit::textChanged, this, [this](const QString& shown) {
        // textChanged is also emitted when ObjectToControls calls setText; that write must neither
        // move the up-down again nor count as an edit.
        if (FUpdating)
            return;
        // The position has to be current before the handler runs, because ControlsToObject stores
        // the up-down's position and not the field's text.
        UDVatZdCount->SetPosition(shown.toInt());
        FCountChange();
    });

    heading("LSignature");
    auto* signer = new QGridLayout;
    auto field = [&](const char* labelKey, const char* name, int row) {
        auto* label = new Vcl::TLabel(this, content);
        label->SetName(QString::fromLatin1(labelKey));
        label->SetCaption(text(labelKey));
        signer->addWidget(label, row, 0);
        auto* edit = new Vcl::TEdit(this, content);
        edit->SetName(QString::fromLatin1(name));
        signer->addWidget(edit, row, 1);
        return edit;
    };
    EFirstName = field("LFirstName", "EFirstName", 0);
    ELastName = field("LLastName", "ELastName", 1);
    EPhone = field("LPhone", "EPhone", 2);
    auto* dateLabel = new Vcl::TLabel(this, content);
    dateLabel->SetName(QStringLiteral("LFillDate"));
    dateLabel->SetCaption(text("LFillDate"));
    signer->addWidget(dateLabel, 3, 0);
    FillDateFrame = new TTDateFrame(this, content);
    FillDateFrame->SetName(QStringLiteral("FillDateFrame"));
    FillDateFrame->setFixedSize(137, 24);
    // The date shares the handler of the ticks. The name and telephone fields bind none here, so
    // their text is stored the next time ControlsToObject runs.
    FillDateFrame->OnChange = [this](TTDateFrame*) { FTickChange(); };
    signer->addWidget(FillDateFrame, 3, 1, Qt::AlignLeft);
    signer->setColumnStretch(1, 1);
    column->addLayout(signer);
    column->addStretch();
    // A virtual call inside the constructor reaches this class's own version, not an override. The
    // attachment tick starts unticked, so the count starts closed.
    UpdateControls();
}

// Finds the control by the box number in the table, without taking off ModelBoxOffset, and gives
// null when the edition has no such tick.
Vcl::TCheckBox* TVat7OtherDataFrame::Tick(unsigned box) const
{
    for (size_t i = 0; i < FTable.Ticks.size(); ++i)
        if (FTable.Ticks[i].Box == box)
            return Ticks[i];
    return nullptr;
}

void TVat7OtherDataFrame::UpdateControls()
{
    // Needs calling after the ticks were set from code, since setChecked emits no clicked signal
    // and ObjectToControls does not come here itself.
    const bool attached = CBVatZd->isChecked();
    EVatZdCount->setEnabled(attached);
    UDVatZdCount->setEnabled(attached);
    LPieces->setEnabled(attached);
}

void TVat7OtherDataFrame::BindChanges(std::function<void()> tickOrDate, std::function<void()> count)
{
    // Replaces the default calls to ChangeMade, so the new handlers have to call it themselves for
    // a change to be stored. Both must hold a callable, as an empty std::function throws when
    // called.
    FTickChange = std::move(tickOrDate);
    FCountChange = std::move(count);
}

void TVat7OtherDataFrame::ChangeMade()
{
    if (FUpdating)
        return;
    // Storing must come first, since redisplaying first would overwrite the user's entry with the
    // old value. Without a Declaration both calls return at once, but OnChange and UpdateControls
    // still run.
    ControlsToObject();
    ObjectToControls();
    if (OnChange)
        OnChange(this);
    UpdateControls();
}

void TVat7OtherDataFrame::ObjectToControls()
{
    if (!Declaration)
        return;
    const Qmdataspace::TVat7Boxes& boxes = Declaration->Boxes();
    // Setting the count's text below emits textChanged, which without this flag would store
    // controls that are only partly loaded.
    FUpdating = true;
    try {
        // The table holds the form's box numbers, and ModelBoxOffset turns them into those GetTick
        // expects: box 62 with an offset of 2 would ask for 60. Where GetTick gives null, the
        // control keeps its state.
        for (size_t i = 0; i < FTable.Ticks.size(); ++i)
            if (TBooleanProperty* tick = boxes.GetTick(FTable.Ticks[i].Box - FTable.ModelBoxOffset))
                Ticks[i]->setChecked(tick->GetValue());
        UDVatZdCount->SetPosition(int(boxes.VatZdCount().GetValue()));
        // The text is read back from the up-down, so the field shows the position the control
        // really holds.
        EVatZdCount->setText(QString::number(UDVatZdCount->Position()));
        EFirstName->setText(boxes.FirstName().AsString());
        ELastName->setText(boxes.LastName().AsString());
        EPhone->setText(boxes.Phone().AsString());
        FillDateFrame->SetDate(boxes.FillDate().GetValue());
    } catch (...) {
        // If the flag stayed set after an exception, ChangeMade would ignore all later edits.
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}

void TVat7OtherDataFrame::ControlsToObject()
{
    if (!Declaration)
        return;
    const Qmdataspace::TVat7Boxes& boxes = Declaration->Boxes();
    for (size_t i = 0; i < FTable.Ticks.size(); ++i)
        if (TBooleanProperty* tick = boxes.GetTick(FTable.Ticks[i].Box - FTable.ModelBoxOffset))
            tick->SetValue(Ticks[i]->isChecked());
    // The count is stored whether or not the attachment tick is on.
    boxes.VatZdCount().SetValue(uint32_t(UDVatZdCount->Position()));
    boxes.FirstName().SetValue(Trim(EFirstName->text()));
    boxes.LastName().SetValue(Trim(ELastName->text()));
    boxes.Phone().SetValue(Trim(EPhone->text()));
    boxes.FillDate().SetValue(FillDateFrame->GetDate());
}

// Reads the fields and not the Declaration, so it also works when none is set.
void TVat7OtherDataFrame::StoreSignerInSettings()
{
    TMySettings* settings = Settings();
    settings->SetVat7FirstName(Trim(EFirstName->text()));
    settings->SetVat7LastName(Trim(ELastName->text()));
    settings->SetVat7Phone(Trim(EPhone->text()));
}
