#pragma once
// The chooser of the character set of CSV files: 27 sets, each known by the numeric code
// the CSV settings store and the text conversion library takes.
#include "platform/vcl/form.h"

namespace Vcl {
class TComboBox;
}

class TCharsetFrame : public Vcl::TFrame {
    VCL_CLASS(TCharsetFrame)
public:
    enum : int { UTF8Charset = 12 };

    explicit TCharsetFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The code of the selected set; UTF-8 (12) when none is selected.
    virtual int GetCharset();
    // Selects the set of the code; a code no item has leaves the selection as it is.
    virtual void SetCharset(int code);

    // The iconv name under which the text conversion library converts the code's set;
    // null for a code outside 1..27.
    static const char* IconvName(int code);
    static constexpr int CharsetCount = 27;

    // Laid out, the frame keeps its design size (254 x 42: the list at its top and room below
    // it), higher only when a larger font makes the list itself higher; the list takes the
    // frame's width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    Vcl::TComboBox* CBCharset;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
