#pragma once
// The base of qm's message windows: a standard icon, a message that sets the window's
// height, and a panel for the buttons of the derived window.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TImage;
class TLabel;
class TPanel;
} // namespace Vcl

class TCustomMessageWndBase : public TBaseForm {
    VCL_CLASS(TCustomMessageWndBase)
public:
    // The platform's standard icons by their resource id.
    enum : quint16 { IDI_APPLICATION = 32512, IDI_HAND = 32513, IDI_QUESTION = 32514, IDI_EXCLAMATION = 32515,
                     IDI_ASTERISK = 32516 };

    explicit TCustomMessageWndBase(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    const QString& Message() const { return FMessage; }
    virtual void SetMessage(const QString& message);
    quint16 IconResID() const { return FIconResID; }
    virtual void SetIconResID(quint16 id);

    Vcl::TImage* IconImage;
    Vcl::TPanel* MessagePanel;
    Vcl::TLabel* MessageLabel;
    Vcl::TPanel* ButtonsPanel;

protected:
    // Run at every new size and after each setter: places the message beside the icon, makes
    // the window as high as the message needs, then runs OnResize.
    void Resize() override;

private:
    QString FMessage;
    quint16 FIconResID = 0;
    bool FInLayout = false;
};
