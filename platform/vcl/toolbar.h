#pragma once
// Tool bars and the status bar of a main window. A tool bar holds the buttons of actions,
// separators and drop-down buttons that open a pop-up menu; like the platform's tool bar,
// separators count among its buttons. The status bar shows one panel of text.
#include "platform/vcl/control.h"

#include <QStatusBar>
#include <QToolBar>

class QLabel;
class QToolButton;

namespace Vcl {

class TAction;
class TPopupMenu;

class VCL_EXPORT TToolBar : public QToolBar, public TWinControl {
    VCL_CLASS(TToolBar)
public:
    explicit TToolBar(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    void AddAction(TAction* action);
    void AddSeparator();
    // A button that drops the menu down when pressed; named, so the program can find it.
    QToolButton* AddDropDown(const QString& name, const QString& caption, TPopupMenu* menu);

    // Every button, separators included, in order.
    int ButtonCount() const;
    // The width every button of the bar is given.
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int height);

protected:
    // The bar takes no arrows: given the focus, each arrow goes on round its parent's controls.
    void keyPressEvent(QKeyEvent* event) override;
    // A button of an action shows the action's hint while the pointer rests on it, nothing when
    // the action has none (the toolkit's button would show its caption).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeButton(QAction* action);

    int FButtonWidth = 23;
    int FButtonHeight = 22;
};

class VCL_EXPORT TStatusBar : public QStatusBar, public TWinControl {
    VCL_CLASS(TStatusBar)
public:
    explicit TStatusBar(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // The text of the one panel.
    QString PanelText() const;
    void SetPanelText(const QString& text);

protected:
    // As the tool bar's.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* FPanel;
};

} // namespace Vcl
