#pragma once
// The number field of the receipt editors. It shows a stored document's own number, or
// proposes one by the numbering mode of the settings: nothing (0), the last number used for
// the kind as a grey hint (1), or the next number of the kind's template (2). What the user
// types turns navy.
#include "platform/vcl/form.h"

#include <QString>

class TBasicDataObject;

namespace Vcl {
class TEdit;
} // namespace Vcl

class TSeqNoFrame : public Vcl::TFrame {
    VCL_CLASS(TSeqNoFrame)
public:
    explicit TSeqNoFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The field's text, trimmed.
    virtual QString GetSeqNo();
    // The document is a receipt; a kind filter of 0 or of the document's kind shows a stored
    // document's own number, any other filter proposes one for its present kind.
    virtual void LoadSeqNo(TBasicDataObject* document, unsigned kindFilter);

    void ESerialNoChange();
    void FrameEnter();

    Vcl::TEdit* ESerialNo;

private:
    void ShowNumber(const QString& number, bool hint);
    // Grey for a hint, navy for a number.
    void ColourNumber(bool hint);

    bool FUpdating = false;
};
