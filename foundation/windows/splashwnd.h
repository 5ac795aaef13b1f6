#pragma once
// The window shown while the program starts: a picture, a status line and the version line.
// A plain form, so the text library leaves it alone.
#include "platform/vcl/form.h"

namespace Vcl {
class TImage;
class TLabel;
} // namespace Vcl

class TSplashWnd : public Vcl::TForm {
    VCL_CLASS(TSplashWnd)
public:
    explicit TSplashWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TSplashWnd() override;

    QString GetLabel() const;
    // Shows the status at once and lets pending events run, so it shows while the start-up
    // goes on working.
    void SetLabel(const QString& status);

    Vcl::TImage* Image;
    Vcl::TLabel* Label1;
    Vcl::TLabel* Label2;
};
