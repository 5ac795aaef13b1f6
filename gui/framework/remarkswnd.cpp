/*
 * Builds a dialog around a dictionary memo frame and passes its text, tag, kind, load and save
 * calls straight on to that frame, so the window keeps no copy of them. Showing the dialog makes
 * the frame take a backup, and Cancel has the frame restore it. OK only ends the dialog: storing
 * is a separate call the caller makes afterwards.
 */
#include "gui/framework/remarkswnd.h"

#include "gui/framework/dictionarymemoframe.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TRemarksWnd, TBaseForm::StaticClass())

TRemarksWnd::TRemarksWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsSizeToolWin);
    SetCaption(QStringLiteral("Uwagi"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(456, 329);
    SetConstraints({300, 250, 0, 0});

    DictFrame = new TDictionaryMemoFrame(this);
    DictFrame->SetName(QStringLiteral("DictFrame"));
    // The form's anchors lay the frame and its controls out, not the frame itself.
    DictFrame->AutoLayout = false;
    DictFrame->setGeometry(0, 0, 456, 273);
    DictFrame->MText->setGeometry(0, 0, 456, 217);
    // The combo box keeps its own height; its right edge at 8 + 324 = 332 leaves 6 pixels before
    // the first button at 338.
    DictFrame->CBDictionary->setGeometry(8, 241, 324, DictFrame->CBDictionary->height());
    const int buttonLefts[] = {338, 366, 394, 422};
    Vcl::TSpeedButton* const buttons[] = {DictFrame->SBRevert, DictFrame->SBAppend, DictFrame->SBSave,
                                           DictFrame->SBDelete};
    // Both arrays are read by the same index, so their order pairs each button with its place; the
    // buttons stand 28 pixels apart.
    for (int i = 0; i < 4; ++i) {
        buttons[i]->move(buttonLefts[i], 241);
        Vcl::SetAnchors(buttons[i], Vcl::akRight | Vcl::akBottom);
    }
    // Only the memo takes up extra height; the combo box widens, and the buttons keep to the
    // bottom right corner.
    Vcl::SetAnchors(DictFrame->MText, Vcl::akLeft | Vcl::akTop | Vcl::akRight | Vcl::akBottom);
    Vcl::SetAnchors(DictFrame->CBDictionary, Vcl::akLeft | Vcl::akRight | Vcl::akBottom);
    Vcl::SetAnchors(DictFrame, Vcl::akLeft | Vcl::akTop | Vcl::akRight | Vcl::akBottom);

    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(353, 286, 97, 33);
    Vcl::SetAnchors(BCancel, Vcl::akRight | Vcl::akBottom);
    SetCancelButton(BCancel);
    BOK = new Vcl::TButton(this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(241, 286, 97, 33);
    Vcl::SetAnchors(BOK, Vcl::akRight | Vcl::akBottom);
    LSaved = new Vcl::TLabel(this);
    LSaved->SetName(QStringLiteral("LSaved"));
    LSaved->SetCaption(QStringLiteral("Zapisane:"));
    LSaved->setGeometry(8, 220, 241, 17);
    // The label belongs to the window but lies over the frame's area, at 220 to 237, between the
    // memo's end at 217 and the combo box at 241. It must stay above the frame to be seen.
    LSaved->raise();
    Vcl::SetAnchors(LSaved, Vcl::akLeft | Vcl::akBottom);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

void TRemarksWnd::SetText(const QString& text)
{
    DictFrame->SetText(text);
}

QString TRemarksWnd::GetText()
{
    return DictFrame->GetText();
}

void TRemarksWnd::SetTag(int tag)
{
    DictFrame->SetTag(tag);
}

int TRemarksWnd::GetTag()
{
    return int(DictFrame->Tag());
}

void TRemarksWnd::SetKind(uint32_t kind)
{
    DictFrame->Kind = kind;
}

uint32_t TRemarksWnd::GetKind()
{
    return DictFrame->Kind;
}

void TRemarksWnd::SaveChanges()
{
    DictFrame->SaveChanges();
}

void TRemarksWnd::Load()
{
    DictFrame->Load();
}

void TRemarksWnd::DoShow()
{
    // Taken at every showing, since the one window is used again: an older backup would make
    // Cancel bring back the state of an earlier showing.
    DictFrame->Backup();
    DictFrame->SetFocus();
}

void TRemarksWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TRemarksWnd::BCancelClick()
{
    // Restored before the modal result is set, so the caller finds the frame already put back when
    // the dialog returns.
    DictFrame->Restore();
    SetModalResult(Vcl::mrCancel);
}

TRemarksWnd* RemarksWnd()
{
    return WindowMadeOnce<TRemarksWnd>();
}
