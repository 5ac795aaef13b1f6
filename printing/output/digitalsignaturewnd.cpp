/*
 * Lays out a form with a certificate path and three free texts, and answers with mrOk or mrCancel.
 * Callers fill and read the fields through the setters and getters, while the path can also come
 * from a file chooser. Each change of the path, typed, set or chosen, leads to UpdateButtons,
 * which decides whether "Dalej" can be clicked.
 */
#include "printing/output/digitalsignaturewnd.h"

#include "foundation/strutils.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TDigitalSignatureWnd, TBaseForm::StaticClass())

namespace {

// The owner is the dialog, but the position counts from the parent: top 40 in a group box placed
// at 76 puts the field at 116 in the dialog.
Vcl::TEdit* SignatureEdit(Vcl::TComponent* owner, QWidget* parent, const char* name, int top)
{
    auto* edit = new Vcl::TEdit(owner, parent);
    edit->SetName(QString::fromLatin1(name));
    edit->setGeometry(12, top, 385, 24);
    Formfonts::UseNavyArial(*edit);
    return edit;
}

Vcl::TLabel* SignatureLabel(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption,
                            int top)
{
    auto* label = new Vcl::TLabel(owner, parent);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(caption);
    label->setGeometry(12, top, 385, 16);
    return label;
}

} // namespace

TDigitalSignatureWnd::TDigitalSignatureWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("Podpis cyfrowy"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(425, 296);

    GBCertificateFile = new Vcl::TGroupBox(this);
    GBCertificateFile->SetName(QStringLiteral("GBCertificateFile"));
    GBCertificateFile->SetCaption(QStringLiteral("Plik certyfikatu:"));
    GBCertificateFile->setGeometry(8, 8, 409, 60);
    ECertificateFile = new Vcl::TEdit(this, GBCertificateFile);
    ECertificateFile->SetName(QStringLiteral("ECertificateFile"));
    ECertificateFile->setGeometry(12, 24, 357, 24);
    // The field ends at 12 + 357 = 369 and the button runs from 373 to 397, the same right edge as
    // the 385 wide fields of the lower box.
    Formfonts::UseNavyArial(*ECertificateFile);
    SBFile = new Vcl::TSpeedButton(this, GBCertificateFile);
    SBFile->SetName(QStringLiteral("SBFile"));
    SBFile->SetCaption(QStringLiteral("..."));
    SBFile->setGeometry(373, 24, 24, 24);

    GBSignatureOptions = new Vcl::TGroupBox(this);
    GBSignatureOptions->SetName(QStringLiteral("GBSignatureOptions"));
    GBSignatureOptions->SetCaption(QStringLiteral("Opcje podpisu:"));
    GBSignatureOptions->setGeometry(8, 76, 409, 168);
    // Label and field pairs repeat every 48 pixels, each field 18 below its label. The last field
    // ends at 136 + 24 = 160, inside the box height of 168, so another pair needs a taller box and
    // dialog.
    LSignatureReason = SignatureLabel(this, GBSignatureOptions, "LSignatureReason",
                                      QStringLiteral("Przyczyna złożenia:"), 22);
    ESignatureReason = SignatureEdit(this, GBSignatureOptions, "ESignatureReason", 40);
    LSignatureLocation = SignatureLabel(this, GBSignatureOptions, "LSignatureLocation",
                                        QStringLiteral("Miejsce złożenia:"), 70);
    ESignatureLocation = SignatureEdit(this, GBSignatureOptions, "ESignatureLocation", 88);
    LSignatureContact = SignatureLabel(this, GBSignatureOptions, "LSignatureContact",
                                       QStringLiteral("Dane kontaktowe podpisanego:"), 118);
    ESignatureContact = SignatureEdit(this, GBSignatureOptions, "ESignatureContact", 136);

    BNext = new Vcl::TButton(this);
    BNext->SetName(QStringLiteral("BNext"));
    BNext->SetCaption(QStringLiteral("Dalej"));
    BNext->setGeometry(216, 254, 97, 33);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(320, 254, 97, 33);
    // Unlike the password prompt, this dialog's "Anuluj" does not answer Esc: it closes only
    // when clicked (or by the close box).
    OpenDlg = new Vcl::TOpenDialog(this);
    // SBFileClick takes only the title from this component; the choice itself goes through the
    // dialog service.
    OpenDlg->SetName(QStringLiteral("OpenDlg"));

    connect(ECertificateFile, &QLineEdit::textChanged, this, [this] { ECertificateFileChange(); });
    connect(SBFile, &QToolButton::clicked, this, [this] { SBFileClick(); });
    connect(BNext, &QPushButton::clicked, this, [this] { BNextClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateButtons();
}

// Trimming affects only the returned value, and the field keeps its spaces: after SetReason(" x ")
// the getter gives "x".
QString TDigitalSignatureWnd::GetCertificateFile() { return Trim(ECertificateFile->text()); }
QString TDigitalSignatureWnd::GetReason() { return Trim(ESignatureReason->text()); }
QString TDigitalSignatureWnd::GetLocation() { return Trim(ESignatureLocation->text()); }
QString TDigitalSignatureWnd::GetContactInfo() { return Trim(ESignatureContact->text()); }
// Setting a different path emits textChanged, so the button follows without a call by the caller.
void TDigitalSignatureWnd::SetCertificateFile(const QString& value) { ECertificateFile->setText(value); }
void TDigitalSignatureWnd::SetReason(const QString& value) { ESignatureReason->setText(value); }
void TDigitalSignatureWnd::SetLocation(const QString& value) { ESignatureLocation->setText(value); }
void TDigitalSignatureWnd::SetContactInfo(const QString& value) { ESignatureContact->setText(value); }

void TDigitalSignatureWnd::UpdateButtons()
{
    // Uses the trimmed path, so a field holding only spaces keeps the button disabled. The text
    // alone is tested; the file is not opened here.
    BNext->setEnabled(!GetCertificateFile().isEmpty());
}

void TDigitalSignatureWnd::DoShow()
{
    // The fields are left alone, so the button is worked out from whatever text they still hold.
    UpdateButtons();
}

void TDigitalSignatureWnd::ECertificateFileChange()
{
    UpdateButtons();
}

void TDigitalSignatureWnd::SBFileClick()
{
    Vcl::TFileChoice choice;
    choice.Title = OpenDlg->Title();
    choice.Filter = QStringLiteral("Certyfikaty PKCS#12 (*.p12;*.pfx)|*.p12;*.pfx|Wszystkie pliki (*.*)|*.*");
    // The record goes in with the current path and comes back with the chosen one. When the
    // chooser returns false, the field stays as it was.
    choice.FileName = GetCertificateFile();
    if (!Vcl::DialogService().ChooseOpenFile(choice))
        return;
    ECertificateFile->setText(choice.FileName);
    // Choosing the path already shown emits no textChanged, so the button is not left to the
    // signal.
    UpdateButtons();
}

void TDigitalSignatureWnd::BNextClick()
{
    // The path is not tested again, because a disabled button emits no click.
    SetModalResult(Vcl::mrOk);
}

void TDigitalSignatureWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

// Handing out the same dialog on repeated calls is what lets entered values last from one showing
// to the next.
TDigitalSignatureWnd* DigitalSignatureWnd()
{
    return WindowMadeOnce<TDigitalSignatureWnd>();
}
