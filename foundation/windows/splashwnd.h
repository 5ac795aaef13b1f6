#pragma once
// The window shown while the program starts: the splash picture filling it, with a status line
// and the version line over its lower band.
// A plain form, so the text library leaves it alone.
#include "platform/vcl/form.h"

namespace Platform {
class ResourceModule;
}
namespace Vcl {
class TImage;
class TLabel;
} // namespace Vcl

class TSplashWnd : public Vcl::TForm {
    VCL_CLASS(TSplashWnd)
public:
    // The picture comes from the resource module given, qm's by default.
    explicit TSplashWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr,
                        const Platform::ResourceModule* resources = nullptr);
    ~TSplashWnd() override;

    QString GetLabel() const;
    // Shows the status at once and lets pending events run, so it shows while the start-up
    // goes on working.
    void SetLabel(const QString& status);

    Vcl::TImage* Image;
    Vcl::TLabel* Label1;
    Vcl::TLabel* Label2;
};
