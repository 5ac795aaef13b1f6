#pragma once
// The in-place editors of list cells. Inside a row window they keep Tab for the list's own
// navigation instead of letting the dialog move the focus.
#include "platform/vcl/checkbox.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QKeyEvent>

namespace SmartListEditors {
// True for a key the row window takes over from an editor inside it.
bool WantsKey(QWidget* editor, QKeyEvent* event);
} // namespace SmartListEditors

class TSmartListEdit : public Vcl::TEdit {
public:
    explicit TSmartListEdit(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr) : TEdit(owner, parent) {}
    int Alignment() const { return FAlignment; }
    void SetAlignment(int alignment); // taLeftJustify, taRightJustify, taCenter

protected:
    bool event(QEvent* event) override;

private:
    int FAlignment = 0;
};

class TSmartListMemo : public Vcl::TMemo {
public:
    explicit TSmartListMemo(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr) : TMemo(owner, parent) {}

protected:
    bool event(QEvent* event) override;
};

class TSmartListComboBox : public Vcl::TComboBox {
public:
    explicit TSmartListComboBox(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr)
        : TComboBox(owner, parent)
    {
    }

protected:
    bool event(QEvent* event) override;
};

class TSmartListCheckBox : public Vcl::TCheckBox {
public:
    explicit TSmartListCheckBox(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr)
        : TCheckBox(owner, parent)
    {
    }

protected:
    bool event(QEvent* event) override;
};
