#pragma once
// The link to the calculator's on-line version, in the bottom right corner of every
// calculator's main window.
#include "foundation/windows/calcs.h"
#include "platform/vcl/form.h"

namespace Vcl {
class TLabel;
}

namespace Calcshell {

class TGoOnlineFrame : public Vcl::TFrame {
    VCL_CLASS(TGoOnlineFrame)
public:
    explicit TGoOnlineFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The address the link opens: the web site's "/runcalc.php?id=" and the calculator type.
    QString OnlineAddress() const;
    void LLinkClick();

    Vcl::TLabel* LLink;
    TCalcType CalcType = cvtNone;
};

} // namespace Calcshell
