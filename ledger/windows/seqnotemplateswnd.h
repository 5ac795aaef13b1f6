#pragma once
// The templates of automatic document numbering, one per document kind: prefix, suffix and
// the least number of counter digits, with the number the next document of the kind dated
// today would get. The window edits a working copy of the templates; "Anuluj" returns every
// template to its state when the window was shown, while the close box leaves the edits in the
// copy. Esc does nothing here.
#include "foundation/windows/baseform.h"

#include <memory>

class QLineEdit;
class TSeqNoTemplate;
class TSeqNoTemplates;

namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TUpDown;
} // namespace Vcl

class TSeqNoTemplatesWnd : public TBaseForm {
    VCL_CLASS(TSeqNoTemplatesWnd)
public:
    explicit TSeqNoTemplatesWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TSeqNoTemplatesWnd() override;


    virtual void Backup();
    virtual void Restore();
    virtual void ShowTemplate();
    virtual void StoreTemplate();
    virtual void UpdateExample();
    virtual void AttachTemplates();
    virtual void UpdatePaddingControls();
    virtual void SetTemplates(const TSeqNoTemplates& templates);
    virtual void GetTemplates(TSeqNoTemplates& templates) const;

    Vcl::TGroupBox* GBDocumentType;
    Vcl::TComboBox* CBDocumentType;
    Vcl::TGroupBox* GBTemplate;
    Vcl::TLabel* LPrefix;
    Vcl::TEdit* EPrefix;
    Vcl::TLabel* LSuffix;
    Vcl::TEdit* ESuffix;
    Vcl::TLabel* LFixedRemark;
    Vcl::TCheckBox* CBLPadding;
    Vcl::TLabel* LLPadding;
    Vcl::TEdit* ELPadding;
    Vcl::TUpDown* UDLPadding;
    Vcl::TGroupBox* GBExample;
    Vcl::TEdit* EExample;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void BOKClick();
    void BCancelClick();
    void CBDocumentTypeSelect();
    void EPrefixChange();
    void CBLPaddingClick();
    void UDLPaddingChangingEx(bool& allow, int newValue);

private:
    TSeqNoTemplate* SelectedTemplate() const;

    std::unique_ptr<TSeqNoTemplates> FTemplates;
    std::unique_ptr<TSeqNoTemplates> FBackup;
    bool FUpdating = false;
};

// The program's one templates window, made on first use.
TSeqNoTemplatesWnd* SeqNoTemplatesWnd();
