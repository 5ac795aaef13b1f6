#pragma once
// A drop-down list of the permitted values of an XSD simple value, showing codes, captions
// or both, with an optional leading default entry. OnChange fires only when the user picks
// an entry, never while the list is filled or a value is selected by code.
#include "foundation/multivar.h"
#include "platform/vcl/form.h"

#include <functional>

namespace Vcl {
class TComboBox;
}
class TXsdEnumerationSource;

class TXsdEnumarationComboFrame : public Vcl::TFrame {
    VCL_CLASS(TXsdEnumarationComboFrame)
public:
    using TNotifyEvent = std::function<void(TXsdEnumarationComboFrame* sender)>;

    explicit TXsdEnumarationComboFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The first entry whose value equals the argument; none: the default entry when there is
    // one, else nothing. An empty value equals nothing.
    virtual void SetValue(const TMultiVar& value);
    // The selected entry's value; an empty text (a text value) for no entry or the default.
    virtual TMultiVar GetValue();
    virtual int GetItemCount();
    virtual void UpdateEnabled();
    virtual void SetSorted(bool sorted);
    virtual bool GetSorted();
    virtual int GetDropDownCount();
    virtual void SetDropDownCount(int count);
    virtual void SetDefaultText(const QString& text);
    // Lists the entries of XsdValue, which must be set.
    virtual void FillItems();
    virtual void SetEnabled(bool enabled);

    Vcl::TComboBox* CBDictionary;
    // The listed value; not owned, and with its entries it must outlive the list's entries.
    TXsdEnumerationSource* XsdValue = nullptr;
    TNotifyEvent OnChange;
    bool ShowDescription = false;
    bool ShowCode = true;
    bool ShowDefaultEntry = false;

protected:
    void FrameEnter();
    void resizeEvent(QResizeEvent* event) override;
    void CBDictionarySelect();
    // The enumeration index of an entry; -1 for the default entry or none.
    int EntryIndex(int comboIndex) const;

    bool FFilling = false;
    QString FDefaultText;
};
