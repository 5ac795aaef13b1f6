#pragma once
#include "platform/vcl/control.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace Vcl {

// A rectangle its owner draws on: OnPaint gets the box and a painter on it whenever the box
// needs painting.
class VCL_EXPORT TPaintBox : public QWidget, public TGraphicControl {
    VCL_CLASS(TPaintBox)
public:
    explicit TPaintBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    std::function<void(TPaintBox* sender, QPainter& canvas)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Vcl
