// The panels, pictures, check boxes, memos, bars, calendars and page views of the layer.
#include "platform/os/regionalsettings.h"
#include "platform/os/resources.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/framefocus.h"
#include "platform/vcl/image.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/paintbox.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/progressbar.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/webbrowser.h"

#include <QFile>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace Vcl {
namespace {

QWidget* PanelParentFor(TComponent* owner, QWidget* parent)
{
    return parent ? parent : WidgetOf(owner);
}

const TClass* PanelCustomControl()
{
    return NamedClass("TCustomControl", TWinControl::StaticClass());
}

} // namespace

VCL_DEFINE_CLASS(TPanel, NamedClass("TCustomPanel", PanelCustomControl()))
VCL_DEFINE_CLASS(TBevel, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TPaintBox, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TImage, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TCheckBox,
                 NamedClass("TCustomCheckBox", NamedClass("TButtonControl", TWinControl::StaticClass())))
VCL_DEFINE_CLASS(TMemo, NamedClass("TCustomMemo", NamedClass("TCustomEdit", TWinControl::StaticClass())))
VCL_DEFINE_CLASS(TProgressBar, TWinControl::StaticClass())
VCL_DEFINE_CLASS(TMonthCalendar, NamedClass("TCommonCalendar", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TWebBrowser, NamedClass("TOleControl", TWinControl::StaticClass()))

TPanel::TPanel(TComponent* owner, QWidget* parent) : QFrame(PanelParentFor(owner, parent)), TWinControl(owner)
{
    SetBevelOuter(bvRaised);
}

void TPanel::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QFrame::keyPressEvent(event);
}

void TPanel::SetCaption(const QString& caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    update();
}

void TPanel::SetAlignment(Qt::Alignment alignment)
{
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    update();
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    switch (bevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    PlaceBevel();
}

void TPanel::SetBevelEdges(int edges)
{
    FBevelEdges = edges & beAll;
    PlaceBevel();
    update();
}

void TPanel::PlaceBevel()
{
    // The frame is drawn round the inside widened by its width: a margin of 0 on an edge puts
    // that edge's line one frame width outside the panel, where nothing of it shows.
    const int width = frameWidth();
    auto margin = [this, width](TBevelEdge edge) { return FBevelEdges & edge ? width : 0; };
    setContentsMargins(margin(beLeft), margin(beTop), margin(beRight), margin(beBottom));
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (FCaption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(FAlignment | Qt::AlignVCenter), FCaption);
}

TBevel::TBevel(TComponent* owner, QWidget* parent) : QFrame(PanelParentFor(owner, parent)), TGraphicControl(owner)
{
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
    setFixedHeight(2);
}

TImage::TImage(TComponent* owner, QWidget* parent) : QLabel(PanelParentFor(owner, parent)), TGraphicControl(owner) {}

QPixmap ResourcePicture(const Platform::ResourceModule* module, const QString& name)
{
    QPixmap picture;
    picture.loadFromData(Platform::RcData(module, name));
    return picture;
}

void TImage::SetPicture(const QPixmap& picture)
{
    setPixmap(picture);
    if (FAutoSize && !picture.isNull())
        resize(picture.size());
}

TCheckBox::TCheckBox(TComponent* owner, QWidget* parent) : QCheckBox(PanelParentFor(owner, parent)), TWinControl(owner)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void TCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QCheckBox::keyPressEvent(event);
}

void TCheckBox::SetChecked(bool value)
{
    if (value == isChecked())
        return;
    setChecked(value);
    if (OnClick)
        OnClick(this);
}

TMemo::TMemo(TComponent* owner, QWidget* parent) : QPlainTextEdit(PanelParentFor(owner, parent)), TWinControl(owner)
{
    // A memo takes no tab characters: Tab moves on to the next control, as in every other field.
    setTabChangesFocus(true);
}

void TMemo::SetWordWrap(bool wrap)
{
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

namespace {

// Every form of line break, and the toolkit's own paragraph and line separators, as one LF.
QString MemoBreaksAsLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text)
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

} // namespace

QString TMemo::Text() const
{
    return MemoBreaksAsLf(toPlainText()).replace(u'\n', QLatin1String("\r\n"));
}

void TMemo::SetText(const QString& text)
{
    const QString lines = MemoBreaksAsLf(text);
    if (lines != MemoBreaksAsLf(toPlainText()))
        QPlainTextEdit::setPlainText(lines);
}

