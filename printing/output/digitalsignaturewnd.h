#pragma once
// The dialog that takes the certificate file and the reason, place and contact data of a PDF
// signature. Its fields keep what the user entered between showings.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TOpenDialog;
class TSpeedButton;
} // namespace Vcl

class TDigitalSignatureWnd : public TBaseForm {
    VCL_CLASS(TDigitalSignatureWnd)
public:
    explicit TDigitalSignatureWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Each getter gives its field's text trimmed.
    virtual QString GetCertificateFile();
    virtual QString GetReason();
    virtual QString GetLocation();
    virtual QString GetContactInfo();
    virtual void SetCertificateFile(const QString& value);
    virtual void SetReason(const QString& value);
    virtual void SetLocation(const QString& value);
    virtual void SetContactInfo(const QString& value);
    // "Dalej" only with a certificate file named.
    virtual void UpdateButtons();

    Vcl::TGroupBox* GBCertificateFile;
    Vcl::TEdit* ECertificateFile;
    Vcl::TSpeedButton* SBFile;
    Vcl::TGroupBox* GBSignatureOptions;
    Vcl::TLabel* LSignatureReason;
    Vcl::TEdit* ESignatureReason;
    Vcl::TLabel* LSignatureLocation;
    Vcl::TEdit* ESignatureLocation;
    Vcl::TLabel* LSignatureContact;
    Vcl::TEdit* ESignatureContact;
    Vcl::TButton* BNext;
    Vcl::TButton* BCancel;
    Vcl::TOpenDialog* OpenDlg;

    void ECertificateFileChange();
    void SBFileClick();
    void BNextClick();
    void BCancelClick();

protected:
    void DoShow() override;
};

// The program's one signature dialog, owned by the application object.
TDigitalSignatureWnd* DigitalSignatureWnd();
