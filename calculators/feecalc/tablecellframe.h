#pragma once
// A click-to-edit cell: a panel shows the value; a click, a right click or tabbing onto the
// cell puts a one-line edit in its place, Enter or leaving it keeps the text (trimmed),
// Escape gives the shown value back.
#include "platform/vcl/form.h"

namespace Vcl {
class TMemo;
class TPanel;
} // namespace Vcl

class TTableCellFrm : public Vcl::TFrame {
    VCL_CLASS(TTableCellFrm)
public:
    explicit TTableCellFrm(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void SetValue(const QString& value);
    // The edit's text (untrimmed) while editing, else the shown value.
    virtual QString GetValue() const;
    virtual void SetAlignment(Qt::Alignment alignment);
    virtual Qt::Alignment GetAlignment() const;
    virtual void BeginEdit();
    virtual void EndEdit();
    virtual void CancelEdit();

    bool Editing() const;

    Vcl::TPanel* Panel;
    Vcl::TMemo* Memo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FrameEnter();
    void MemoChange();
    void ShowPanel();
    bool FLeaving = false;
};

// The cell frame the start-up creates on its own beside the main window, hidden; the editor
// shows cells of its own.
extern TTableCellFrm* TableCellFrm;
