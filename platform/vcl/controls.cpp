#include "platform/os/localecompare.h"
#include "platform/vcl/activewindow.h"
#include "platform/vcl/application.h"
#include "platform/vcl/classicfonts.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/form.h"
#include "platform/vcl/framefocus.h"
#include "platform/vcl/listgrid.h"
#include "platform/vcl/listheader.h"
#include "platform/vcl/listmoves.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/overstayontop.h"
#include "platform/vcl/programstyle.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/shellloadhooks.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/taskwindows.h"
#include "platform/vcl/virtualkeys.h"
#include "platform/vcl/windowframe.h"
#include "platform/vcl/windowshown.h"

#include "platform/vcl/dialogservice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QTimerEvent>
#include <QValidator>
#include <QWindow>

#include <algorithm>

namespace Vcl {
namespace {

// Intermediate classes of the class library that have no C++ class here.
const TClass* Named(const char* name, const TClass* parent)
{
    return NamedClass(name, parent);
}

const TClass* ScrollingWinControl()
{
    return Named("TScrollingWinControl", TWinControl::StaticClass());
}

const TClass* CustomControl()
{
    return Named("TCustomControl", TWinControl::StaticClass());
}

const TClass* CustomListControl()
{
    return Named("TCustomListControl", TWinControl::StaticClass());
}

} // namespace

ShellLoadHooks::~ShellLoadHooks() = default;

VCL_DEFINE_CLASS(TControl, TComponent::StaticClass())
VCL_DEFINE_CLASS(TWinControl, TControl::StaticClass())
VCL_DEFINE_CLASS(TGraphicControl, TControl::StaticClass())
VCL_DEFINE_CLASS(TForm, Named("TCustomForm", ScrollingWinControl()))
VCL_DEFINE_CLASS(TFrame, Named("TCustomFrame", ScrollingWinControl()))
VCL_DEFINE_CLASS(TLabel, Named("TCustomLabel", TGraphicControl::StaticClass()))
VCL_DEFINE_CLASS(TButton, Named("TButtonControl", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TGroupBox, Named("TCustomGroupBox", CustomControl()))
VCL_DEFINE_CLASS(TSpeedButton, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TToolButton, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TEdit, Named("TCustomEdit", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TComboBox, Named("TCustomComboBox", CustomListControl()))
VCL_DEFINE_CLASS(TListView, Named("TCustomListView", Named("TCustomMultiSelectListControl", CustomListControl())))
VCL_DEFINE_CLASS(TPageControl, Named("TCustomTabControl", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TTabSheet, TWinControl::StaticClass())
VCL_DEFINE_CLASS(TMenuItem, TComponent::StaticClass())
VCL_DEFINE_CLASS(TMenu, TComponent::StaticClass())
VCL_DEFINE_CLASS(TPopupMenu, TMenu::StaticClass())
VCL_DEFINE_CLASS(TMainMenu, TMenu::StaticClass())
VCL_DEFINE_CLASS(TOpenDialog, Named("TCommonDialog", TComponent::StaticClass()))
VCL_DEFINE_CLASS(TSaveDialog, TOpenDialog::StaticClass())

QWidget* WidgetOf(TComponent* component)
{
    auto* control = dynamic_cast<TControl*>(component);
    return control ? control->Widget() : nullptr;
}

namespace {

QWidget* ParentFor(TComponent* owner, QWidget* parent)
{
    return parent ? parent : WidgetOf(owner);
}

} // namespace

namespace {

bool LayoutHolds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && LayoutHolds(item->layout(), widget)))
            return true;
    }
    return false;
}

bool PlacedByLayout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return !parent || (parent->layout() && LayoutHolds(parent->layout(), widget));
}

// The control's rectangle grown to the size its text needs, never shrunk; it grows to the right
// and down unless its text is aligned to the right (it grows to the left) or centred.
QRect GrownTo(const QRect& place, QSize need, Qt::Alignment alignment)
{
    QRect grown = place;
    if (need.width() > place.width()) {
        const int more = need.width() - place.width();
        if (alignment & Qt::AlignRight)
            grown.setLeft(place.left() - more);
        else if (alignment & Qt::AlignHCenter)
            grown.adjust(-more / 2, 0, more - more / 2, 0);
        else
            grown.setWidth(need.width());
    }
    if (need.height() > place.height()) {
        const int more = need.height() - place.height();
        if (alignment & Qt::AlignVCenter)
            grown.adjust(0, -more / 2, 0, more - more / 2);
        else
            grown.setHeight(need.height());
    }
    return grown;
}

} // namespace

QString TControl::Hint()
{
    return Widget()->toolTip();
}

void TControl::SetHint(const QString& hint)
{
    Widget()->setToolTip(hint);
}

bool TControl::Enabled()
{
    return !Widget()->testAttribute(Qt::WA_ForceDisabled);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner)
{
    WatchFocus();
}

void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

bool TWinControl::DoKeyPress(const QKeyEvent* event)
{
    if (!OnKeyPress)
        return true;
    QChar key = KeyCharacter(event);
    if (key.isNull())
        return true;
    OnKeyPress(this, key);
    return !key.isNull();
}

QString TWinControl::WindowText()
{
    return Widget()->windowTitle();
}

void TWinControl::SetWindowText(const QString& text)
{
    Widget()->setWindowTitle(text);
}

namespace {

void CollectControls(const QWidget* parent, QList<TControl*>& controls)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (auto* control = dynamic_cast<TControl*>(widget))
            controls << control;
        else
            CollectControls(widget, controls);
    }
}

} // namespace

QList<TControl*> TWinControl::Controls()
{
    QList<TControl*> controls;
    CollectControls(Widget(), controls);
    return controls;
}

