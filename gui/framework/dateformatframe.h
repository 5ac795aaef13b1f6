#pragma once
// The chooser of the date layout of CSV files: 24 layouts of day, month and year. The shown
// texts follow the interface language; the layouts returned never do.
#include "platform/vcl/form.h"

#include <QByteArray>
#include <QStringList>

namespace Vcl {
class TComboBox;
}

class TDateFormatFrame : public Vcl::TFrame {
    VCL_CLASS(TDateFormatFrame)
public:
    explicit TDateFormatFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The layout of the selected item ("DD-MM-YYYY"...); the first layout when none is
    // selected, so a caller always gets a layout it can use.
    virtual QByteArray GetDateFormat();

    // Laid out, the frame keeps its design size (142 x 38: the list at its top and room below
    // it), higher only when a larger font makes the list itself higher; the list takes the
    // frame's width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    Vcl::TComboBox* CBDateFormat;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QByteArray> FFormats;
};
