#pragma once
// The base of the receipts' kind frames: one navy drop-down list whose items stand for
// document kinds. Each frame names its items (from its language section) and the kind of each
// item; a kind the frame does not list leaves the choice as it is.
#include "platform/vcl/form.h"

#include <functional>
#include <vector>

namespace Vcl {
class TComboBox;
} // namespace Vcl

class TReceiptTypeComboFrame : public Vcl::TFrame {
    VCL_CLASS(TReceiptTypeComboFrame)
public:
    using TTypeChangeEvent = std::function<void(TReceiptTypeComboFrame* sender)>;

    // The items' texts come from the language section under the list's name; kinds[i] is the
    // kind of item i (0 for the "all kinds" item); the item first chosen, -1 for none.
    TReceiptTypeComboFrame(Vcl::TComponent* owner, QWidget* parent, const char* section, const char* listName,
                           std::vector<unsigned> kinds, int firstIndex);

    // The kind of the chosen item; 0 with no choice.
    virtual unsigned GetType();
    // Chooses the item of the kind; 0 clears the choice unless an item stands for it.
    virtual void SetType(unsigned kind);
    virtual void SetEnabled(bool enabled);

    // The user chose an item.
    void CBTypeSelect();
    void FrameEnter();

    Vcl::TComboBox* CBType;
    TTypeChangeEvent OnTypeChange;

private:
    std::vector<unsigned> FKinds;
};
