#pragma once
// The page view of the tip windows. It shows local HTML pages with their pictures and runs
// no scripts; whether a clicked link is followed inside is decided by the window through
// the before-navigate handler.
#include "platform/vcl/control.h"

#include <QTextBrowser>

#include <functional>

namespace Vcl {

class VCL_EXPORT TWebBrowser : public QTextBrowser, public TWinControl {
    VCL_CLASS(TWebBrowser)
public:
    // Gets the target address of a link the user clicked; true cancels the navigation.
    using BeforeNavigateHandler = std::function<bool(const QString& url)>;

    explicit TWebBrowser(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // Shows the page at the address (file:// pages are read here; others are not fetched). A
    // local page that cannot be read shows an error page with its address and the reason.
    void Navigate(const QString& url);
    QString LocationURL() const { return FLocation; }
    // Pages load synchronously, so the control is never busy between calls.
    bool Busy() const { return false; }
    void SetBeforeNavigate(BeforeNavigateHandler handler) { FBeforeNavigate = std::move(handler); }
    // What a click on a link does: the handler decides, then the page is followed or not.
    void FollowLink(const QUrl& url);

private:
    QString FLocation;
    BeforeNavigateHandler FBeforeNavigate;
};

} // namespace Vcl
