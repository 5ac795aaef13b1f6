#pragma once
// The tip window: a local HTML page with a box that stops the page from showing again.
// Closed with the box ticked, its modal result is Cancel; otherwise OK.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TCheckBox;
class TPanel;
class TWebBrowser;
} // namespace Vcl

class THTMLTipWnd : public TBaseForm {
    VCL_CLASS(THTMLTipWnd)
public:
    explicit THTMLTipWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Remembers the page's address and shows it.
    virtual void SetURL(const QString& url);
    // The address the page view shows now.
    virtual QString GetURL();
    // Whether a clicked link that leaves the page is opened outside; true in the base.
    virtual bool DoBeforeNavigate(const QString& url);
    // Told of every clicked link that leaves the page; nothing in the base.
    virtual void DoProcessClickedURL(const QString& url);

    // Sets the client width to 917 pixels at 120 pixels per inch, scaled to the screen's.
    void ScaleWidthToScreen();

    Vcl::TPanel* BottomPanel;
    Vcl::TButton* BClose;
    Vcl::TCheckBox* CBDontShow;
    Vcl::TWebBrowser* Browser;

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent* event) override;
    // True cancels the page view's own navigation.
    bool BeforeNavigate(const QString& url);

private:
    int ResultByBox() const;

    QString FURL;
};
