/*
 * Builds a scrolling page of three check boxes and two groups of radio buttons and turns the
 * choice into one number of bit flags. The constructor creates the markers through shared helpers,
 * which take the texts from the language section by control name. GetFlags and SetFlags must agree
 * on the bits: 1, 2 and 4 for the check boxes, 8 and 16 for the first radio group, and 32 upwards
 * for GroupB by index.
 */
#include "vat/entry/specialvatqualifications_v17frame.h"

#include "foundation/guiglossa.h"
#include "platform/vcl/buttoncaption.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSpecialVatQualifications_v17Frame, Vcl::TFrame::StaticClass())

namespace {

constexpr const char* kSpecialVatSection = "SPECIALVATQUALIFICATIONS_V17FRAME";

QLabel* SpecialVatHeading(Vcl::TFrame* frame, QWidget* parent, const char* key)
{
    auto* label = new Vcl::TLabel(frame, parent);
    label->SetName(QString::fromLatin1(key));
    label->setText(QDX_LngStrW(kSpecialVatSection, key));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The box in the first column of the grid's next row, its wrapped text in the second.
template <class TBox>
TBox* SpecialVatMarker(Vcl::TFrame* frame, QWidget* parent, QGridLayout* grid, const char* name,
                       const QString& textEnd = QString())
{
    // The name is used three times: for the box, with an L in front for its label, and as the key
    // of the text. Renaming a marker therefore needs the language text renamed too.
    auto* box = new TBox(frame, parent);
    box->SetName(QString::fromLatin1(name));
    auto* text = new Vcl::TLabel(frame, parent);
    text->SetName(QStringLiteral("L") + QString::fromLatin1(name));
    text->setText(QDX_LngStrW(kSpecialVatSection, name) + textEnd);
    text->setWordWrap(true);
    // The long texts of the markers wrap beside their box, as the box's own caption.
    Vcl::AttachCaption(box, text);
    // An empty QGridLayout already counts one row, so the first marker goes to row 1 and the next
    // to row 2; row 0 stays empty.
    const int row = grid->rowCount();
    grid->addWidget(box, row, 0, Qt::AlignTop);
    grid->addWidget(text, row, 1);
    return box;
}

QGridLayout* SpecialVatGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(12, 2, 8, 6);
    // The text column takes all the spare width, which gives the wrapped texts room and keeps the
    // boxes at the left edge.
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

TSpecialVatQualifications_v17Frame::TSpecialVatQualifications_v17Frame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("SpecialVatQualifications_v17Frame"));
    resize(574, 802);
    ScrollBox = new Vcl::TScrollBox(this, this);
    ScrollBox->SetName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    // The content is resized to the width of the view and the texts wrap, so only vertical
    // scrolling is needed.
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->SetVertScrollSmooth(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(ScrollBox);

    QWidget* content = ScrollBox->Content();
    auto* column = new QVBoxLayout(content);

    column->addWidget(SpecialVatHeading(this, content, "LZagranica"));
    auto* abroad = new QWidget(content);
    CBZagranicaArt100 = SpecialVatMarker<Vcl::TCheckBox>(this, abroad, SpecialVatGrid(abroad), "CBZagranicaArt100");
    column->addWidget(abroad);

    column->addWidget(SpecialVatHeading(this, content, "LKraj"));
    auto* domestic = new QWidget(content);
    CBKrajArt129 = SpecialVatMarker<Vcl::TCheckBox>(this, domestic, SpecialVatGrid(domestic), "CBKrajArt129");
    column->addWidget(domestic);

    column->addWidget(SpecialVatHeading(this, content, "LImportUslug"));
    auto* imports = new QWidget(content);
    CImportUslugArt28B = SpecialVatMarker<Vcl::TCheckBox>(this, imports, SpecialVatGrid(imports), "CImportUslugArt28B");
    column->addWidget(imports);

    column->addWidget(SpecialVatHeading(this, content, "LNabyciePodatnikNabywca"));
    // Radio buttons exclude each other among the children of one parent. This group and PInne
    // therefore have separate parents, so that one choice can stand in each.
    auto* groupA = new QWidget(content);
    QGridLayout* gridA = SpecialVatGrid(groupA);
    RBNabyciePodatnikNabywcaArt17Ust1Pkt5 =
        // Its caption ends with a line break, which a language text cannot carry (texts are
        // trimmed when read).
        SpecialVatMarker<Vcl::TRadioButton>(this, groupA, gridA, "RBNabyciePodatnikNabywcaArt17Ust1Pkt5",
                                            QStringLiteral("\n"));
    RBNabyciePodatnikNabywcaArt17Ust1Pkt78 =
        SpecialVatMarker<Vcl::TRadioButton>(this, groupA, gridA, "RBNabyciePodatnikNabywcaArt17Ust1Pkt78");
    column->addWidget(groupA);

    column->addWidget(SpecialVatHeading(this, content, "LInne"));
    PInne = new Vcl::TPanel(this, content);
    PInne->SetName(QStringLiteral("PInne"));
    PInne->SetBevelOuter(Vcl::TPanel::bvNone);
    QGridLayout* gridB = SpecialVatGrid(PInne);
    // The order fixes the flags: entry i stands for 32 shifted left by i, from 32 for the first to
    // 4096 for the eighth. Reordering the names would change the meaning of flags already kept,
    // and the list must have as many names as GroupB has places.
    const char* groupBNames[] = {"RBSpisZNaturyArt14",   "RBZwrotKasyArt111",         "RBSrTransportuArt103",
                                 "RBPaliwaArt103",       "RBKorektaNabycieST",        "RBKorektaNabyciePozostale",
                                 "RBKorektaArt89BUst1",  "RBKorektaArt89BUst4"};
    // The last caption ends with a blank, which the trimmed language text cannot carry either.
    for (std::size_t i = 0; i < GroupB.size(); ++i)
        GroupB[i] = SpecialVatMarker<Vcl::TRadioButton>(this, PInne, gridB, groupBNames[i],
                                                        i + 1 == GroupB.size() ? QStringLiteral(" ") : QString());
    column->addWidget(PInne);
    column->addStretch();

    // As designed: the reverse charge of pkt 7 or 8 and the stock-taking tax.
    RBNabyciePodatnikNabywcaArt17Ust1Pkt78->SetChecked(true);
    // With the check boxes still unticked, GetFlags now gives 16 + 32 = 48.
    GroupB[0]->SetChecked(true);
}

// Adds up one bit for each ticked check box and at most one bit from each radio group. With the
// starting choices and CBZagranicaArt100 ticked the result is 2 + 16 + 32 = 50.
unsigned TSpecialVatQualifications_v17Frame::GetFlags() const
{
    unsigned flags = 0;
    if (CBKrajArt129->Checked())
        flags |= 1;
    if (CBZagranicaArt100->Checked())
        flags |= 2;
    if (CImportUslugArt28B->Checked())
        flags |= 4;
    if (RBNabyciePodatnikNabywcaArt17Ust1Pkt5->Checked())
        flags |= 8;
    else if (RBNabyciePodatnikNabywcaArt17Ust1Pkt78->Checked())
        flags |= 16;
    for (std::size_t i = 0; i < GroupB.size(); ++i)
        if (GroupB[i]->Checked()) {
            // For RBSrTransportuArt103, at index 2, this is 32 shifted by 2, which is 128.
            flags |= 32u << i;
            break;
        }
    return flags;
}

// The check boxes are set or cleared to match their bits, while a radio group without a bit in the
// flags keeps its present choice. SetFlags(0) thus clears three boxes and leaves both groups
// alone.
void TSpecialVatQualifications_v17Frame::SetFlags(unsigned flags)
{
    CBKrajArt129->SetChecked(flags & 1);
    CBZagranicaArt100->SetChecked(flags & 2);
    CImportUslugArt28B->SetChecked(flags & 4);
    // If both bits are present, 8 wins over 16, the same order in which GetFlags tests the
    // buttons.
    if (flags & 8)
        RBNabyciePodatnikNabywcaArt17Ust1Pkt5->SetChecked(true);
    else if (flags & 16)
        RBNabyciePodatnikNabywcaArt17Ust1Pkt78->SetChecked(true);
    for (std::size_t i = 0; i < GroupB.size(); ++i)
        if (flags & (32u << i)) {
            // The lowest bit found decides: flags with 128 and 512 select index 2, and the
            // button's group clears the former choice.
            GroupB[i]->SetChecked(true);
            break;
        }
}

void TSpecialVatQualifications_v17Frame::ScrollToTop()
{
    // Moves only the view; the choices stay as they are.
    ScrollBox->verticalScrollBar()->setValue(0);
}
