/*
 * Builds a dialog that collects a path and the wish to open the file, and reports the choice
 * through its modal result. Each change of the path text, typed, browsed or set by code, leads
 * through EPathChange to UpdateButtons, which keeps Save in step with it. The opener sets the
 * path, extension and filter before showing, and reads the path and the check box after mrOk.
 * Nothing here clears these between showings.
 */
#include "gui/framework/savefilewnd.h"

#include "foundation/strutils.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QStyle>

VCL_DEFINE_CLASS(TSaveFileWnd, TBaseForm::StaticClass())

TSaveFileWnd::TSaveFileWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A tool window, which the user cannot size: its title bar shows the close box only.
    SetBorderStyle(Vcl::bsToolWindow);
    SetCaption(QStringLiteral("Zapisz plik..."));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(432, 127);

    EPath = new Vcl::TEdit(this);
    EPath->SetName(QStringLiteral("EPath"));
    EPath->setGeometry(8, 8, 385, 24);
    Formfonts::UseNavyArial(*EPath);
    SBPath = new Vcl::TSpeedButton(this);
    SBPath->SetName(QStringLiteral("SBPath"));
    SBPath->setGeometry(400, 8, 25, 25);
    SBPath->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    CBOpen = new Vcl::TCheckBox(this);
    CBOpen->SetName(QStringLiteral("CBOpen"));
    CBOpen->SetWindowText(QStringLiteral("Po zapisaniu otwórz w domyślnym programie"));
    CBOpen->setGeometry(8, 40, 417, 25);
    Bevel1 = new Vcl::TBevel(this);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 72, 417, 2);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(320, 90, 105, 25);
    BSave = new Vcl::TButton(this);
    BSave->SetName(QStringLiteral("BSave"));
    BSave->SetCaption(QStringLiteral("Zapisz"));
    BSave->setGeometry(209, 90, 105, 25);

    // Connected once all controls exist, since the handler reaches BSave. UpdateButtons is
    // virtual, so a derived dialog's own rule runs on each change as well.
    connect(EPath, &QLineEdit::textChanged, this, [this] { EPathChange(); });
    connect(SBPath, &QToolButton::clicked, this, [this] { SBPathClick(); });
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

QString TSaveFileWnd::GetPath()
{
    return TrimControls(EPath->text()).toString();
}

void TSaveFileWnd::SetPath(const QString& path)
{
    // Stored as given; blanks around the path are cut only when it is read.
    EPath->setText(path);
}

bool TSaveFileWnd::GetOpenAfterSave()
{
    return CBOpen->Checked();
}

void TSaveFileWnd::UpdateButtons()
{
    // Trims as GetPath does, so a path of three blanks counts as empty and leaves Save disabled.
    BSave->setEnabled(!TrimControls(EPath->text()).isEmpty());
}

void TSaveFileWnd::DoShow()
{
    EPath->setCursorPosition(int(EPath->text().size()));
    EPath->setFocus();
    // Needed although text changes call it too: setting the text the field already holds raises no
    // change, so a dialog first shown with an empty path would otherwise have Save enabled.
    UpdateButtons();
}

void TSaveFileWnd::DoClose(Vcl::TCloseAction& action)
{
    // Covers closing without either button, so the caller need only test for mrOk. A derived
    // dialog's own result would be replaced as well.
    if (ModalResult() != Vcl::mrOk)
        SetModalResult(Vcl::mrCancel);
    TBaseForm::DoClose(action);
}

void TSaveFileWnd::EPathChange()
{
    UpdateButtons();
}

void TSaveFileWnd::SBPathClick()
{
    Vcl::TFileChoice choice;
    // The choice carries the typed path into the chooser and the picked one back out; when the
    // user gives up, the field stays as it was.
    choice.FileName = TrimControls(EPath->text()).toString();
    choice.DefaultExt = DefaultExt;
    choice.Filter = Filter;
    choice.PathMustExist = true;
    choice.ShowHidden = true;
    if (!Vcl::DialogService().ChooseSaveFile(choice))
        return;
    // Raises the change signal when the path differs, which also brings Save up to date.
    EPath->setText(choice.FileName);
    EPath->setCursorPosition(int(choice.FileName.size()));
}

void TSaveFileWnd::BSaveClick()
{
    SetModalResult(Vcl::mrOk);
}

void TSaveFileWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TSaveFileWnd* SaveFileWnd()
{
    return WindowMadeOnce<TSaveFileWnd>();
}