TForm::TForm(TComponent* owner, QWidget* parent) : QWidget(parent), TWinControl(owner)
{
    FNameFromClass = true;
    UseProgramStyle();
    // A form paints its own colour, the button face unless its code gives it another, also
    // where it is placed inside another control: the toolkit would leave such a widget
    // unpainted, showing its parent's colour, and hand it the parent's colour as its own.
    QPalette colours;
    const QPalette system = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setBrush(group, QPalette::Window, system.brush(group, QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    // The platform's forms write in their own font unless their design names another; the
    // toolkit's windows would take the desktop's.
    setFont(DefaultFormFont());
    new TWindowStateWatch(*this, [this](Qt::WindowState state) {
        return LacksBox(state == Qt::WindowMinimized ? biMinimize : biMaximize);
    });
}

TForm::~TForm()
{
    if (FModalLoop)
        FModalLoop->exit(mrCancel);
    // An MDI child destroyed on its own leaves no empty frame behind.
    if (QMdiSubWindow* sub = MDISubWindow())
        sub->deleteLater();
}

int TForm::ShowModal()
{
    // A position the window's code gave it stands; otherwise the window is placed anew at
    // each opening, over whichever window opens it this time. (The place is a move like any
    // other for the window system, which keeps it only so; what tells the two apart is where
    // the window was put the last time.)
    const bool placedByCode = testAttribute(Qt::WA_Moved) && (!FPlacedAt || *FPlacedAt != pos());
    const bool placing = isWindow() && !placedByCode && FPosition == poDefault;
    if (placing)
        PlaceOverOpener();
    FPlacedAt.reset();
    // Placed again once its OnShow has run, which may still size it.
    FPlacingOverOpener = placing;
    const QPointer<TForm> alive(this);
    FShownModally = true;
    // The normal cursor while the user works in the window, whatever the program showed over
    // the step that opened it (an hourglass would hide that it waits for him); the former one
    // comes back unless the program set the cursor meanwhile.
    TScreen* screen = Screen();
    const TCursor formerCursor = screen->Cursor();
    screen->SetCursor(crDefault);
    const int cursorCount = screen->CursorCount();
    const auto cursorBack = qScopeGuard([screen, formerCursor, cursorCount] {
        screen->SetCursor(screen->CursorCount() == cursorCount ? formerCursor : crDefault);
    });
    int result = mrNone;
    try {
        result = DialogService().ShowModal(*this);
    } catch (...) {
        if (alive)
            FShownModally = false;
        throw;
    }
    if (!alive)
        return result;
    FShownModally = false;
    FPlacingOverOpener = false;
    // Where the showing left a window placed here: a later move is its code's.
    if (placing)
        FPlacedAt = pos();
    return result;
}

namespace {

// The window the form is opened from: the one it was made to stand over, else the window the
// user is in, else the program's main window (the one that frames the MDI client area).
QWidget* OpenerOf(QWidget* form)
{
    auto usable = [form](QWidget* window) { return window && window != form && window->isVisible(); };
    if (QWindow* handle = form->windowHandle()) {
        if (QWindow* over = handle->transientParent()) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == over && usable(top))
                    return top;
        }
    }
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    QWidget* main = Application()->MainForm();
    return usable(main) ? main : nullptr;
}

} // namespace

void TForm::PlaceOverOpener()
{
    // The size the window opens with: the one its code gave it; a window never sized takes the
    // toolkit's, as it would at its showing.
    ensurePolished();
    FreeFromLayoutBounds();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    FitToContent();
    QWidget* opener = OpenerOf(this);
    QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    // The opener is placed whole too: its frame is the one it has, or is to get.
    const QPoint centre = opener ? opener->geometry().marginsAdded(ExpectedFrame(*opener).value_or(QMargins())).center()
                                 : desktop.center();
    PlaceWhole([centre, desktop](const QSize& whole) {
        QRect placed(QPoint(0, 0), whole);
        placed.moveCenter(centre);
        if (!desktop.isEmpty()) {
            if (placed.right() > desktop.right())
                placed.moveRight(desktop.right());
            if (placed.bottom() > desktop.bottom())
                placed.moveBottom(desktop.bottom());
            if (placed.left() < desktop.left())
                placed.moveLeft(desktop.left());
            if (placed.top() < desktop.top())
                placed.moveTop(desktop.top());
        }
        return placed.topLeft();
    });
}

void TForm::CenterOnDesktop()
{
    QRect desktop;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualGeometry();
    // An MDI child while the program has no main window would have nothing to be centred on
    // (the classic form fails on it): it is centred on the desktop as a window on its own.
    const QWidget* main = FFormStyle == fsMDIChild ? Application()->MainForm() : nullptr;
    const QSize area = main ? main->size() : QSize();
    // The outer size, frame included, as the window's place is its frame's; integer division
    // truncates towards zero.
    PlaceWhole([desktop, area, centredInArea = main != nullptr](const QSize& outer) {
        int left = 0;
        int top = 0;
        if (centredInArea) {
            left = (area.width() - outer.width()) / 2;
            top = (area.height() - outer.height()) / 2;
        } else {
            left = desktop.width() / 2 + desktop.left() - outer.width() / 2;
            top = desktop.height() / 2 + desktop.top() - outer.height() / 2;
        }
        return QPoint(std::max(left, desktop.left()), std::max(top, desktop.top()));
    });
}

QSize TForm::WholeSize()
{
    if (QMdiSubWindow* sub = MDISubWindow())
        return sub->size();
    if (!isWindow())
        return size();
    return size().grownBy(ExpectedFrame(*this).value_or(QMargins()));
}

void TForm::PlaceWhole(const TWholePlace& placeFor)
{
    if (!isWindow() || MDISubWindow()) {
        FrameWidget()->move(placeFor(WholeSize()));
        return;
    }
    // The client inside that frame: the toolkit would take a move for the client's own place
    // while the window system has given no frame yet. Its size stays as given or not given.
    const std::optional<QMargins> reported = ReportedFrame(*this);
    const QMargins frame = reported ? *reported : ExpectedFrame(*this).value_or(QMargins());
    const QPoint whole = placeFor(size().grownBy(frame));
    const bool sized = testAttribute(Qt::WA_Resized);
    setGeometry(QRect(whole + QPoint(frame.left(), frame.top()), size()));
    setAttribute(Qt::WA_Resized, sized);
    // Until the window system tells the frame, the place rests on the frame expected.
    FPlacedBeforeFrame = reported ? TWholePlace() : placeFor;
    FClientPlaced = geometry().topLeft();
}

void TForm::PlaceWholeAgain()
{
    if (!FPlacedBeforeFrame)
        return;
    // Moved since by its code or the user: the window stays where it was put.
    if (geometry().topLeft() != FClientPlaced) {
        FPlacedBeforeFrame = nullptr;
        return;
    }
    const TWholePlace placeFor = FPlacedBeforeFrame;
    PlaceWhole(placeFor);
}

void TForm::WatchWindowSystem()
{
    QWindow* handle = windowHandle();
    if (!isWindow() || !handle || handle == FWatchedHandle)
        return;
    if (FWatchedHandle)
        FWatchedHandle->removeEventFilter(this);
    FWatchedHandle = handle;
    handle->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWatchedHandle && event->type() == QEvent::Expose && FWatchedHandle->isExposed())
        FrameTold();
    return QWidget::eventFilter(watched, event);
}

void TForm::FrameTold()
{
    NoteFrame(*this);
    ApplyConstraints();
    // Placed by a frame the window system had not told yet: placed again by the frame it gave,
    // which moves the window only where that one differs.
    if (ReportedFrame(*this))
        PlaceWholeAgain();
}

int TForm::ExecModal()
{
    if (FModalLoop)
        return mrNone;
    FModalResult = mrNone;
    // The window that had the keyboard before this one gets it back when this one closes,
    // unless the user has gone to a window that this run left working (the toolkit would
    // leave the keyboard nowhere, or with the window this one stood over).
    const QPointer<QWidget> formerActive = ActiveWindow();
    bool giveBack = false;
    {
        const TDisabledTaskWindows disabled(this);
        const TOverStayOnTop over(this);
        QEventLoop loop;
        FModalLoop = &loop;
        show();
        raise();
        ActivateWindow(this);
        // A window destroyed while it runs (its owner went away) ends the loop as cancelled.
        const QPointer<QWidget> alive(this);
        if (FModalResult == mrNone)
            loop.exec(QEventLoop::DialogExec);
        if (!alive)
            return mrCancel;
        FModalLoop = nullptr;
        hide();
        const QWidget* now = QApplication::activeWindow();
        giveBack = !now || now == this || disabled.Holds(now);
    }
    if (giveBack && formerActive && formerActive != this && formerActive->isVisible())
        ActivateWindow(formerActive);
    return FModalResult;
}

