#pragma once
// The class library's timer: a component that calls its OnTimer every Interval milliseconds
// while it is enabled. Enabling it (again) starts the interval anew.
#include "platform/vcl/component.h"

#include <functional>

class QTimer;

namespace Vcl {

class VCL_EXPORT TTimer : public TComponent {
    VCL_CLASS(TTimer)
public:
    explicit TTimer(TComponent* owner = nullptr);
    ~TTimer() override;

    int Interval() const { return FInterval; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    std::function<void(TTimer*)> OnTimer;

private:
    void Update();

    QTimer* FTimer;
    int FInterval = 1000;
    bool FEnabled = true;
};

} // namespace Vcl
