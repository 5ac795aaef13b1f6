#pragma once
// The calculators' about box: the family's picture and title, the program's product name,
// version and copyright, the link to the calculators' web page and the terms window.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TBevel;
class TButton;
class TImage;
class TLabel;
} // namespace Vcl

namespace Calcshell {

class TAboutWnd : public TBaseForm {
    VCL_CLASS(TAboutWnd)
public:
    explicit TAboutWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LWebsiteClick();
    void BLicenceClick();
    void BCloseClick();

    Vcl::TImage* Image1;
    Vcl::TLabel* LTitle;
    Vcl::TLabel* LVersion;
    Vcl::TLabel* LCopyright;
    Vcl::TLabel* LWebsite;
    Vcl::TBevel* Bevel1;
    Vcl::TButton* BLicence;
    Vcl::TButton* BClose;
};

// The program-wide about box and terms window, set when the start-up creates them.
extern TAboutWnd* AboutWnd;

} // namespace Calcshell
