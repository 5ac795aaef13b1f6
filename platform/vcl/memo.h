#pragma once
#include "platform/vcl/control.h"

#include <QPlainTextEdit>

namespace Vcl {

// A multi-line edit field holding lines of plain text. Its text is the classic memo's: the
// lines joined with CR LF, however a line break came in (typed, pasted or set as LF, CR or
// CR LF). The toolkit's own toPlainText joins with a bare LF and is not the memo's text.
class VCL_EXPORT TMemo : public QPlainTextEdit, public TWinControl {
    VCL_CLASS(TMemo)
public:
    explicit TMemo(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // The lines joined with CR LF (no line break after the last).
    QString Text() const;
    // CR LF, a lone LF and a lone CR each end a line. A text that is the memo's own, line breaks
    // aside, changes nothing: the caret, the selection and the undo history stay as they were.
    void SetText(const QString& text);
    // In place of the toolkit's setter, which is not virtual: whoever sets the text through the
    // memo gets SetText.
    void setPlainText(const QString& text) { SetText(text); }
    // The lines without their breaks; an empty memo has none, and a last empty line after a
    // final break is not counted.
    QStringList Lines() const;
    // Each entry a line (an entry holding a line break gives more than one).
    void SetLines(const QStringList& lines);
    // Adds a line after the last one, as the classic memo's Lines.Add does: a memo that is
    // empty or ends with a line break takes the line in that empty last line and a break after
    // it; any other memo gets a break and then the line. The toolkit's appendPlainText would
    // leave an empty line in between after a final break.
    void AddLine(const QString& line);
    QString WindowText() override { return Text(); }
    void SetWindowText(const QString& text) override { SetText(text); }
    // The most characters the user can type or paste (0: no limit), counted in the memo's text,
    // where a line break is its two characters CR LF. As the classic limit holds them: a
    // keystroke that does not fit does nothing, a paste brings in as much of its text as fits
    // (never half a line break), and the text already there stays. A longer text the program
    // puts in stays whole, and the user may still shorten it.
    void SetMaxLength(int length);
    int MaxLength() const { return FMaxLength; }
    // WantReturns (default true): off, Enter and Shift+Enter break no line but go on to the
    // window (its default button), as in the classic memo.
    void SetWantReturns(bool want) { FWantReturns = want; }
    bool WantReturns() const { return FWantReturns; }
    // WordWrap (default true): off, a line longer than the memo runs on past its right edge.
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

protected:
    // A read-only memo keeps its caret, and the keyboard moves and selects in it, as in the
    // platform's (the toolkit leaves a read-only text to the mouse).
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // As much of a text the user brings in as fits in place of the selection, its line breaks
    // as LF.
    QString FittingPart(const QString& inserted) const;

    int FMaxLength = 0;
    bool FWantReturns = true;
};

} // namespace Vcl
