/*
 * Edits a report format in a modal dialog whose controls are its sole storage. Callers load it
 * with SetReportFormat, show it, and read GetReportFormat after OK; neither closing button copies
 * anything. Size and margins live in the spin controls, which bound the values, while the edits
 * beside them show the text. The font is whatever the list has selected, or an empty name.
 */
#include "printing/export/printreportformatwnd.h"

#include "gui/framework/formfonts.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"


VCL_DEFINE_CLASS(TPrintReportFormatWnd, TBaseForm::StaticClass())

namespace {

// A label, an edit and its spin control of the format dialog.
void FormatSpinField(TPrintReportFormatWnd* wnd, const char* names[3], const QString& caption, QRect labelRect,
                     int editLeft, int top, int min, int max, bool readOnly, Vcl::TLabel*& label, Vcl::TEdit*& edit,
                     Vcl::TUpDown*& spin)
{
    // The names come in the order label, edit, spin control; the three reference parameters hand
    // the new controls back to the caller's fields.
    label = new Vcl::TLabel(wnd);
    label->SetName(QString::fromLatin1(names[0]));
    label->SetCaption(caption);
    label->setGeometry(labelRect);
    edit = new Vcl::TEdit(wnd);
    edit->SetName(QString::fromLatin1(names[1]));
    // The field's room holds its up-down on its right edge: 40 pixels of field and the arrows.
    edit->setGeometry(editLeft, top, 40 + Vcl::TUpDown::kWidth, 24);
    edit->setReadOnly(readOnly);
    // The field takes any text: the spin control reads it when asked and keeps its last
    // position for text that is no number within its range.
    Formfonts::UseNavyArial(*edit);
    spin = new Vcl::TUpDown(wnd);
    spin->SetName(QString::fromLatin1(names[2]));
    spin->SetRange(min, max);
    spin->SetAssociate(edit);
}

// Sets a field through its spin control and then writes back the position the control settled on,
// so text and position agree even for a value beyond the limits: 25 given to the 1 to 20 font size
// shows 20, and -3 given to a margin shows 0.
void FormatSetSpin(Vcl::TUpDown* spin, Vcl::TEdit* edit, int value)
{
    spin->SetPosition(value);
    edit->setText(QString::number(spin->Position()));
}

} // namespace

