#pragma once
// The editor of a list's date cells: the date as text with a button that opens the shared
// calendar.
#include "foundation/datetime.h"
#include "platform/vcl/form.h"

#include <QColor>

#include <functional>

namespace Vcl {
class TPanel;
class TSpeedButton;
} // namespace Vcl

// The text panel of both date frames: borderless, Arial 8 in navy.
Vcl::TPanel* SmartListDatePanel(Vcl::TFrame* frame);
// The panel's text placed after a column's alignment (taLeftJustify, taRightJustify, taCenter).
void SmartListDatePanelAlignment(Vcl::TPanel* panel, int alignment);
// A frame's own background: the colour of the cell it edits.
void SmartListDateFrameBackground(Vcl::TFrame* frame, const QColor& color);

using TOnDateChange = std::function<void(void* sender, TDateTime date)>;

class TSmartListDateFrame : public Vcl::TFrame {
    VCL_CLASS(TSmartListDateFrame)
public:
    explicit TSmartListDateFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime date);
    bool Continuous() const { return FContinuous; }
    void SetContinuous(bool value);
    int Alignment() const { return FAlignment; }
    void SetAlignment(int alignment); // taLeftJustify, taRightJustify, taCenter
    void Enable(bool flag);
    QString FormatDate(TDateTime date) const;
    void SBDateOfSaleClick();
    void SBContinuousClick();

    TOnDateChange OnDateChange;
    Vcl::TPanel* DatePanel;
    Vcl::TSpeedButton* SBDateOfSale;
    Vcl::TSpeedButton* SBContinuous;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceControls();
    TDateTime FDate;
    bool FContinuous = false;
    int FAlignment = 0;
};
