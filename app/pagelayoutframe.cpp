/*
 * Lays out the page layout fields in a grid, fills them from a layout object and writes them back
 * to it. The up-down controls hold the numbers, so showing and saving go through their positions
 * and not through the text of the edits. LoadParams and the reset button share ShowParams: one
 * passes the lent Params, the other a temporary object with defaults. Params has to be set before
 * loading, since loading, saving and resetting leave everything as it is while it is null.
 */
#include "app/pagelayoutframe.h"

#include "foundation/pagelayoutparams.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QGridLayout>

VCL_DEFINE_CLASS(TPageLayoutFrame, Vcl::TFrame::StaticClass())

namespace {

// A number field with its up-down control, whose position is what the field holds: what is
// typed within the range is what is saved; a text beyond it stays as typed, and the last
// position within the range is saved.
Vcl::TUpDown* PageLayoutNumber(TPageLayoutFrame* frame, Vcl::TEdit*& edit, const char* editName,
                               const char* upDownName, int maximum)
{
    // edit refers to the frame's own pointer, so this assignment fills the member; the up-down is
    // returned for the caller to store.
    edit = new Vcl::TEdit(frame, frame);
    edit->SetName(QString::fromLatin1(editName));
    edit->setFixedWidth(44);
    auto* upDown = new Vcl::TUpDown(frame, frame);
    upDown->SetName(QString::fromLatin1(upDownName));
    upDown->SetRange(0, maximum);
    upDown->SetAssociate(edit);
    return upDown;
}

void ShowPageLayoutNumber(Vcl::TUpDown* upDown, Vcl::TEdit* edit, int value)
{
    // The text is read back from the up-down, not taken from value, so the field shows the number
    // the control really holds and SaveParams will store.
    upDown->SetPosition(value);
    edit->setText(QString::number(upDown->Position()));
}

} // namespace

TPageLayoutFrame::TPageLayoutFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    Label1 = label("Label1");
    CBFontName = new Vcl::TComboBox(this, this);
    CBFontName->SetName(QStringLiteral("CBFontName"));
    CBFontName->addItems(Vcl::Screen()->Fonts());
    // As wide as the frame gives it, whatever names the machine's fonts have.
    CBFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBFontName->setMinimumContentsLength(8);
    // Nothing is selected until ShowParams finds the layout's font; SaveParams takes a negative
    // index as no choice.
    CBFontName->SetItemIndex(-1);
    Label3 = label("Label3");
    UDFontSize = PageLayoutNumber(this, EFontSize, "EFontSize", "UDFontSize", 20);
    // Replaces the helper's range of 0 to 20, as a font size of zero makes no sense; ShowParams
    // later sets the upper end from the layout.
    UDFontSize->SetRange(1, 20);
    Label2 = label("Label2");
    Label4 = label("Label4");
    UDMarginLeft = PageLayoutNumber(this, EMarginLeft, "EMarginLeft", "UDMarginLeft", 50);
    Label5 = label("Label5");
    UDMarginTop = PageLayoutNumber(this, EMarginTop, "EMarginTop", "UDMarginTop", 50);
    Label6 = label("Label6");
    UDMarginRight = PageLayoutNumber(this, EMarginRight, "EMarginRight", "UDMarginRight", 50);
    Label7 = label("Label7");
    UDMarginBottom = PageLayoutNumber(this, EMarginBottom, "EMarginBottom", "UDMarginBottom", 50);
    BReset = new Vcl::TButton(this, this);
    BReset->SetName(QStringLiteral("BReset"));

    // The grid has six columns: Label2 spans them all, and the reset button takes the last two
    // beside the bottom row of margins.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each number field with its up-down on its right edge, in the field's room.
    auto number = [grid](Vcl::TEdit* edit, int row, int column) { grid->addWidget(edit, row, column, Qt::AlignLeft); };
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(CBFontName, 0, 1, 1, 3);
    grid->addWidget(Label3, 0, 4);
    number(EFontSize, 0, 5);
    grid->addWidget(Label2, 1, 0, 1, 6);
    grid->addWidget(Label4, 2, 0);
    number(EMarginLeft, 2, 1);
    grid->addWidget(Label5, 2, 2);
    number(EMarginTop, 2, 3);
    grid->addWidget(Label6, 3, 0);
    number(EMarginRight, 3, 1);
    grid->addWidget(Label7, 3, 2);
    number(EMarginBottom, 3, 3);
    grid->addWidget(BReset, 3, 4, 1, 2);

    // The list copies the pointers, so the controls have to be created before this call.
    ApplyControlTexts("PAGELAYOUTFRAME", {{Label1, "Label1"},
                                          {Label3, "Label3"},
                                          {Label2, "Label2"},
                                          {Label4, "Label4"},
                                          {Label5, "Label5"},
                                          {Label6, "Label6"},
                                          {Label7, "Label7"},
                                          {BReset, "BReset"}});
    connect(BReset, &QPushButton::clicked, this, [this] { BResetClick(); });
}

void TPageLayoutFrame::ShowParams(const TPageLayoutParams* params)
{
    if (!params)
        return;
    // The match ignores case, so "arial" finds "Arial"; a missing name gives -1, which clears the
    // selection.
    CBFontName->SetItemIndex(CBFontName->findText(params->FontName(), Qt::MatchFixedString));
    // The range goes before the position: with a maximum of 36, a size of 30 would otherwise meet
    // the earlier limit of 20. A maximum of zero or less falls back to 20.
    UDFontSize->SetRange(1, params->MaxFontSize() > 0 ? params->MaxFontSize() : 20);
    ShowPageLayoutNumber(UDFontSize, EFontSize, params->FontSize());
    ShowPageLayoutNumber(UDMarginLeft, EMarginLeft, params->MarginLeft());
    ShowPageLayoutNumber(UDMarginTop, EMarginTop, params->MarginTop());
    ShowPageLayoutNumber(UDMarginRight, EMarginRight, params->MarginRight());
    ShowPageLayoutNumber(UDMarginBottom, EMarginBottom, params->MarginBottom());
}

void TPageLayoutFrame::LoadParams()
{
    ShowParams(Params);
}

bool TPageLayoutFrame::SaveParams()
{
    if (!Params)
        return true;
    if (CBFontName->ItemIndex() >= 0)
        Params->SetFontName(CBFontName->currentText());
    Params->SetFontSize(UDFontSize->Position());
    Params->SetMarginLeft(UDMarginLeft->Position());
    Params->SetMarginTop(UDMarginTop->Position());
    Params->SetMarginRight(UDMarginRight->Position());
    Params->SetMarginBottom(UDMarginBottom->Position());
    return true;
}

void TPageLayoutFrame::BResetClick()
{
    if (!Params)
        return;
    // The new object belongs to this method; ShowParams only reads it and keeps no pointer, so it
    // can be freed on return.
    std::unique_ptr<TPageLayoutParams> defaults = Params->Prolifer();
    defaults->Reset();
    ShowParams(defaults.get());
}
