/*
 * Wraps a QTimer whose timeouts call OnTimer if one is set; changing the interval or the enabled
 * state goes through Update, which starts the wait afresh.
 */
#include "platform/vcl/timer.h"

#include <QTimer>

namespace Vcl {

VCL_DEFINE_CLASS(TTimer, TComponent::StaticClass())

TTimer::TTimer(TComponent* owner) : TComponent(owner), FTimer(new QTimer)
{
    QObject::connect(FTimer, &QTimer::timeout, FTimer, [this] {
        if (OnTimer)
            OnTimer(this);
    });
    Update();
}

TTimer::~TTimer()
{
    delete FTimer;
}

void TTimer::SetInterval(int milliseconds)
{
    if (milliseconds == FInterval)
        return;
    FInterval = milliseconds;
    Update();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Update();
}

void TTimer::Update()
{
    // An interval of 0 or less keeps the timer stopped even while it is enabled.
    FTimer->stop();
    if (FEnabled && FInterval > 0)
        FTimer->start(FInterval);
}

} // namespace Vcl
