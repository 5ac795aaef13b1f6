#pragma once
// The remarks dialog: a remark text with the stored remark texts of one kind, through a
// dictionary memo frame. OK keeps what the user added or deleted among the stored texts
// until the caller's SaveChanges; Cancel undoes it.
#include "foundation/windows/baseform.h"

#include <cstdint>

namespace Vcl {
class TButton;
class TLabel;
} // namespace Vcl
class TDictionaryMemoFrame;

class TRemarksWnd : public TBaseForm {
    VCL_CLASS(TRemarksWnd)
public:
    explicit TRemarksWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void SetText(const QString& text);
    virtual QString GetText();
    // A number kept for the caller in the frame.
    virtual void SetTag(int tag);
    virtual int GetTag();
    // Which stored texts the frame lists and stores.
    virtual void SetKind(uint32_t kind);
    virtual uint32_t GetKind();
    virtual void SaveChanges();
    virtual void Load();

    TDictionaryMemoFrame* DictFrame;
    Vcl::TButton* BCancel;
    Vcl::TButton* BOK;
    Vcl::TLabel* LSaved;

protected:
    void DoShow() override;
    void BOKClick();
    void BCancelClick();
};

// The program's one remarks dialog, owned by the application object, made on first use.
TRemarksWnd* RemarksWnd();
