#pragma once
// The window that shows the licence agreement, embedded in the program (RCDATA 1001,
// Windows-1250 text with CR LF line ends).
#include "foundation/windows/baseform.h"

namespace Platform {
class ResourceModule;
}
namespace Vcl {
class TButton;
class TMemo;
class TPanel;
} // namespace Vcl

class TLicenceWnd : public TBaseForm {
    VCL_CLASS(TLicenceWnd)
public:
    // The text comes from the resource module given, qm's by default.
    explicit TLicenceWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr,
                         const Platform::ResourceModule* resources = nullptr);

    // The window builds no texts of its own around a change of language.
    void OnBeforeShellLoad() override;
    void OnShellLoaded() override;

    Vcl::TPanel* Panel1;
    Vcl::TButton* BClose;
    Vcl::TMemo* Memo;

    // A size below the design width or height is refused as a whole: the window keeps the
    // size it had, the side that would still fit included.
    bool CanResize(int newWidth, int newHeight) override;

protected:
    void DoShow() override;

private:
    // The design size: the window can grow, never shrink below it.
    int FMinWidth;
    int FMinHeight;
};