void TForm::SetPopupMode(TPopupMode mode)
{
    FPopupMode = mode;
    ApplyPopupParent();
}

void TForm::SetPopup(TPopupMode mode, QWidget* parent)
{
    FPopupMode = mode;
    FPopupParent = parent;
    ApplyPopupParent();
}

void TForm::SetPopupParent(QWidget* parent)
{
    FPopupParent = parent;
    if (parent)
        FPopupMode = pmExplicit;
    ApplyPopupParent();
}

void TForm::setVisible(bool visible)
{
    if (visible)
        FreeFromLayoutBounds();
    // A window without a popup mode keeps whatever stands over it; the others take theirs
    // anew, the active window of this showing included.
    if (visible && !isVisible() && FPopupMode != pmNone)
        ApplyPopupParent();
    QWidget::setVisible(visible);
}

void TForm::ApplyPopupParent()
{
    if (!isWindow())
        return;
    QWidget* over = nullptr;
    if (FPopupMode == pmExplicit && FPopupParent)
        over = FPopupParent->window();
    else if (FPopupMode == pmAuto)
        over = QApplication::activeWindow();
    else if (FPopupMode == pmNone && parentWidget())
        // The toolkit's own: a window made with a parent stands over the parent's window.
        over = parentWidget()->window();
    if (over == this)
        over = nullptr;
    // Nothing to let go of while the window has no handle in the window system yet.
    if (!over && !windowHandle())
        return;
    winId();
    if (over)
        over->winId();
    windowHandle()->setTransientParent(over ? over->windowHandle() : nullptr);
}

bool TForm::Visible() const
{
    if (QMdiSubWindow* sub = MDISubWindow())
        return sub->isVisible() && (isVisibleTo(sub) || sub->isMinimized());
    return isVisible();
}

void TForm::Repaint()
{
    if (!isVisible())
        return;
    const QPointer<QWindow> handle = window()->windowHandle();
    if (handle && !ShownOnScreen(*handle)) {
        // Bounded, so a window the window manager keeps off the screen (its program minimised)
        // holds nothing up for long.
        constexpr int kShowingWaitMs = 5000;
        const QPointer<TForm> self(this);
        const QDeadlineTimer deadline(kShowingWaitMs);
        QEventLoop waiting;
        QTimer look;
        connect(&look, &QTimer::timeout, &waiting, [&] {
            if (!self || !self->isVisible() || !handle || deadline.hasExpired() || ShownOnScreen(*handle))
                waiting.quit();
        });
        look.start(10);
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
        // What ran meanwhile may have closed the window, or destroyed it.
        if (!self || !isVisible())
            return;
    }
    // A window shown paints into its picture and hands it to the window system, which puts it
    // on the screen before the program goes on.
    repaint();
    SyncWithWindowSystem();
}

void TForm::SetModalResult(int result)
{
    FModalResult = result;
    if (result == mrNone || FClosing || !(FModalLoop || FShownModally) || !isVisible())
        return;
    close();
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::FitToContent()
{
    FreeFromLayoutBounds();
    for (QWidget* control : findChildren<QWidget*>())
        if (auto* label = dynamic_cast<TLabel*>(control); label && !control->isWindow())
            label->AdjustBounds();
}

void TForm::FreeFromLayoutBounds()
{
    // Only the toolkit's default gives way; a window that asks its layout for bounds of its own
    // keeps them.
    if (QLayout* own = layout(); own && own->sizeConstraint() == QLayout::SetDefaultConstraint)
        own->setSizeConstraint(QLayout::SetNoConstraint);
}

namespace {

// The program's active form, as the classic platform's screen object keeps it.
QPointer<TForm>& ActiveFormOfProgram()
{
    static QPointer<TForm> form;
    return form;
}

} // namespace

TForm* TForm::ActiveForm()
{
    return ActiveFormOfProgram();
}

void TForm::DoActivate()
{
    if (OnActivate)
        OnActivate(this);
}

bool TForm::event(QEvent* event)
{
    // The layout asks to be laid out as soon as it is set; hidden, the window has not been
    // bounded by it yet.
    if (event->type() == QEvent::LayoutRequest)
        FreeFromLayoutBounds();
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        TakeActivation();
    return handled;
}

void TForm::TakeActivation()
{
    // Only a change of the program's active form activates: the toolkit tells of every
    // activation of the window, also after a message box or a return from another program.
    if (!isWindow() || !isActiveWindow() || ActiveFormOfProgram() == this)
        return;
    ActiveFormOfProgram() = this;
    DoActivate();
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FitToContent();
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        WatchWindowSystem();
        const QPoint placed = pos();
        DoShow();
        // The window system is asked for the frame it is about to give the window, so that the
        // window is bounded by it and mapped where it belongs, whole; asked again once a size
        // held has made the window one that cannot be sized, whose frame may differ.
        AskFrame(*this);
        ApplyConstraints();
        const bool held = FSizeHeld;
        HoldSize();
        if (FSizeHeld != held)
            AskFrame(*this);
        // Placed at the size its OnShow left it: in the middle of the desktop, or over its
        // opener again unless its OnShow put it somewhere itself; or where its code put it, by
        // the frame now known.
        if (FPosition == poDesktopCenter && isWindow())
            CenterOnDesktop();
        else if (FPlacingOverOpener && pos() == placed)
            PlaceOverOpener();
        else
            PlaceWholeAgain();
        FPlacingOverOpener = false;
        // As the platform's Show: the window takes the activation. An X11 window manager gives
        // a newly mapped window the focus by itself, but not a tool window, which is asked for
        // it here (the window system hands it over once the window is mapped). Others are not
        // asked: the window system answers once the window is mapped, and an answer that came
        // late would raise the window over one the program showed after it.
        if (isWindow() && isVisible() && windowType() == Qt::Tool && !testAttribute(Qt::WA_ShowWithoutActivating)
            && !DisabledByModal(this))
            ActivateWindow(this);
    }
}