QStringList TMemo::Lines() const
{
    const QString text = MemoBreaksAsLf(toPlainText());
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TMemo::SetLines(const QStringList& lines)
{
    SetText(lines.join(QLatin1String("\r\n")));
}

void TMemo::AddLine(const QString& line)
{
    const QString text = MemoBreaksAsLf(toPlainText());
    const QString added = MemoBreaksAsLf(line);
    // Through a cursor, so the addition is one step the user can undo.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (text.isEmpty() || text.endsWith(u'\n'))
        cursor.insertText(added + u'\n');
    else
        cursor.insertText(u'\n' + added);
}

namespace {

// The length of a text as the memo's text, each line break the two characters CR LF.
qsizetype MemoLength(const QString& text)
{
    const QString lines = MemoBreaksAsLf(text);
    return lines.size() + lines.count(u'\n');
}

} // namespace

void TMemo::SetMaxLength(int length)
{
    FMaxLength = length > 0 ? length : 0;
}

QString TMemo::FittingPart(const QString& inserted) const
{
    const QString text = MemoBreaksAsLf(inserted);
    qsizetype room = FMaxLength - (MemoLength(toPlainText()) - MemoLength(textCursor().selectedText()));
    qsizetype kept = 0;
    while (kept < text.size()) {
        // A character beyond the basic plane is two, and so is a line break.
        const qsizetype units = text.at(kept).isHighSurrogate() && kept + 1 < text.size() ? 2 : 1;
        const qsizetype length = text.at(kept) == u'\n' ? 2 : units;
        if (length > room)
            break;
        room -= length;
        kept += units;
    }
    return text.left(kept);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    // The classic memo takes every key for itself, Esc included: Esc in a memo does nothing,
    // where the toolkit would hand it on to the window, whose cancel button would close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Without WantReturns the memo drops the Enter character and the window has the key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !FWantReturns && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (FMaxLength > 0 && !isReadOnly()) {
        QString typed;
        if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
            typed = QStringLiteral("\n");
        else if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
                 (event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) != Qt::ControlModifier)
            typed = event->text(); // Ctrl with a letter is a command (select all, undo), not typing
        // A keystroke that does not fit does nothing at all.
        if (!typed.isEmpty() && FittingPart(typed).size() < MemoBreaksAsLf(typed).size()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = MemoBreaksAsLf(event->commitString());
    if (FMaxLength == 0 || isReadOnly() || committed.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString fitted = FittingPart(committed);
    if (fitted == committed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(fitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

// Pasting and dropping both come in here.
void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (FMaxLength == 0 || isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitted;
    fitted.setText(FittingPart(source->text()));
    QPlainTextEdit::insertFromMimeData(&fitted);
}

TProgressBar::TProgressBar(TComponent* owner, QWidget* parent)
    : QProgressBar(PanelParentFor(owner, parent)), TWinControl(owner)
{
    setRange(0, 100);
    setValue(0);
}

void TProgressBar::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QProgressBar::keyPressEvent(event);
}

TMonthCalendar::TMonthCalendar(TComponent* owner, QWidget* parent)
    : QCalendarWidget(PanelParentFor(owner, parent)), TWinControl(owner)
{
    // Month and day names and the first day of the week as the regional settings have them.
    setLocale(Platform::RegionalLocale());
}

TWebBrowser::TWebBrowser(TComponent* owner, QWidget* parent)
    : QTextBrowser(PanelParentFor(owner, parent)), TWinControl(owner)
{
    // Links are never followed by the view on its own: FollowLink asks the window first.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
}

void TWebBrowser::Navigate(const QString& url)
{
    FLocation = url;
    const QUrl target(url);
    if (target.isLocalFile()) {
        QFile page(target.toLocalFile());
        if (!page.open(QIODevice::ReadOnly)) {
            // As a browser does, a page that cannot be read gives way to an error page that
            // names it and the system's reason, never to the page shown before.
            setSource(QUrl());
            setHtml(QStringLiteral("<html><body><h3>%1</h3><p>%2</p></body></html>")
                        .arg(target.toString().toHtmlEscaped(), page.errorString().toHtmlEscaped()));
            return;
        }
        // The page's pictures and style sheets are looked up beside it.
        const QUrl pageUrl = target.adjusted(QUrl::RemoveFragment);
        document()->setMetaInformation(QTextDocument::DocumentUrl, pageUrl.toString());
        // As a browser does, navigating reads the page anew even at the address shown now
        // (a page rewritten in place shows its new content).
        if (pageUrl == source())
            reload();
        else
            setSource(pageUrl, QTextDocument::HtmlResource);
        if (!target.fragment().isEmpty())
            scrollToAnchor(target.fragment());
    } else {
        clear();
    }
}

void TWebBrowser::FollowLink(const QUrl& url)
{
    const QUrl target = url.isRelative() ? QUrl(FLocation).resolved(url) : url;
    const QString address = target.toString();
    if (FBeforeNavigate && FBeforeNavigate(address))
        return;
    Navigate(address);
}

TPaintBox::TPaintBox(TComponent* owner, QWidget* parent) : QWidget(PanelParentFor(owner, parent)), TGraphicControl(owner) {}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(this, painter);
}

VCL_DEFINE_CLASS(TRadioButton, NamedClass("TButtonControl", TWinControl::StaticClass()))

TRadioButton::TRadioButton(TComponent* owner, QWidget* parent)
    : QRadioButton(ParentFor(owner, parent)), TWinControl(owner)
{
    // A radio button is a tab stop exactly while it is chosen, so Tab comes into a group at
    // its chosen button, also before the group has had the focus; the toolkit would stop at
    // the first button of the group until one of them had been focused.
    FollowCheckWithTabStop();
    connect(this, &QAbstractButton::toggled, this, [this] { FollowCheckWithTabStop(); });
}

void TRadioButton::FollowCheckWithTabStop()
{
    const int policy = focusPolicy();
    setFocusPolicy(Qt::FocusPolicy(isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void TRadioButton::focusInEvent(QFocusEvent* event)
{
    // The toolkit makes a focused radio button its group's tab stop, chosen or not; the
    // stops follow the choice again, so a button the focus merely passed keeps none.
    QRadioButton::focusInEvent(event);
    if (QWidget* parent = parentWidget())
        for (QRadioButton* sibling : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (auto* button = dynamic_cast<TRadioButton*>(sibling))
                button->FollowCheckWithTabStop();
}

void TRadioButton::SetChecked(bool value)
{
    if (value) {
        setChecked(true);
        return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The buttons of the same parent in tab order, starting after this one.
    const QList<QWidget*> group = ParentsControlsAfter(this, [this](QWidget* next) {
        return dynamic_cast<TRadioButton*>(next) && next->isVisibleTo(parentWidget()) && next->isEnabled();
    });
    if (group.isEmpty()) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    auto* target = static_cast<TRadioButton*>(back ? group.last() : group.first());
    target->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (!target->isChecked())
        target->click();
    event->accept();
}

void TRadioButton::keyReleaseEvent(QKeyEvent* event)
{
    const bool chosen = isChecked() && isDown();
    if (chosen && event->key() == Qt::Key_Space && !event->isAutoRepeat())
        setDown(false);
    QRadioButton::keyReleaseEvent(event);
    if (chosen)
        event->accept();
}

void TRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool chosen = isChecked() && isDown() && event->button() == Qt::LeftButton;
    if (chosen)
        setDown(false);
    QRadioButton::mouseReleaseEvent(event);
    if (chosen)
        event->accept();
}

VCL_DEFINE_CLASS(TScrollBox, NamedClass("TScrollingWinControl", TWinControl::StaticClass()))

TScrollBox::TScrollBox(TComponent* owner, QWidget* parent)
    : QScrollArea(ParentFor(owner, parent)), TWinControl(owner), FContent(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    // A scroll box is no tab stop: Tab passes over it to its controls, and a click on its empty
    // area leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(FContent);
    verticalScrollBar()->setTracking(true);
    FToolkitStep = verticalScrollBar()->singleStep();
    FToolkitHorzStep = horizontalScrollBar()->singleStep();
    // The bar's page follows the view, so its step is worked out again whenever it changes.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { UpdateVertStep(); });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { UpdateHorzStep(); });
    SetAutoScroll(true);
}

void TScrollBox::SetVertScrollSmooth(bool smooth)
{
    FVertSmooth = smooth;
    UpdateVertStep();
}

void TScrollBox::UpdateVertStep()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(FVertSmooth ? std::max(1, viewport()->height() / 10) : FToolkitStep);
}

void TScrollBox::SetHorzScrollSmooth(bool smooth)
{
    FHorzSmooth = smooth;
    UpdateHorzStep();
}

void TScrollBox::UpdateHorzStep()
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setSingleStep(FHorzSmooth ? std::max(1, viewport()->width() / 10) : FToolkitHorzStep);
}

void TScrollBox::UpdateContentSize()
{
    if (widgetResizable())
        return;
    QRect bounds;
    for (QWidget* child : FContent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bounds |= child->geometry();
    const QSize view = maximumViewportSize();
    FContent->resize(std::max(bounds.right() + 1, 0), std::max(bounds.bottom() + 1, view.height()));
}

void TScrollBox::SetAutoScroll(bool value)
{
    setVerticalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int TScrollBox::VerticalScrollBarWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TScrollBox::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QScrollArea::keyPressEvent(event);
}

void TScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    UpdateContentSize();
    UpdateVertStep();
    UpdateHorzStep();
}

} // namespace Vcl