TPrintReportFormatWnd::TPrintReportFormatWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsToolWindow);
    SetCaption(QStringLiteral("Formatowanie wydruku"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(334, 224);

    LFontName = new Vcl::TLabel(this);
    LFontName->SetName(QStringLiteral("LFontName"));
    LFontName->SetCaption(QStringLiteral("Czcionka:"));
    LFontName->setGeometry(8, 8, 318, 16);
    CBFonts = new Vcl::TComboBox(this);
    CBFonts->SetName(QStringLiteral("CBFonts"));
    CBFonts->setGeometry(8, 26, 318, 24);
    CBFonts->setMaxVisibleItems(20);
    // The screen's fonts, in its order.
    CBFonts->addItems(Vcl::Screen()->Fonts());
    // Qt selects the first item when an empty list is filled; -1 undoes that, so no font looks
    // chosen until SetFontName runs.
    CBFonts->setCurrentIndex(-1);

    const char* sizeNames[3] = {"LFontSize", "EFontSize", "UDFontSize"};
    // The font size cannot be typed, unlike the margins below: its edit is read-only and the spin
    // control moves it within 1 to 20.
    FormatSpinField(this, sizeNames, QStringLiteral("Rozmiar:"), QRect(8, 62, 80, 16), 8, 80, 1, 20, true, LFontSize,
                    EFontSize, UDFontSize);
    // 7 and the zero margins below are starting values; SetReportFormat replaces them when a
    // caller loads the settings.
    FormatSetSpin(UDFontSize, EFontSize, 7);
    LPageMargins = new Vcl::TLabel(this);
    LPageMargins->SetName(QStringLiteral("LPageMargins"));
    LPageMargins->SetCaption(QStringLiteral("Marginesy strony (mm):"));
    LPageMargins->setGeometry(100, 62, 226, 16);
    const char* leftNames[3] = {"LMarginLeft", "EMarginLeft", "UDMarginLeft"};
    FormatSpinField(this, leftNames, QStringLiteral("Lewy:"), QRect(100, 84, 48, 16), 150, 80, 0, 100, false,
                    LMarginLeft, EMarginLeft, UDMarginLeft);
    const char* topNames[3] = {"LMarginTop", "EMarginTop", "UDMarginTop"};
    FormatSpinField(this, topNames, QStringLiteral("Górny:"), QRect(216, 84, 48, 16), 266, 80, 0, 100, false,
                    LMarginTop, EMarginTop, UDMarginTop);
    const char* rightNames[3] = {"LMarginRight", "EMarginRight", "UDMarginRight"};
    FormatSpinField(this, rightNames, QStringLiteral("Prawy:"), QRect(100, 118, 48, 16), 150, 114, 0, 100, false,
                    LMarginRight, EMarginRight, UDMarginRight);
    const char* bottomNames[3] = {"LMarginBottom", "EMarginBottom", "UDMarginBottom"};
    FormatSpinField(this, bottomNames, QStringLiteral("Dolny:"), QRect(216, 118, 48, 16), 266, 114, 0, 100, false,
                    LMarginBottom, EMarginBottom, UDMarginBottom);
    for (auto [spin, edit] : {std::pair{UDMarginLeft, EMarginLeft}, std::pair{UDMarginTop, EMarginTop},
                              std::pair{UDMarginRight, EMarginRight}, std::pair{UDMarginBottom, EMarginBottom}})
        FormatSetSpin(spin, edit, 0);

    BDefault = new Vcl::TButton(this);
    BDefault->SetName(QStringLiteral("BDefault"));
    BDefault->SetCaption(QStringLiteral("Domyślne"));
    BDefault->setGeometry(8, 182, 97, 33);
    BOK = new Vcl::TButton(this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(126, 182, 97, 33);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(229, 182, 97, 33);
    SetCancelButton(BCancel);

    connect(BDefault, &QPushButton::clicked, this, [this] { BDefaultClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

void TPrintReportFormatWnd::SetFontName(const QString& name)
{
    // findText gives -1 for a name it cannot find, and that clears the selection just as the
    // explicit -1 does for an empty name. A match in another letter case selects the list's own
    // spelling, which GetFontName then returns.
    CBFonts->setCurrentIndex(name.isEmpty() ? -1 : CBFonts->findText(name, Qt::MatchFixedString));
}

// What the list shows: a font the system no longer has shows no selection, and OK then stores
// the empty name (reports are then set in the printer's default font).
QString TPrintReportFormatWnd::GetFontName()
{
    return CBFonts->currentIndex() >= 0 ? CBFonts->currentText() : QString();
}

void TPrintReportFormatWnd::SetFontSize(int size) { FormatSetSpin(UDFontSize, EFontSize, size); }
// The getters read the spin position, not the text, so a margin field left showing "1000" still
// yields its last accepted number.
int TPrintReportFormatWnd::GetFontSize() { return UDFontSize->Position(); }
int TPrintReportFormatWnd::GetMarginLeft() { return UDMarginLeft->Position(); }
void TPrintReportFormatWnd::SetMarginLeft(int value) { FormatSetSpin(UDMarginLeft, EMarginLeft, value); }
int TPrintReportFormatWnd::GetMarginRight() { return UDMarginRight->Position(); }
void TPrintReportFormatWnd::SetMarginRight(int value) { FormatSetSpin(UDMarginRight, EMarginRight, value); }
int TPrintReportFormatWnd::GetMarginTop() { return UDMarginTop->Position(); }
void TPrintReportFormatWnd::SetMarginTop(int value) { FormatSetSpin(UDMarginTop, EMarginTop, value); }
int TPrintReportFormatWnd::GetMarginBottom() { return UDMarginBottom->Position(); }
void TPrintReportFormatWnd::SetMarginBottom(int value) { FormatSetSpin(UDMarginBottom, EMarginBottom, value); }

void TPrintReportFormatWnd::SetDefaults()
{
    // Refills the controls only; the stored report format stays as it is until the caller takes
    // the values after OK.
    SetReportFormat(Objectlistbaseform::GetDefaultReportFormat());
}

void TPrintReportFormatWnd::SetReportFormat(const TReportFormat& format)
{
    // Each number is bounded on its way in, so a TReportFormat left at its initial size 0 is
    // shown, and read back, as 1.
    SetFontSize(format.FontSize);
    SetFontName(format.FontName);
    SetMarginLeft(format.MarginLeft);
    SetMarginTop(format.MarginTop);
    SetMarginRight(format.MarginRight);
    SetMarginBottom(format.MarginBottom);
}

TReportFormat TPrintReportFormatWnd::GetReportFormat()
{
    // By position, in the member order of TReportFormat: left, top, right, bottom. The accessors
    // above run left, right, top, bottom, and a swap would still compile.
    return {GetFontName(), GetFontSize(), GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom()};
}

void TPrintReportFormatWnd::BDefaultClick()
{
    SetDefaults();
}

void TPrintReportFormatWnd::BOKClick()
{
    // Closes without copying anything: the values stay in the controls for GetReportFormat.
    SetModalResult(Vcl::mrOk);
}

void TPrintReportFormatWnd::BCancelClick()
{
    // Edits stay in the controls here too; the caller skips reading them, and the next
    // SetReportFormat overwrites them.
    SetModalResult(Vcl::mrCancel);
}
