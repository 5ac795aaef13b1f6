#pragma once
// The about window: logo, product name, version, copyright and the maker's links.
#include "foundation/windows/baseform.h"

namespace Platform {
class ResourceModule;
}
namespace Vcl {
class TButton;
class TImage;
class TLabel;
class TPanel;
} // namespace Vcl
class TLicenceWnd;

class TAboutWnd : public TBaseForm {
    VCL_CLASS(TAboutWnd)
public:
    // The logo comes from the resource module given, qm's by default.
    explicit TAboutWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr,
                       const Platform::ResourceModule* resources = nullptr);

    const QString& CustomTitle() const { return FCustomTitle; }
    void SetCustomTitle(const QString& title) { FCustomTitle = title; }

    Vcl::TImage* Image1;
    Vcl::TLabel* LTitle;
    Vcl::TLabel* LVersion;
    Vcl::TLabel* LAuthor;
    Vcl::TLabel* LInfo;
    Vcl::TLabel* LWWW;
    Vcl::TLabel* LMail;
    Vcl::TPanel* Panel1;
    Vcl::TButton* BHelp;
    Vcl::TButton* BLicence;
    Vcl::TButton* BClose;

protected:
    void DoShow() override;
    void LWWWClick();
    void LMailClick();
    void BHelpClick();
    // Shows the run's one licence window (the one the application owns) modally over this one.
    virtual void BLicenceClick();

private:
    QString FCustomTitle;
    const Platform::ResourceModule* FResources;
};
