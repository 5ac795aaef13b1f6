#pragma once
#include "platform/vcl/control.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QEventLoop;
class QMdiSubWindow;
class QWindow;

namespace Vcl {

// How a window stands: on its own, as a child in the main window's MDI client area, as the
// main window that frames that area (the window shows the area itself), or on its own over
// every other window.
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
// The buttons of the window's frame, one bit each.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
// The kind of frame: tool windows (a small caption) are the style of pick windows.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// What closing does to the window: nothing (it stays open), hide it, destroy it, minimise it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };
// Where a window on its own opens: where the toolkit places it (ShowModal centres it over the
// window it is opened from), or in the middle of the desktop at each showing.
enum TPosition { poDefault, poDesktopCenter };
// Which window a window on its own stands over (on X11: its transient parent): none (a
// window made with a parent widget: that one's window), the window active when it shows, or
// its popup parent.
enum TPopupMode { pmNone, pmAuto, pmExplicit };
// The least and greatest width and height of a whole window, its frame included, as the
// platform's Constraints give them; 0 leaves that side unbounded.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

// A window. Owned by the application object (or another component); named after its class
// without the leading "T" unless given a name.
class VCL_EXPORT TForm : public QWidget, public TWinControl {
    VCL_CLASS(TForm)
public:
    explicit TForm(TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TForm() override;
    QWidget* Widget() override { return this; }
    QString Caption() { return WindowText(); }
    void SetCaption(const QString& caption) { SetWindowText(caption); }
    // Whether the window is shown. A minimised MDI child still is (it stands in the client
    // area as an icon, to be restored), though the toolkit hides its contents meanwhile; a
    // window that was closed is not, whether hidden or on its way to be destroyed.
    bool Visible() const;
    // Paints the shown window on the screen now, as the platform's Repaint does, so that a long
    // piece of work run next without taking events (a company's data being read) runs under
    // the window's picture. A window the window system has not shown yet (a window manager maps
    // and frames a new window in its own time, and a paint before that reaches nothing) is
    // waited for first, taking no user input meanwhile, for a few seconds at most; its picture
    // is then handed to the window system at once.
    void Repaint();

    // Shows the window modally through the dialog service and returns its modal result. A
    // window that its code did not place, and whose position is the default, opens centred on
    // the window it is opened from.
    int ShowModal();
    TPosition Position() const { return FPosition; }
    // poDesktopCenter: each showing of the window on its own ends with CenterOnDesktop, once
    // its OnShow has run (which may still size it).
    void SetPosition(TPosition position) { FPosition = position; }
    // Moves the window, keeping its size, to the middle of the desktop of all screens, never
    // past the desktop's left and top: the whole window, its frame included (see PlaceWhole). A
    // window whose style is an MDI child is centred on the whole client area of the main window
    // (its place counted in the MDI client area), and held by the desktop's left and top all the
    // same.
    virtual void CenterOnDesktop();
    // Centres the whole window, its frame included, on the whole window it is opened from: the
    // window it stands over, else the active window, else the program's main window, else the
    // screen; never past the screen's edges (see PlaceWhole).
    void PlaceOverOpener();
    // The whole window's size, its frame included: the frame the window system gave it, or the
    // one it is expected to give it (see ExpectedFrame); an MDI child's is its sub-window's.
    QSize WholeSize();
    // Gives the whole window, its frame included, the top left corner that `placeFor` gives
    // for its whole size, as the platform places a window before it shows: also before the
    // window system has framed it, by the frame expected. The window is placed by it again by
    // the frame the window system says it will give just before it maps the window, and by the
    // frame it gave once it has mapped it, unless the window was moved meanwhile; so that the
    // window shows where it belongs from the start. An MDI child's sub-window is moved.
    using TWholePlace = std::function<QPoint(const QSize& whole)>;
    void PlaceWhole(const TWholePlace& placeFor);
    // Makes the window's labels fit before it shows: labels that the window places by position
    // grow to their captions (see TLabel). The window itself keeps its design size whatever its
    // controls need, as the platform's forms do, and so do check boxes and radio buttons: a
    // caption longer than that is cut.
    void FitToContent();
    // Runs the modal loop itself: what the standard dialog service does for ShowModal. The
    // windows shown when it starts take no input until it ends (see TDisabledTaskWindows);
    // windows shown while it runs do.
    int ExecModal();
    bool IsModalRunning() const { return FModalLoop != nullptr; }
    int ModalResult() const { return FModalResult; }
    // A result other than mrNone closes a window shown modally as any close does: CloseQuery,
    // then OnClose with its close action, and the modal loop ends. A refusal or caNone puts the
    // result back to mrNone and keeps the window open. On any other window (hidden, shown on
    // its own, or on its way out already) the result is only kept, as the platform's forms do.
    void SetModalResult(int result);
    // Whether the window may close now; ModalResult() tells how it is being closed. The
    // form's answer is true, changed by OnCloseQuery when one is assigned.
    virtual bool CloseQuery();
    // The form's OnCloseQuery event: gets the answer so far and may change it.
    std::function<void(TComponent* sender, bool& canClose)> OnCloseQuery;
    // The button that Esc presses.
    void SetCancelButton(QAbstractButton* button) { FCancelButton = button; }
    // The client area's size; the window's frame is the window manager's. A shown window
    // whose border cannot be sized keeps the new size too.
    void SetClientSize(int width, int height);
    // The bounds of the window's size, frame included (an MDI child's frame is its
    // sub-window's); the toolkit's own least and greatest sizes are those of the client area,
    // so these give them less the frame, once the window has one.
    const TSizeConstraints& Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints& constraints);
    // Whether the shown window may take the new client size, whoever asks for it (the user's
    // sizing or the program). A refused size leaves the window as it was, both sides, not
    // the side that passes. The form's answer is true.
    virtual bool CanResize(int newWidth, int newHeight);

