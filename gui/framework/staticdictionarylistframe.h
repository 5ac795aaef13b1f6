#pragma once
// A drop-down list of fixed options (id, text) that a derived frame supplies in code, with an
// optional leading default entry. OnChange fires only when the user picks an entry.
//
// A derived frame's options must be present as soon as it exists, and a base constructor
// does not reach the derived LoadOptions: make the frames with Create, which constructs the
// frame and then loads its options (Reload(true)).
#include "datacore/commoncontainer.h"
#include "platform/vcl/form.h"

#include <functional>
#include <utility>

namespace Vcl {
class TComboBox;
}

class TStaticDictionaryListFrame : public Vcl::TFrame {
    VCL_CLASS(TStaticDictionaryListFrame)
public:
    using TNotifyEvent = std::function<void(TStaticDictionaryListFrame* sender)>;

    struct TOption {
        int Id = 0;
        QString Text;
    };

    template <class TFrameClass, class... TArgs>
    static TFrameClass* Create(TArgs&&... args)
    {
        auto* frame = new TFrameClass(std::forward<TArgs>(args)...);
        frame->Reload(true);
        return frame;
    }

    // 0 when nothing or the default entry is selected.
    virtual int GetSelectedId();
    // The first entry of the id; none: the default entry when there is one, else nothing.
    virtual void SelectId(int id);
    virtual void LoadOptions() = 0;
    virtual void AddOption(int id, const QString& text);
    virtual void SetDefaultText(const QString& text);
    // Builds the entries anew; with keepSelection the same position is selected again (which
    // may now be another option), otherwise nothing is selected.
    virtual void Reload(bool keepSelection);
    virtual void SetEnabled(bool enabled);

    bool GetSorted() const;
    void SetSorted(bool sorted);
    int GetDropDownCount() const;
    void SetDropDownCount(int count);

    Vcl::TComboBox* CBDictionary;
    TNotifyEvent OnChange;
    bool ShowDefaultEntry = false;

    // Laid out, the frame keeps its design size (180 x 40: the list at its top and room below
    // it), higher only when a larger font makes the list itself higher; the list takes the
    // frame's width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit TStaticDictionaryListFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    void FrameEnter();
    void resizeEvent(QResizeEvent* event) override;
    void CBDictionarySelect();

    CommonContainer<TOption> FOptions;
    QString FDefaultText;
    bool FReloading = false;
};
