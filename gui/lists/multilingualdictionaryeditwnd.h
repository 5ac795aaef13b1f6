#pragma once
// The dialog that edits the texts of one dictionary object in several languages: its default
// text (property 0) and one text per language registered with the public dictionaries (the
// property before the language's column position). Texts reach the object only in
// StoreObject, so Cancel leaves it as it was. The window has no language texts of its own:
// its captions are those of its design.
#include "foundation/windows/baseform.h"

#include <memory>

class TBasicDataObject;
class TBasicObjectList;
class TMultiLingualDictionaryEditFrame;

namespace Vcl {
class TButton;
} // namespace Vcl

class TMultiLingualDictionaryEditWnd : public TBaseForm {
    VCL_CLASS(TMultiLingualDictionaryEditWnd)
public:
    explicit TMultiLingualDictionaryEditWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TMultiLingualDictionaryEditWnd() override;

    // One row for the default text, then one per registered language, from EditedObject.
    virtual void LoadObject();
    // The rows' texts into EditedObject.
    virtual void StoreObject();

    TMultiLingualDictionaryEditFrame* MultiLingualDictionaryEditFrame;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
    // The dictionary object whose texts are edited; not owned.
    TBasicDataObject* EditedObject = nullptr;

protected:
    void DoActivate() override;
    void BOKClick();
    void BCancelClick();
    std::unique_ptr<TBasicObjectList> FRows;
};

// The program's one multilingual dictionary editor, owned by the application object, made on
// first use.
TMultiLingualDictionaryEditWnd* MultiLingualDictionaryEditWnd();