bool TForm::HasBox(TBorderIcon box) const
{
    // The minimise and maximise boxes belong to the system menu: a window without it shows
    // neither, whatever its icons ask for. A dialog or tool-window border has no room for them,
    // a window without a border no caption to hold them.
    if ((FBorderIcons & biSystemMenu) == 0)
        return false;
    if (box == biSystemMenu)
        return true;
    const bool room = FBorderStyle != bsNone && FBorderStyle != bsDialog && FBorderStyle != bsToolWindow
        && FBorderStyle != bsSizeToolWin;
    return room && (FBorderIcons & box) != 0;
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Nothing closes unless every step lets it.
    event->ignore();
    // The window has no close box (whatever the window manager draws) and no system menu to
    // close it by: only the program closes it.
    if (event->spontaneous() && LacksBox(biSystemMenu))
        return;
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    TCloseAction action = caHide;
    FClosing = true;
    try {
        if (CloseQuery())
            DoClose(action);
        else
            action = caNone;
    } catch (...) {
        FClosing = false;
        FModalResult = mrNone;
        throw;
    }
    FClosing = false;
    if (action == caNone) {
        FModalResult = mrNone;
        return;
    }
    if (FModalLoop)
        FModalLoop->quit();
    if (action == caMinimize) {
        FrameWidget()->showMinimized();
        return;
    }
    event->accept();
    if (action == caFree) {
        if (QMdiSubWindow* sub = MDISubWindow()) {
            // Out of the client area at once, minimised or not; the frame takes the window
            // with it when it goes.
            sub->hide();
            sub->deleteLater();
        } else
            deleteLater();
    } else if (QMdiSubWindow* sub = MDISubWindow()) {
        sub->hide();
    }
}

void TForm::DoClose(TCloseAction& action)
{
    if (OnClose)
        OnClose(this, action);
}

QMdiSubWindow* TForm::MDISubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* TForm::FrameWidget()
{
    if (QMdiSubWindow* sub = MDISubWindow())
        return sub;
    return this;
}

void TForm::SetFormStyle(TFormStyle style)
{
    FFormStyle = style;
    QMdiSubWindow* sub = MDISubWindow();
    if (style == fsMDIChild && !sub) {
        if (QMdiArea* area = Application()->MDIClient()) {
            const QSize client = size();
            sub = area->addSubWindow(this);
            // The window keeps its own size inside the frame, as a form's design gives it.
            sub->resize(client + sub->size() - sub->contentsRect().size());
            // The window decides in its close handling whether it is destroyed.
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            ApplyBorderIcons();
            ApplyConstraints();
            sub->show();
        }
    } else if (style != fsMDIChild && sub) {
        const bool visible = Visible();
        if (QMdiArea* area = sub->mdiArea())
            area->removeSubWindow(this);
        setParent(nullptr, Qt::Window);
        sub->deleteLater();
        ApplyBorderIcons();
        ApplyConstraints();
        if (visible)
            show();
    }
    const bool onTop = style == fsStayOnTop;
    if (isWindow() && windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible)
            show();
    }
}

bool TForm::HasFixedBorder() const
{
    return FBorderStyle == bsSingle || FBorderStyle == bsDialog || FBorderStyle == bsToolWindow;
}

void TForm::HoldSize()
{
    if (FSizeHeld || !isWindow() || !isVisible() || !HasFixedBorder())
        return;
    FOwnMinimumSize = minimumSize();
    FOwnMaximumSize = maximumSize();
    FSizeHeld = true;
    // The window manager offers no sizing for a window whose least and greatest sizes agree.
    setFixedSize(size());
}

void TForm::ReleaseSize()
{
    if (!FSizeHeld)
        return;
    FSizeHeld = false;
    setMaximumSize(FOwnMaximumSize);
    setMinimumSize(FOwnMinimumSize);
    ApplyConstraints();
}

void TForm::SetConstraints(const TSizeConstraints& constraints)
{
    const TSizeConstraints former = FConstraints;
    FConstraints = constraints;
    // A side no longer bounded goes back to no bound at all.
    QMdiSubWindow* sub = MDISubWindow();
    for (QWidget* bounded : {static_cast<QWidget*>(this), static_cast<QWidget*>(sub)}) {
        if (!bounded || (bounded == this && FSizeHeld))
            continue;
        if (former.MinWidth > 0 && constraints.MinWidth <= 0)
            bounded->setMinimumWidth(0);
        if (former.MinHeight > 0 && constraints.MinHeight <= 0)
            bounded->setMinimumHeight(0);
        if (former.MaxWidth > 0 && constraints.MaxWidth <= 0)
            bounded->setMaximumWidth(QWIDGETSIZE_MAX);
        if (former.MaxHeight > 0 && constraints.MaxHeight <= 0)
            bounded->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    ApplyConstraints();
}

std::optional<QSize> TForm::FrameExtent()
{
    if (QMdiSubWindow* sub = MDISubWindow())
        return sub->size() - sub->contentsRect().size();
    if (!isWindow())
        return QSize(0, 0);
    // A window manager draws a smaller frame round a maximised window (openbox draws no edges),
    // which it may tell before the window hears of its new state, and which the window keeps a
    // while after it left that state: the bounds rest on the largest frame told since the
    // border was set, the normal one. A client's least size grown by a smaller frame would size
    // the window, which takes a maximised one out of its state.
    if (const std::optional<QMargins> told = ReportedFrame(*this)) {
        FNormalFrame = FNormalFrame ? QMargins(std::max(FNormalFrame->left(), told->left()),
                                               std::max(FNormalFrame->top(), told->top()),
                                               std::max(FNormalFrame->right(), told->right()),
                                               std::max(FNormalFrame->bottom(), told->bottom()))
                                    : *told;
    }
    // Before the window system has framed the window, the frame it is to give it; without one
    // there is nothing to tell its client by: a window bounded by a frame still being made
    // would grow by as much as that frame lacks.
    const std::optional<QMargins> frame = FNormalFrame ? FNormalFrame : ExpectedFrame(*this);
    if (!frame)
        return std::nullopt;
    return QSize(frame->left() + frame->right(), frame->top() + frame->bottom());
}

void TForm::ApplyConstraints()
{
    // A held size is the window's until it is let go, which applies the bounds again.
    const TSizeConstraints& c = FConstraints;
    if (FSizeHeld || (c.MinWidth <= 0 && c.MinHeight <= 0 && c.MaxWidth <= 0 && c.MaxHeight <= 0))
        return;
    // A minimised MDI child is an icon of the sub-window's own size until it is restored. A
    // maximised or minimised window on its own keeps the bounds of its normal state until it is
    // restored.
    QMdiSubWindow* sub = MDISubWindow();
    if ((sub && sub->isMinimized()) || (!sub && (isMaximized() || isMinimized())))
        return;
    const std::optional<QSize> extent = FrameExtent();
    if (!extent)
        return;
    const QSize frame = *extent;
    const auto client = [](int outer, int frameSide) { return std::max(0, outer - frameSide); };
    if (c.MinWidth > 0)
        setMinimumWidth(client(c.MinWidth, frame.width()));
    if (c.MinHeight > 0)
        setMinimumHeight(client(c.MinHeight, frame.height()));
    if (c.MaxWidth > 0)
        setMaximumWidth(client(c.MaxWidth, frame.width()));
    if (c.MaxHeight > 0)
        setMaximumHeight(client(c.MaxHeight, frame.height()));
    // The sub-window framing an MDI child does not grow or shrink to its content's new bounds
    // by itself: it takes the outer bounds as its own.
    if (sub) {
        if (c.MinWidth > 0)
            sub->setMinimumWidth(c.MinWidth);
        if (c.MinHeight > 0)
            sub->setMinimumHeight(c.MinHeight);
        if (c.MaxWidth > 0)
            sub->setMaximumWidth(c.MaxWidth);
        if (c.MaxHeight > 0)
            sub->setMaximumHeight(c.MaxHeight);
    }
}


void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    ApplyConstraints();
}

