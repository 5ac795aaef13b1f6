#include "gui/framework/tdateframe.h"

#include "foundation/strutils.h"
#include "foundation/windows/calendarwnd.h"
#include "gui/framework/sharedcalendar.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>
#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

VCL_DEFINE_CLASS(TTDateFrame, Vcl::TFrame::StaticClass())

namespace {

TDateTime DateFrameNow()
{
    return QDateTimeToDateTime(Platform::CurrentDateTime());
}

constexpr int kDateFrameWidth = 155;
constexpr int kDateFrameHeight = 30;
constexpr int kDateEditHeight = 24;
constexpr int kDateButtonSide = 28;

} // namespace

QString DateToStr(TDateTime date)
{
    if (double(date) == 0.0)
        return QString();
    return DateTimeToQDate(date).toString(Platform::Regional().ShortDateFormat);
}

TTDateFrame::TTDateFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent), FDate(DateFrameNow())
{
    resize(kDateFrameWidth, kDateFrameHeight);
    setFocusPolicy(Qt::TabFocus);
    // Layouts give the frame its height and let it take the width of its column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    EDate = new Vcl::TEdit(this);
    EDate->SetName(QStringLiteral("EDate"));
    EDate->setGeometry(0, 0, 99, EditHeight());
    EDate->setReadOnly(true);
    BChange = new Vcl::TSpeedButton(this);
    BChange->SetName(QStringLiteral("BChange"));
    BChange->setGeometry(98, 0, kDateButtonSide, kDateButtonSide);
    BChange->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BClear = new Vcl::TSpeedButton(this);
    BClear->SetName(QStringLiteral("BClear"));
    BClear->setGeometry(127, 0, kDateButtonSide, kDateButtonSide);
    BClear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    setFocusProxy(EDate);

    connect(EDate, &QLineEdit::textChanged, this, [this] { EDateChange(); });
    connect(BChange, &QToolButton::clicked, this, [this] { BChangeClick(); });
    connect(BClear, &QToolButton::clicked, this, [this] { BClearClick(); });
    UpdateLayout();
}

void TTDateFrame::SetDate(TDateTime date)
{
    {
        // Cleared again on every way out, exceptions included.
        const QScopedValueRollback<bool> settingText(FSettingText, true);
        FDate = date;
        EDate->setText(DateToStr(date));
    }
    UpdateLayout();
}

void TTDateFrame::SetEditable(bool editable)
{
    if (editable == FEditable)
        return;
    FEditable = editable;
    UpdateLayout();
}

void TTDateFrame::SetClearVisible(bool visible)
{
    FClearVisible = visible;
    updateGeometry();
    UpdateLayout();
}

int TTDateFrame::EditHeight() const
{
    return std::max(kDateEditHeight, EDate->sizeHint().height());
}

QSize TTDateFrame::sizeHint() const
{
    return {kDateFrameWidth, std::max(kDateFrameHeight, EditHeight())};
}

QSize TTDateFrame::minimumSizeHint() const
{
    // A whole date in the edit (its frame and margins around the text) beside the buttons.
    const int buttons = FClearVisible ? 2 : 1;
    const int edit = EDate->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 12;
    return {edit + buttons * kDateButtonSide + 1, EDate->minimumSizeHint().height()};
}

void TTDateFrame::UpdateLayout()
{
    // Only places and widths: the buttons keep their 28 pixels and the edit its height in a
    // frame of any height, held at the top, so a frame lower than they are cuts them at its
    // edge.
    BClear->setVisible(FClearVisible);
    if (FClearVisible) {
        BClear->move(width() - BClear->width(), BClear->y());
        BChange->move(BClear->x() - BChange->width(), BChange->y());
    } else {
        BChange->move(width() - BChange->width(), BChange->y());
    }
    EDate->resize(BChange->x() - 1, EDate->height());
    EDate->setReadOnly(!FEditable);
    QPalette palette = EDate->palette();
    palette.setColor(QPalette::Base, FEditable ? QColor(Qt::white) : palette.color(QPalette::Button));
    EDate->setPalette(palette);
}

void TTDateFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    EDate->setEnabled(enabled);
    BChange->setEnabled(enabled);
    BClear->setEnabled(enabled);
}

void TTDateFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    UpdateLayout();
}

void TTDateFrame::changeEvent(QEvent* event)
{
    Vcl::TFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The edit is as high as its font needs, as an edit sizing itself to its font is.
        EDate->resize(EDate->width(), EditHeight());
        updateGeometry();
        UpdateLayout();
    }
}

void TTDateFrame::BClearClick()
{
    SetDate(TDateTime());
}

void TTDateFrame::BChangeClick()
{
    const QScopedValueRollback<bool> settingText(FSettingText, true);
    TDateTime date = double(FDate) == 0.0 ? DateFrameNow() : FDate;
    if (CalendarWnd()->PickDateToEditField(date, EDate)) {
        FDate = date;
        if (OnChange)
            OnChange(this);
    }
}

void TTDateFrame::EDateChange()
{
    if (!FEditable || FSettingText)
        return;
    // Read as the system reads a short date; a text that is no date keeps the value it had and
    // shows nothing, and the owner hears of the typing all the same.
    TryStrToDate(Trim(EDate->text()), FDate);
    if (OnChange)
        OnChange(this);
}
