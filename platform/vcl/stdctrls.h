#pragma once
// The standard controls whose texts window translation sets.
#include "platform/vcl/control.h"

#include <QBasicTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace Vcl {

// A label. As the platform's labels do by default (AutoSize), a label its window places by
// position grows to show its whole caption in its font: wider, or for a word-wrapped one
// higher; a right-aligned one grows to the left, a centred one on both sides. It never
// shrinks below the size its window gave it, and a layout's label is the layout's business.
class VCL_EXPORT TLabel : public QLabel, public TGraphicControl {
    VCL_CLASS(TLabel)
public:
    explicit TLabel(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // In place of the toolkit's setter, which is not virtual: a label of a design room grows
    // to the new text from its room (see SetDesignRoom).
    void setText(const QString& text);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    // Grows the label to its caption now (a window calls it after placing the label).
    void AdjustBounds();
    // A label of a layout that shows the user's data (a name, a set's name, an amount) keeps
    // the room its window's design gives it, `width` wide and, word-wrapped, `height` high:
    // its caption, however long, asks the layout for no more, so it moves, shrinks or cuts no
    // other control. From that room it grows to its whole caption as a label placed by
    // position does (wider, or for a word-wrapped one higher; right-aligned to the left,
    // centred on both sides), beneath the windowed controls beside it, as a classic label is
    // drawn on its parent under them.
    void SetDesignRoom(int width, int height = 0);
    // A word-wrapped label of a design room asks its layout for no height by its width.
    bool hasHeightForWidth() const override;

    // A label is clicked as the classic one: a press of the left button and its release over
    // the label are a click (a press released off the label is none); the second press of a
    // double click is a double click, no click, so a double click is a click and a double
    // click. A label with neither handler leaves the mouse to the controls under it.
    std::function<void(TComponent* sender)> OnClick;
    std::function<void(TComponent* sender)> OnDblClick;

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool TakesClicks() const { return OnClick || OnDblClick; }
    // Grows the label of a design room from the room its layout gave it last.
    void GrowInRoom();
    bool FAutoSize = true;
    bool FKeepsRoom = false;
    // The room its layout gave it, the place it grew to from there, and whether the label is
    // placing itself now.
    QRect FRoom;
    QRect FGrown;
    bool FGrowing = false;
    // A press of the left button that its release over the label makes a click.
    bool FClicked = false;
};

class VCL_EXPORT TButton : public QPushButton, public TWinControl {
    VCL_CLASS(TButton)
public:
    explicit TButton(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

protected:
    // Enter on the focused button clicks it, in every window as in a dialog; the toolkit does so
    // only for buttons of its own dialogs, so a button of an ordinary window would ignore it.
    // The arrow keys move the focus among the controls of the button's own parent, as the
    // classic form's dialog keys do; the toolkit's button would go on to the window's next tab
    // stop.
    void keyPressEvent(QKeyEvent* event) override;
};

class VCL_EXPORT TGroupBox : public QGroupBox, public TWinControl {
    VCL_CLASS(TGroupBox)
public:
    explicit TGroupBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

protected:
    // Given the focus, the group box holds it, showing no mark, and Tab goes on from it to the
    // first Tab stop inside it; the toolkit's group box would pass the focus straight on to
    // that control.
    void focusInEvent(QFocusEvent* event) override;
    // Holding the focus itself, it takes no arrows: they move the focus on among the controls of
    // its parent, as on a button.
    void keyPressEvent(QKeyEvent* event) override;
};

// A speed button: it never takes the focus. Given a glyph and a caption it shows both, the
// caption beside the glyph; a glyph or a caption alone stands centred.
class VCL_EXPORT TSpeedButton : public QToolButton, public TGraphicControl {
    VCL_CLASS(TSpeedButton)
public:
    explicit TSpeedButton(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
};

// A toolbar button: neither windowed nor one of the captioned controls.
class VCL_EXPORT TToolButton : public QToolButton, public TGraphicControl {
    VCL_CLASS(TToolButton)
public:
    explicit TToolButton(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
};

// Puts a text into a one-line field as the classic controls' text setter does: a text equal to
// the one the field holds changes nothing, so the caret, the selection and the undo history stay
// as the user left them; another text starts the field anew, its undo history gone, with the
// caret at its start and nothing selected, whether the field holds the focus or not. (The
// toolkit's setter starts the field anew every time, with the caret at the end, and a handler
// that shows the typed text again would move the caret under the user's fingers.)
VCL_EXPORT void SetEditText(QLineEdit* edit, const QString& text);

class VCL_EXPORT TEdit : public QLineEdit, public TWinControl {
    VCL_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // In place of the toolkit's setter, which is not virtual: whoever sets the text through the
    // edit gets the rule of SetEditText.
    void setText(const QString& text) { SetEditText(this, text); }
    QString WindowText() override { return text(); }
    void SetWindowText(const QString& text) override { setText(text); }
    // The most characters the user can type or paste (0: no limit), as the classic limit holds
    // them: a keystroke that does not fit does nothing, a paste brings in as much of its text as
    // fits, and the text already there stays. A longer text the program puts in stays whole, and
    // the user may still shorten it.
    void SetMaxLength(int length);
    int MaxLength() const { return FMaxLength; }
    // The toolkit's limit cuts the text the program sets, which would store a shortened value
    // the user never touched: an edit's limit is SetMaxLength.
    void setMaxLength(int) = delete;
    // Shows every character of the text as `mask` (a password edit); a null character shows
    // the text itself again.
    void SetPasswordChar(QChar mask);
    QChar PasswordChar() const { return FPasswordChar; }
    // Makes the edit a labelled edit with the label as its own: the label's accelerator focuses
    // the edit, and the label is enabled and disabled with the edit, so a disabled labelled
    // edit shows a grey label. (A label that only names a control as its buddy keeps its own
    // Enabled, as the platform's labels do.)
    void SetEditLabel(TLabel* label);
    TLabel* EditLabel() const { return FEditLabel; }
    // Entering the edit from another control of its form selects its whole text, so typing
    // replaces it; a left click places the caret instead. Without it the text stays unselected
    // on entry: the caret and the selection are where the user left them, or the caret stands
    // at the start of a text the program put in since.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool autoSelect) { FAutoSelect = autoSelect; }
    void DoEnter() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Pastes as much of the clipboard's text as fits, as one step the user can undo.
    void PasteFitting();
    // A focused read-only edit shows its blinking caret, as the platform's do, where the user
    // moves and selects from with the keyboard (the toolkit draws none).
    void RestartReadOnlyCaret();