void TForm::SetClientSize(int width, int height)
{
    const bool held = FSizeHeld;
    ReleaseSize();
    resize(width, height);
    if (held)
        HoldSize();
}

bool TForm::CanResize(int, int)
{
    return true;
}

void TForm::resizeEvent(QResizeEvent* event)
{
    if (!FUndoingResize && event->oldSize().isValid() && event->size() != event->oldSize() &&
        !CanResize(event->size().width(), event->size().height())) {
        // The frame (an MDI child's sub-window) goes back by as much as the window inside it.
        QWidget* frame = FrameWidget();
        const QSize old = event->oldSize() + (frame->size() - size());
        FUndoingResize = true;
        frame->resize(old);
        FUndoingResize = false;
        return;
    }
    QWidget::resizeEvent(event);
    // The window system may give the window its frame only after it showed.
    ApplyConstraints();
    // Undoing a refused size gives the window back the size it had: nothing new to tell.
    if (!FUndoingResize)
        Resize();
}

void TForm::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        ReleaseSize();
        // A window closed is no longer the active form: shown again, it is activated anew.
        if (ActiveFormOfProgram() == this)
            ActiveFormOfProgram() = nullptr;
    }
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    FBorderStyle = style;
    FNormalFrame.reset();
    if (!HasFixedBorder())
        ReleaseSize();
    else if (isVisible())
        HoldSize();
    // A border makes a window of its own, also of a form made with a parent widget (it then
    // stands over that widget's window); a form without a border placed inside a widget, or a
    // form in the MDI client area, keeps its place.
    const bool placedInside = parentWidget() && !isWindow();
    if (MDISubWindow() || (placedInside && style == bsNone)) {
        ApplyBorderIcons();
        return;
    }
    // The toolkit's own kinds of window: a tool window draws a small caption, a dialog stands as
    // one for the window manager, a window without a border has no frame at all.
    Qt::WindowType type = Qt::Window;
    if (style == bsToolWindow || style == bsSizeToolWin)
        type = Qt::Tool;
    else if (style == bsDialog)
        type = Qt::Dialog;
    Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowType_Mask) | type;
    // No caption either, nor boxes on it (the toolkit gives a frame back to a window told of a
    // box).
    constexpr Qt::WindowFlags captionHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint;
    if (style == bsNone)
        flags = (flags & ~captionHints) | Qt::FramelessWindowHint;
    else
        flags &= ~Qt::FramelessWindowHint;
    if (flags != windowFlags()) {
        const bool visible = isVisible();
        setWindowFlags(flags);
        if (visible)
            show();
    }
    ApplyBorderIcons();
}

void TForm::SetParent(QWidget* parent)
{
    if (parent == parentWidget() && !isWindow())
        return;
    // The window's own kind and frame stay with it for a later showing on its own; inside the
    // control it is one of the control's.
    setParent(parent, windowFlags() & ~Qt::WindowType_Mask);
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    FBorderIcons = icons;
    ApplyBorderIcons();
}

void TForm::ApplyBorderIcons()
{
    QWidget* frame = FrameWidget();
    if (frame == this && (!isWindow() || FBorderStyle == bsNone))
        return; // a form placed inside another widget, or without a border, has no frame of its own
    Qt::WindowFlags flags = frame->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The window manager is told which boxes the frame has (on X11 the Motif hints, which
    // openbox does not follow: TWindowStateWatch takes back what it does without them).
    flags.setFlag(Qt::WindowSystemMenuHint, HasBox(biSystemMenu));
    flags.setFlag(Qt::WindowCloseButtonHint, HasBox(biSystemMenu));
    flags.setFlag(Qt::WindowMinimizeButtonHint, HasBox(biMinimize));
    flags.setFlag(Qt::WindowMaximizeButtonHint, HasBox(biMaximize));
    if (flags == frame->windowFlags())
        return;
    const bool visible = frame->isVisible();
    frame->setWindowFlags(flags);
    if (visible)
        frame->show();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && FCancelButton &&
        FCancelButton->isEnabled()) {
        FCancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

TFrame::TFrame(TComponent* owner, QWidget* parent) : QWidget(ParentFor(owner, parent)), TWinControl(owner) {}

void TFrame::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QWidget::keyPressEvent(event);
}

QSize TFrame::sizeHint() const
{
    if (!FDesignSize.isValid()) {
        // A frame its code never sized has no design size to speak of.
        if (layout() || !testAttribute(Qt::WA_Resized))
            return QWidget::sizeHint();
        FDesignSize = size();
    }
    return FDesignSize;
}

TLabel::TLabel(TComponent* owner, QWidget* parent) : QLabel(ParentFor(owner, parent)), TGraphicControl(owner) {}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (!FKeepsRoom)
        AdjustBounds();
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    // The new text grows the label from its room again, not from what the last one took.
    if (FKeepsRoom)
        GrowInRoom();
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (!TakesClicks()) {
        QLabel::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        FClicked = true;
    event->accept();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!TakesClicks()) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The toolkit tells of the second press as a press, then as a double click: that press
    // clicks nothing.
    FClicked = false;
    if (OnDblClick)
        OnDblClick(this);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!TakesClicks()) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = FClicked;
    FClicked = false;
    if (clicked && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

void TLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!FAutoSize || text().isEmpty() || !pixmap().isNull() || PlacedByLayout(this))
        return;
    const QSize need = wordWrap() ? QSize(width(), heightForWidth(width())) : sizeHint();
    const QRect grown = GrownTo(geometry(), need, alignment());
    if (grown != geometry())
        setGeometry(grown);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

void TLabel::SetDesignRoom(int width, int height)
{
    FKeepsRoom = true;
    setSizePolicy(QSizePolicy::Ignored, wordWrap() ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    setMinimumWidth(width);
    if (wordWrap())
        setMinimumHeight(height);
    // A classic label is drawn on its parent, under the windowed controls on it.
    lower();
}

bool TLabel::hasHeightForWidth() const
{
    return !FKeepsRoom && QLabel::hasHeightForWidth();
}

void TLabel::GrowInRoom()
{
    if (FGrowing)
        return;
    // Placed anew by its layout, not where it grew to: that is its room now.
    if (geometry() != FGrown)
        FRoom = geometry();
    QRect grown = FRoom;
    if (FAutoSize && !text().isEmpty() && pixmap().isNull()) {
        const QSize need = wordWrap() ? QSize(FRoom.width(), heightForWidth(FRoom.width())) : sizeHint();
        grown = GrownTo(FRoom, need, alignment());
    }
    FGrown = grown;
    if (grown == geometry())
        return;
    FGrowing = true;
    setGeometry(grown);
    FGrowing = false;
}

void TLabel::moveEvent(QMoveEvent* event)
{
    QLabel::moveEvent(event);
    if (FKeepsRoom)
        GrowInRoom();
}

void TLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (FKeepsRoom)
        GrowInRoom();
}

