#pragma once
// The date field of qm's windows: an edit with a calendar button and an optional clear
// button on its right. The field is read-only (calendar and clear only) until its owner
// makes it editable; typed dates are read as the system reads a short date (TryStrToDate).
#include "foundation/datetime.h"
#include "platform/vcl/form.h"

#include <functional>

namespace Vcl {
class TEdit;
class TSpeedButton;
} // namespace Vcl

class TTDateFrame : public Vcl::TFrame {
    VCL_CLASS(TTDateFrame)
public:
    using TNotifyEvent = std::function<void(TTDateFrame* sender)>;

    explicit TTDateFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Shows the date (the empty date as an empty field) without notifying the owner.
    virtual void SetDate(TDateTime date);
    virtual void SetEditable(bool editable);
    virtual void UpdateLayout();
    virtual void SetClearVisible(bool visible);
    // The frame, the edit and both buttons together.
    virtual void SetEnabled(bool enabled);

    // 155 x 30 as designed, or more when the edit's font needs more; at least the room the edit
    // needs for its text beside two buttons. Given less height than the buttons' 28 pixels, the
    // frame cuts them at its lower edge, as it cuts any control reaching past it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TDateTime GetDate() const { return FDate; }
    bool GetEditable() const { return FEditable; }
    bool GetClearVisible() const { return FClearVisible; }

    // Fired after the user changed the value: by the calendar, or by typing (also a text
    // that is no date, which leaves the value as it was).
    TNotifyEvent OnChange;

    Vcl::TEdit* EDate;
    Vcl::TSpeedButton* BChange;
    Vcl::TSpeedButton* BClear;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The edit's designed height, or more when its font needs more.
    int EditHeight() const;
    void BChangeClick();
    void BClearClick();
    void EDateChange();

    TDateTime FDate;
    bool FEditable = false;
    bool FSettingText = false;
    bool FClearVisible = false;
};

// The date in the short date form of the regional settings; the empty date gives "".
QString DateToStr(TDateTime date);