    int FMaxLength = 0;
    QChar FPasswordChar;
    QPointer<TLabel> FEditLabel;
    QBasicTimer FCaretBlink;
    bool FCaretShown = false;
    bool FAutoSelect = true;
    Qt::FocusReason FFocusReason = Qt::OtherFocusReason;
    // The text, the selection's anchor and the caret when the focus last went out.
    bool FLeft = false;
    QString FLeftText;
    int FLeftAnchor = 0;
    int FLeftCaret = 0;
};

class VCL_EXPORT TComboBox : public QComboBox, public TWinControl {
    VCL_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    int ItemCount() const { return count(); }
    QString Item(int index) const { return itemText(index); }
    void SetItem(int index, const QString& text) { setItemText(index, text); }
    int ItemIndex() const { return currentIndex(); }
    // Choosing the entry the box has chosen already changes nothing, as the classic setter does:
    // a field holding a typed text with no entry chosen keeps it when -1 is set again (the
    // toolkit's setter puts the chosen entry's text back in the field whatever it held).
    void SetItemIndex(int index)
    {
        if (index != currentIndex())
            setCurrentIndex(index);
    }
    QString WindowText() override { return currentText(); }
    void SetWindowText(const QString& text) override { setEditText(text); }
    // In place of the toolkit's setter: the field of an editable box keeps the rule of
    // SetEditText.
    void setEditText(const QString& text);
    // In place of the toolkit's setter: the field of a drop-down box (csDropDown) follows the
    // classic control. Once the user edits the field with the list closed, no entry is chosen
    // (ItemIndex -1) and the field keeps what he typed; leaving the field chooses no entry of
    // the same text either. Only a pick from the list (or the program) chooses one again;
    // Enter adds no entry.
    void setEditable(bool editable);
    // The field of an editable box is entered as an edit is: its whole text selected, unless a
    // left click placed the caret.
    void DoEnter() override;

    // A sorted box (Sorted) keeps its entries in the order of the locale's comparison, letter
    // case ignored (WideCompareText), as the classic sorted box does: AddItem puts an entry
    // after those that sort before it or equal it, and turning Sorted on sorts the entries
    // there are, the chosen one staying chosen. Unsorted, AddItem appends.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    // The index the entry got.
    int AddItem(const QString& text, const QVariant& data = QVariant());

    // The classic box's width where a form does not set one.
    static constexpr int kDefaultWidth = 145;
    // The width the window's design gives the box, which its entries never change: a box of a
    // layout that lists the user's data (his partners' names, say) asks its window's layout for
    // that width, whatever the length of its entries, and cuts a longer one at its edge, as
    // every classic box keeps the width its form gives it. (The toolkit's box asks for the room
    // of its longest entry, so a long name would widen it and move, shrink or cut the controls
    // beside it.) A box of the window's own texts is left as wide as they are.
    void SetDesignWidth(int width = kDefaultWidth);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Qt::FocusReason FFocusReason = Qt::OtherFocusReason;
    bool FSorted = false;
    int FDesignWidth = 0;
    void FieldEdited();
};

} // namespace Vcl