TButton::TButton(TComponent* owner, QWidget* parent) : QPushButton(ParentFor(owner, parent)), TWinControl(owner) {}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    if (!MoveFocusByArrow(this, event))
        QPushButton::keyPressEvent(event);
}

TGroupBox::TGroupBox(TComponent* owner, QWidget* parent) : QGroupBox(ParentFor(owner, parent)), TWinControl(owner) {}

void TGroupBox::focusInEvent(QFocusEvent* event)
{
    // Not the toolkit's group box, which hands the focus on to its first control.
    QWidget::focusInEvent(event);
}

void TGroupBox::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrow(this, event))
        QGroupBox::keyPressEvent(event);
}

TSpeedButton::TSpeedButton(TComponent* owner, QWidget* parent)
    : QToolButton(ParentFor(owner, parent)), TGraphicControl(owner)
{
    // A speed button is drawn on its parent and never takes the focus, by Tab or by a click:
    // the control the user works in keeps it.
    setFocusPolicy(Qt::NoFocus);
    // The classic speed button draws its caption beside its glyph; the toolkit's tool button
    // shows only the picture of one that has both.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    // A glyph without a caption stands centred, as the toolkit draws a picture alone (beside an
    // empty text it would be drawn at the left edge).
    if (option->toolButtonStyle == Qt::ToolButtonTextBesideIcon && option->text.isEmpty())
        option->toolButtonStyle = Qt::ToolButtonIconOnly;
}

TToolButton::TToolButton(TComponent* owner, QWidget* parent)
    : QToolButton(ParentFor(owner, parent)), TGraphicControl(owner)
{
}

TEdit::TEdit(TComponent* owner, QWidget* parent) : QLineEdit(ParentFor(owner, parent)), TWinControl(owner)
{
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RestartReadOnlyCaret(); });
}

void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    edit->setText(text);
    // As the classic edit: the caret at the start of a text set in it, nothing selected,
    // whether the edit holds the focus or not (the toolkit's setter leaves it at the end).
    edit->setCursorPosition(0);
}

namespace {

// Holds the user's edits to the limit. The control validates an edited text before it tells of
// the change, so the text before the edit is the one of the last change; the edit's new text
// stands just before the caret, and what follows the caret was there before.
class TEditLengthValidator : public QValidator {
public:
    TEditLengthValidator(QLineEdit* edit, int length)
        : QValidator(edit), FEdit(edit), FLength(length), FPrevious(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { FPrevious = text; });
    }
    State validate(QString& input, int& pos) const override
    {
        // Text the program sets comes with an empty undo history, and an undone edit leaves one
        // to redo: both bring back a text as it was, not the user's new text.
        if (input.size() <= FLength || input.size() <= FPrevious.size() || !FEdit->isUndoAvailable() ||
            FEdit->isRedoAvailable())
            return Acceptable;
        const qsizetype after = input.size() - pos;
        // The part before the new text: what the two texts share at their start, within the
        // caret and the text before the edit.
        const qsizetype most = std::min<qsizetype>(pos, FPrevious.size() - after);
        qsizetype before = 0;
        while (before < most && input.at(before) == FPrevious.at(before))
            ++before;
        qsizetype kept = std::max<qsizetype>(FLength - after, before);
        if (kept > before && input.at(kept - 1).isHighSurrogate())
            --kept;
        const QString fitted = input.left(kept) + input.right(after);
        // Nothing of it fits: the keystroke or the paste does nothing, undo history and all.
        if (fitted == FPrevious)
            return Invalid;
        input = fitted;
        pos = int(kept);
        return Acceptable;
    }

private:
    QLineEdit* FEdit;
    int FLength;
    QString FPrevious;
};

} // namespace

void TEdit::SetMaxLength(int length)
{
    FMaxLength = length > 0 ? length : 0;
    setValidator(FMaxLength > 0 ? new TEditLengthValidator(this, FMaxLength) : nullptr);
}

void TEdit::PasteFitting()
{
    const qsizetype room = FMaxLength - (text().size() - selectedText().size());
    QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.size() > room) {
        qsizetype kept = std::max<qsizetype>(room, 0);
        if (kept > 0 && pasted.at(kept - 1).isHighSurrogate())
            --kept;
        pasted.truncate(kept);
    }
    // A paste of which nothing fits does nothing, the selection included.
    if (pasted.isEmpty())
        return;
    // The paste is a step of its own in the undo history, as the toolkit's paste is: a move of
    // the caret there and back ends the typing before it, and again the paste itself.
    const auto endStep = [this] {
        if (hasSelectedText() || text().isEmpty())
            return;
        const int at = cursorPosition();
        setCursorPosition(at > 0 ? at - 1 : at + 1);
        setCursorPosition(at);
    };
    endStep();
    insert(pasted);
    endStep();
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // The toolkit would paste the whole text and leave it to the limit to cut it, which starts
    // the undo history anew: the part that fits is pasted instead.
    if (FMaxLength > 0 && !isReadOnly() && event->matches(QKeySequence::Paste)) {
        PasteFitting();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste fits as the keyboard's does. The toolkit ties its paste by the
    // function or by its name, depending on its version.
    if (FMaxLength > 0)
        for (QAction* action : menu->actions())
            if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
                action->setObjectName(QStringLiteral("edit-paste"));
                connect(action, &QAction::triggered, this, [this] { PasteFitting(); });
            }
    menu->popup(event->globalPos());
}

namespace {

// The classic control does not select its text when the left mouse button entered it: the
// click places the caret. (A control the program gives the focus while the button is pressed
// elsewhere, as a list opening a cell's editor on a click, is not clicked itself.)
bool EnteredByLeftClick(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

} // namespace

void TEdit::focusInEvent(QFocusEvent* event)
{
    // The toolkit selects the whole text itself when Tab or an accelerator brings the focus;
    // here the entry decides, once the form has told of it.
    const Qt::FocusReason reason = event->reason();
    FFocusReason = reason;
    if (!FAutoSelect &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)) {
        QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&entered);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    // The classic edit keeps its selection while another control has the focus and shows it
    // again when it is entered; the toolkit's drops it.
    FLeft = true;
    FLeftText = text();
    FLeftCaret = cursorPosition();
    FLeftAnchor = !hasSelectedText()                ? FLeftCaret
                  : FLeftCaret == selectionStart() ? selectionEnd()
                                                    : selectionStart();
    QLineEdit::focusOutEvent(event);
}

void TEdit::DoEnter()
{
    if (!EnteredByLeftClick(FFocusReason)) {
        if (FAutoSelect)
            selectAll();
        else if (FLeft && text() == FLeftText)
            setSelection(FLeftAnchor, FLeftCaret - FLeftAnchor);
        else
            setCursorPosition(0);
    }
    TWinControl::DoEnter();
}