    TFormStyle FormStyle() const { return FFormStyle; }
    // An MDI child moves into the application's MDI client area (it stays on its own while
    // the application has none) and is shown there; a normal window leaves the area. A window
    // on its own that stays on top stands over the windows that do not.
    void SetFormStyle(TFormStyle style);
    // The sub-window that frames an MDI child; null for a window on its own.
    QMdiSubWindow* MDISubWindow() const;
    // The widget that moves and sizes on screen: the MDI sub-window, or the window itself.
    QWidget* FrameWidget();
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    // The two tool-window styles make a window on its own a tool window, the dialog border a
    // dialog, any other border an ordinary window; without a border a window on its own has no
    // frame at all. A border makes a window of its own also of a form made with a parent widget,
    // which then stands over that widget's window; without a border such a form stays placed
    // inside the widget. A window on its own with a single, dialog or tool-window border cannot
    // be sized by the user while it is shown: it keeps the size it had when its OnShow was over.
    void SetBorderStyle(TFormBorderStyle style);
    // Places the form inside the control, as one of the control's own (the platform's Parent): a
    // settings page in its dialog, a filter window in a list's header. It has no frame there and
    // shows and hides with the control.
    void SetParent(QWidget* parent);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    // The boxes of the window's frame. The minimise and maximise boxes stand only beside the
    // system menu, and never on a dialog or tool-window border, whatever the icons ask; the
    // window manager is told so. A window on its own has only the boxes it is given, whatever
    // boxes the window manager draws on it: without the system menu the window system's close
    // request (its close box, Alt+F4) leaves it open; without the minimise box a minimise by
    // the window system is undone, the window shown and active again; without the maximise box
    // a maximise by the window system is undone, the window at its former size and place. The
    // program still hides, closes, minimises and maximises it.
    void SetBorderIcons(TBorderIcons icons);
    TPopupMode PopupMode() const { return FPopupMode; }
    // Takes effect at once, also on a shown window. pmNone lets go of the window it stood over.
    void SetPopupMode(TPopupMode mode);
    QWidget* PopupParent() const { return FPopupParent; }
    // The window stands over the parent's window; a parent makes the popup mode explicit, no
    // parent leaves an explicit window standing over none. A parent that goes away is
    // forgotten.
    void SetPopupParent(QWidget* parent);
    // The mode and the parent at once, taken as given.
    void SetPopup(TPopupMode mode, QWidget* parent);
    // A window on its own takes the window it stands over as it shows.
    void setVisible(bool visible) override;
    // The form's OnClose event: gets the close action the window chose and may change it.
    std::function<void(TComponent* sender, TCloseAction& action)> OnClose;
    // The form's OnActivate event (see DoActivate).
    std::function<void(TComponent* sender)> OnActivate;
    // The form's OnResize event (see Resize).
    std::function<void(TComponent* sender)> OnResize;
    // The program's active form: the window on its own of the program that took the
    // activation last, while it is shown; null when none has since the last one was hidden.
    static TForm* ActiveForm();

protected:
    // Called each time the window is shown (the form's OnShow).
    virtual void DoShow() {}
    // Called when a window on its own becomes the program's active form: shown and taking the
    // activation, or taking it back from another window of the program (a window it opened
    // closing, the user clicking it). A window that is no form (a message box) taking the
    // activation and giving it back, or the whole program left for another and taken back,
    // leaves the active form as it was and activates nothing. The base runs OnActivate.
    virtual void DoActivate();
    // Called once a close was accepted, with the action about to be taken (caHide unless
    // changed); the base runs OnClose. caFree destroys the window once the event is over,
    // caNone keeps it open.
    virtual void DoClose(TCloseAction& action);
    // Called each time the window has taken a new size (the form's Resize); the base runs
    // OnResize. A size that CanResize refused calls nothing.
    virtual void Resize();
    // A layout set on the window bounds nothing: the window opens at the size its code gave
    // it, and only its Constraints bound it (the toolkit would make a window on its own no
    // smaller than what its layout holds, growing it to that).
    bool event(QEvent* event) override;
    // A window on its own shown by the program becomes the active window, as the platform's
    // Show makes it, unless a running ShowModal disabled it: an X11 window manager would leave
    // a tool window (a progress window shown over a modal one) inactive, its keys going to the
    // window underneath, so a tool window asks for the activation.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The window system may give a window its frame only after it showed: its bounds are
    // applied again as it moves and sizes.
    void moveEvent(QMoveEvent* event) override;
    // Every close (the close box, close(), a modal result): a window closed without a result
    // gets mrCancel; CloseQuery once, then DoClose. A refusal, caNone or an exception on the way
    // (the application shows it) keeps the window open without a result. The window system's
    // close request to a window without the system menu is refused before any of it.
    void closeEvent(QCloseEvent* event) override;
    // The window system mapping the window: its frame is known from then on.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A size that CanResize refuses is undone: the toolkit offers no way to refuse it before
    // it is taken. A size taken applies the window's bounds again.
    void resizeEvent(QResizeEvent* event) override;

private:
    int FModalResult = 0;
    // ShowModal is showing the window, through whichever dialog service.
    bool FShownModally = false;
    // The close's own steps run: a result set meanwhile (by CloseQuery or OnClose) is kept.
    bool FClosing = false;
    QEventLoop* FModalLoop = nullptr;
    QAbstractButton* FCancelButton = nullptr;
    TFormStyle FFormStyle = fsNormal;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition FPosition = poDefault;
    TPopupMode FPopupMode = pmNone;
    QPointer<QWidget> FPopupParent;
    void ApplyPopupParent();
    // How the window was placed whole while the window system had not told its frame yet (see
    // PlaceWhole), and where the client went by the frame expected then.
    TWholePlace FPlacedBeforeFrame;
    QPoint FClientPlaced;
    // Places the window again by PlaceWhole's last place, by the frame known now, unless it was
    // moved since; forgets that place once the window system has told the frame.
    void PlaceWholeAgain();
    // The frame of the window's normal state, as far as the window system has told it (see
    // FrameExtent).
    std::optional<QMargins> FNormalFrame;
    // The window's handle in the window system, whose mapping the form hears of.
    QPointer<QWindow> FWatchedHandle;
    void WatchWindowSystem();
    // The window is mapped: its frame is known, its bounds are applied by it, and a place
    // taken by a frame expected is put right by it.
    void FrameTold();
    // Where ShowModal last put the window.
    std::optional<QPoint> FPlacedAt;
    // ShowModal placed the window over its opener and places it again when it shows.
    bool FPlacingOverOpener = false;
    void ApplyBorderIcons();
    // Whether the frame has the box: the system menu's (the close box), the minimise or the
    // maximise box.
    bool HasBox(TBorderIcon box) const;
    // A window on its own without the box: the user has no way to the window system's step.
    bool LacksBox(TBorderIcon box) const { return isWindow() && !HasBox(box); }
    // Holding the size of a shown window whose border cannot be sized, and letting it go
    // (the window's own limits come back).
    bool HasFixedBorder() const;
    void HoldSize();
    void ReleaseSize();
    bool FSizeHeld = false;
    // Lets the window's layout lay its controls out without bounding the window.
    void FreeFromLayoutBounds();
    // The window, active, becomes the program's active form unless it is already.
    void TakeActivation();
    // The refused size is being undone: the old size is not asked about again.
    bool FUndoingResize = false;
    QSize FOwnMinimumSize;
    QSize FOwnMaximumSize;
    TSizeConstraints FConstraints;
    // The client's least and greatest sizes from the constraints and the frame as it stands
    // now; the frame is told only once the window is shown, and may change after.
    void ApplyConstraints();
    // The width and height of the frame of the window's normal state around the client: the
    // largest frame told, or before the window system has framed the window the one expected;
    // none while no frame is known (see ExpectedFrame).
    std::optional<QSize> FrameExtent();
};

// A frame: a reusable group of controls placed on a window. As on the classic platform it is
// no stop of Tab itself (a frame that is one takes Qt::TabFocus): Tab passes through the
// controls inside it. It takes whatever bounds its owner gives it and sets none of its own. A
// frame that places its controls itself (without a layout) asks a layout of its owner for the
// size it had before any layout placed it, its design size, where the toolkit would take it
// for an empty widget of no size at all.
class VCL_EXPORT TFrame : public QWidget, public TWinControl {
    VCL_CLASS(TFrame)
public:
    explicit TFrame(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QSize sizeHint() const override;

protected:
    // Holding the focus itself (given it by the program or an arrow key), it takes no arrows:
    // they move the focus on among the controls of its parent, as on a button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Taken when a layout first asks, before it places the frame.
    mutable QSize FDesignSize;
};

} // namespace Vcl
