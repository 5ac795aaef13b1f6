#include "foundation/fiscaldevice.h"

#include "foundation/commoncontainer.h"
#include "foundation/fiscaldevicehandler.h"

namespace {

std::unique_ptr<TFiscalDevice>& Instance()
{
    static std::unique_ptr<TFiscalDevice> device;
    return device;
}

} // namespace

TFiscalDevice::TFiscalDevice() : FHandlers(std::make_unique<TCommonContainer>()) {}

TFiscalDevice::~TFiscalDevice()
{
    FActiveHandler = nullptr;
    FHandlers.reset();
}

TFiscalDeviceHandler* TFiscalDevice::GetHandlers(int index) const
{
    return static_cast<TFiscalDeviceHandler*>(FHandlers->getPointer(index));
}

int TFiscalDevice::GetHandlerCount() const
{
    return FHandlers->getCount();
}

void TFiscalDevice::SetActiveHandler(TFiscalDeviceHandler* handler)
{
    if (!handler || FHandlers->getIndex(handler) >= 0)
        FActiveHandler = handler;
}

void TFiscalDevice::RegisterHandler(TFiscalDeviceHandler* handler)
{
    // The registry owns what it holds: a handler listed twice would be freed twice. A null one
    // is not listed either: every place inside the list answers a driver, and a caller walking
    // the drivers up to the count would call through a null one and crash.
    if (handler && FHandlers->getIndex(handler) < 0)
        FHandlers->Add(handler);
}

void TFiscalDevice::WriteAllToIni(TCustomIniFile& ini)
{
    for (int i = 0; i < GetHandlerCount(); ++i) {
        try {
            if (TFiscalDeviceHandler* handler = GetHandlers(i))
                handler->WriteToIni(ini);
        } catch (...) {
            // One driver's broken settings must not keep the others from being stored.
        }
    }
}

void TFiscalDevice::ReadAllFromIni(const TCustomIniFile& ini)
{
    for (int i = 0; i < GetHandlerCount(); ++i) {
        try {
            if (TFiscalDeviceHandler* handler = GetHandlers(i))
                handler->ReadFromIni(ini);
        } catch (...) {
            // As above: the next driver still reads its settings.
        }
    }
}

TFiscalDeviceHandler* TFiscalDevice::FindHandlerByName(const QString& name) const
{
    for (int i = 0; i < GetHandlerCount(); ++i) {
        TFiscalDeviceHandler* handler = GetHandlers(i);
        if (handler && handler->Name() == name)
            return handler;
    }
    return nullptr;
}

TFiscalDevice* FiscalDevice()
{
    if (!Instance())
        Instance() = std::make_unique<TFiscalDevice>();
    return Instance().get();
}

void RecreateFiscalDevice()
{
    Instance().reset();
    Instance() = std::make_unique<TFiscalDevice>();
}