void TEdit::SetPasswordChar(QChar mask)
{
    FPasswordChar = mask;
    // The field asks the program's style for its mask when its style changes; the style gives
    // this one instead of its own (often a bullet). A style sheet would do the same but cut the
    // field off its window's font.
    UseProgramStyle();
    setProperty(kPasswordCharProperty, mask.isNull() ? QVariant() : QVariant(int(mask.unicode())));
    QEvent restyle(QEvent::StyleChange);
    changeEvent(&restyle);
    setEchoMode(mask.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TEdit::SetEditLabel(TLabel* label)
{
    FEditLabel = label;
    if (!label)
        return;
    label->setBuddy(this);
    label->setEnabled(Enabled());
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // Told of its own flag's change and of its parent's alike; the label takes the own flag.
    if (event->type() == QEvent::EnabledChange && FEditLabel)
        FEditLabel->setEnabled(Enabled());
}

bool TEdit::event(QEvent* event)
{
    const bool handled = QLineEdit::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::ReadOnlyChange ||
        type == QEvent::EnabledChange)
        RestartReadOnlyCaret();
    return handled;
}

void TEdit::RestartReadOnlyCaret()
{
    const bool shown = isReadOnly() && hasFocus() && isEnabled();
    if (!shown && !FCaretShown && !FCaretBlink.isActive())
        return;
    FCaretShown = shown;
    const int flash = QApplication::cursorFlashTime();
    if (shown && flash > 0)
        FCaretBlink.start(flash / 2, this);
    else
        FCaretBlink.stop();
    update();
}

void TEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != FCaretBlink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    FCaretShown = !FCaretShown && isReadOnly() && hasFocus();
    update();
}

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!FCaretShown || !isReadOnly() || !hasFocus())
        return;
    // Where the edit draws its caret when it is writable: the rectangle it repaints around the
    // caret is centred on it and a pixel higher.
    const QRect around = cursorRect();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    QPainter painter(this);
    painter.fillRect(QRect(around.left() + around.width() / 2, around.top(), width, around.height() - 1),
                     palette().color(QPalette::Text));
}

TComboBox::TComboBox(TComponent* owner, QWidget* parent) : QComboBox(ParentFor(owner, parent)), TWinControl(owner)
{
    // The platform's drop-down list shows eight entries unless told otherwise (the toolkit's ten).
    setMaxVisibleItems(8);
    // Its list cuts an entry too long for it at the edge, as the box's face does; the
    // toolkit's puts an ellipsis in the middle.
    view()->setTextElideMode(Qt::ElideNone);
}

void TComboBox::SetDesignWidth(int width)
{
    FDesignWidth = width;
    // Its entries are no longer measured for its hints.
    setSizeAdjustPolicy(width > 0 ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                  : QComboBox::AdjustToContentsOnFirstShow);
    updateGeometry();
}

QSize TComboBox::sizeHint() const
{
    QSize hint = QComboBox::sizeHint();
    if (FDesignWidth > 0)
        hint.setWidth(FDesignWidth);
    return hint;
}

QSize TComboBox::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    if (FDesignWidth > 0)
        hint.setWidth(FDesignWidth);
    return hint;
}

void TComboBox::setEditText(const QString& text)
{
    if (QLineEdit* edit = lineEdit())
        SetEditText(edit, text);
}

void TComboBox::setEditable(bool editable)
{
    QComboBox::setEditable(editable);
    QLineEdit* field = lineEdit();
    if (!editable || !field)
        return;
    // Enter in the field adds nothing to the list: the classic box keeps its entries as the
    // program gave them and lets the key go on to the window.
    setInsertPolicy(QComboBox::NoInsert);
    // The box's own handler comes first, so whoever hears the edit finds no entry chosen.
    connect(field, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
    // The toolkit chooses the entry whose text the field holds when the field is left; the
    // classic box leaves its list alone.
    disconnect(field, SIGNAL(editingFinished()), this, SLOT(_q_editingFinished()));
}

void TComboBox::FieldEdited()
{
    if (currentIndex() < 0 || view()->isVisible())
        return;
    // No entry chosen, and the field as the user left it: the toolkit empties the field with
    // the choice, so its text, caret and selection are put back. Nothing is told: the classic
    // box reports the edit, not a change of choice.
    QLineEdit* field = lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    const int selectionStart = field->selectionStart();
    const int selectionLength = field->selectionLength();
    const QSignalBlocker quietBox(this);
    const QSignalBlocker quietField(field);
    setCurrentIndex(-1);
    field->setText(text);
    if (selectionStart >= 0 && selectionLength > 0) {
        // The caret stands at the selection's end it was at.
        if (cursor == selectionStart)
            field->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            field->setSelection(selectionStart, selectionLength);
    } else {
        field->setCursorPosition(cursor);
    }
}

void TComboBox::focusInEvent(QFocusEvent* event)
{
    FFocusReason = event->reason();
    QComboBox::focusInEvent(event);
}

void TComboBox::DoEnter()
{
    if (QLineEdit* edit = lineEdit(); edit && !EnteredByLeftClick(FFocusReason))
        edit->selectAll();
    TWinControl::DoEnter();
}

void TComboBox::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    FSorted = sorted;
    if (!sorted || count() < 2)
        return;
    QStringList texts;
    QVariantList data;
    for (int i = 0; i < count(); ++i) {
        texts.append(itemText(i));
        data.append(itemData(i));
    }
    const int chosen = currentIndex();
    const QString field = currentText();
    // The entries put in their order tell no change of choice: the chosen one stays chosen
    // (and the field of an editable box keeps its text), as the classic box sorts itself.
    const QSignalBlocker quiet(this);
    clear();
    int chosenNow = -1;
    for (qsizetype i : Platform::WideSortOrder(texts, Qt::CaseInsensitive)) {
        if (i == chosen)
            chosenNow = count();
        addItem(texts[i], data[i]);
    }
    setCurrentIndex(chosenNow);
    if (chosenNow < 0 && isEditable())
        setEditText(field);
}

int TComboBox::AddItem(const QString& text, const QVariant& data)
{
    int index = count();
    if (FSorted) {
        // After every entry that sorts before the text or equal to it.
        int low = 0;
        int high = count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (Platform::WideCompareText(itemText(middle), text) > 0)
                high = middle;
            else
                low = middle + 1;
        }
        index = low;
    }
    insertItem(index, text, data);
    return index;
}

QSize TListViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    int height = size.height();
    FList->CNMeasureItem(height);
    size.setHeight(height);
    return size;
}

TListView::TListView(TComponent* owner, QWidget* parent) : QTreeWidget(ParentFor(owner, parent)), TWinControl(owner)
{
    setItemDelegate(new TListViewDelegate(this));
    setRootIsDecorated(false);
    // The header of a classic list view: a column is as wide as it is set, 50 pixels when its
    // window gives it no width, and may be made as narrow as nothing; no column takes up the
    // rest of the list; a click on a caption is a column click; the user sizes columns but
    // does not move them about.
    QHeaderView* columns = header();
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(0);
    columns->setDefaultSectionSize(50);
    columns->setSectionsClickable(true);
    columns->setSectionsMovable(false);
    KeepListHeaderText(*columns);
}

void TListView::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        KeepListHeaderText(*header());
}

QModelIndex TListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const TListMove move = ListMoveOfCursorAction(action);
    const QModelIndex current = currentIndex();
    if (current.isValid() && !current.parent().isValid()) {
        const QRect at = visualRect(current);
        const QModelIndex first = indexAt(QPoint(at.left(), 0));
        const int top = first.isValid() ? first.row() : current.row();
        const int perPage = at.height() > 0 ? viewport()->height() / at.height() : 1;
        const int row = ClassicListMove(move, {current.row(), top, perPage, topLevelItemCount()});
        if (row >= 0)
            return model()->index(row, current.column());
    } else if (const int row = ClassicListMove(move, {-1, 0, 1, topLevelItemCount()}); row >= 0) {
        return model()->index(row, 0);
    }
    return QTreeWidget::moveCursor(action, modifiers);
}

void TListView::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QTreeWidget::focusInEvent(event);
    ForgetCurrentGivenOnEntry(*this, hadCurrent);
}

void TListView::CNMeasureItem(int& itemHeight) const
{
    // The grid line at the row's foot.
    if (FGridLines)
        itemHeight += kListGridLine;
}

void TListView::SetGridLines(bool gridLines)
{
    if (gridLines == FGridLines)
        return;
    FGridLines = gridLines;
    // The rows take their new height.
    doItemsLayout();
    viewport()->update();
}

void TListView::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!FGridLines)
        return;
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    const QModelIndex top = indexAt(QPoint(0, 0));
    DrawListGridLines(painter, *this, *header(), top.isValid() ? top.row() : -1, top.isValid() ? 0 : EmptyRowPitch());
}

int TListView::EmptyRowPitch()
{
    // The row an item of the list's font would make, with its line.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    CNMeasureItem(height);
    return height;
}

int TListView::ClientWidth()
{
    // The size the toolkit holds back for a list it does not show yet, delivered now: the
    // list lays its client area out as it takes it.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(size(), size());
        QCoreApplication::sendEvent(this, &resized);
    }
    return viewport()->width();
}

QString TListView::ColumnCaption(int index) const
{
    return headerItem()->text(index);
}

void TListView::SetColumnCaption(int index, const QString& caption)
{
    headerItem()->setText(index, caption);
}

void TListView::SetColumns(const QStringList& captions)
{
    setColumnCount(int(captions.size()));
    setHeaderLabels(captions);
}

// The tab bar of a page control: the tabs take the control's tab width and height, or more when
// the caption needs more.
class TPageTabBar : public QTabBar {
public:
    explicit TPageTabBar(TPageControl* pages) : QTabBar(pages), FPages(pages) {}

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(qMax(size.width(), FPages->TabWidth()));
        // A height that is set is the height, as the platform's fixed tab size is, unless the
        // caption's own line is higher: the style's padding around the caption is not kept.
        if (FPages->TabHeight() > 0)
            size.setHeight(qMax(FPages->TabHeight(), fontMetrics().height()));
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    TPageControl* FPages;
};

TPageControl::TPageControl(TComponent* owner, QWidget* parent)
    : QTabWidget(ParentFor(owner, parent)), TWinControl(owner)
{
    setTabBar(new TPageTabBar(this));
    // A caption is never shortened: a tab row wider than the control scrolls instead.
    tabBar()->setElideMode(Qt::ElideNone);
}

QList<TControl*> TPageControl::Controls()
{
    QList<TControl*> sheets;
    for (int i = 0; i < count(); ++i)
        if (auto* sheet = dynamic_cast<TControl*>(widget(i)))
            sheets << sheet;
    return sheets;
}

void TPageControl::SetTabWidth(int width)
{
    FTabWidth = qMax(0, width);
    FTabWidthShare = 0;
    TabSizesChanged();
}

void TPageControl::SetTabHeight(int height)
{
    FTabHeight = qMax(0, height);
    TabSizesChanged();
}

void TPageControl::SetTabWidthShare(double share)
{
    FTabWidthShare = qMax(0.0, share);
    TabSizesChanged();
}

int TPageControl::TabWidth() const
{
    return FTabWidthShare > 0 ? int(width() * FTabWidthShare) : FTabWidth;
}

void TPageControl::resizeEvent(QResizeEvent* event)
{
    if (FTabWidthShare > 0)
        TabSizesChanged();
    QTabWidget::resizeEvent(event);
}

void TPageControl::TabSizesChanged()
{
    // The bar measures its tabs again when its text settings change.
    tabBar()->setElideMode(tabBar()->elideMode());
    tabBar()->updateGeometry();
}

TTabSheet::TTabSheet(TComponent* owner, TPageControl* pageControl) : QWidget(nullptr), TWinControl(owner),
                                                                     FPageControl(pageControl)
{
    if (FPageControl)
        FPageControl->addTab(this, QString());
}

QString TTabSheet::Caption() const
{
    return FPageControl ? FPageControl->tabText(FPageControl->indexOf(const_cast<TTabSheet*>(this))) : QString();
}

void TTabSheet::SetCaption(const QString& caption)
{
    if (FPageControl)
        FPageControl->setTabText(FPageControl->indexOf(this), caption);
}

TMenuItem::TMenuItem(TComponent* owner, TMenu* menu) : TComponent(owner), FAction(new QAction)
{
    if (menu)
        menu->Menu()->addAction(FAction);
    QObject::connect(FAction, &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    for (TMenuItem* item : FItems)
        item->FParent = nullptr;
    if (FParent)
        FParent->FItems.removeOne(this);
    delete FAction;
    delete FSubMenu;
}

namespace {

// A menu of the layer draws every separator it holds where it stands, as the platform's menus
// do: one that ends the menu (where the list windows will be listed), or one after another. The
// toolkit hides those.
QMenu* ClassicMenu()
{
    auto* menu = new QMenu;
    menu->setSeparatorsCollapsible(false);
    return menu;
}

} // namespace

QMenu* TMenuItem::SubMenu()
{
    if (!FSubMenu) {
        FSubMenu = ClassicMenu();
        FAction->setMenu(FSubMenu);
    }
    return FSubMenu;
}

void TMenuItem::Add(TMenuItem* item)
{
    if (!item || item->FParent)
        return;
    SubMenu()->addAction(item->FAction);
    item->FParent = this;
    FItems.append(item);
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

QString TMenuItem::Caption() const
{
    return FAction->text();
}

void TMenuItem::SetCaption(const QString& caption)
{
    FAction->setText(caption);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), FMenu(ClassicMenu()) {}

TMenu::~TMenu()
{
    delete FMenu;
}

} // namespace Vcl
