#pragma once
// The registry of fiscal-printer drivers: it owns the registered drivers, knows the active
// one, and has every driver read and write its settings.
#include <QString>

#include <memory>

class TCommonContainer;
class TCustomIniFile;
class TFiscalDeviceHandler;

class TFiscalDevice {
public:
    TFiscalDevice();
    virtual ~TFiscalDevice();
    TFiscalDevice(const TFiscalDevice&) = delete;
    TFiscalDevice& operator=(const TFiscalDevice&) = delete;

    int HandlerCount() const { return GetHandlerCount(); }
    TFiscalDeviceHandler* Handlers(int index) const { return GetHandlers(index); }
    TFiscalDeviceHandler* ActiveHandler() const { return FActiveHandler; }

    // The driver at the index, or null outside the list.
    virtual TFiscalDeviceHandler* GetHandlers(int index) const;
    virtual int GetHandlerCount() const;
    // A registered driver or null becomes the active one; any other driver is ignored.
    virtual void SetActiveHandler(TFiscalDeviceHandler* handler);
    // Appends the driver; the registry owns it from then on.
    virtual void RegisterHandler(TFiscalDeviceHandler* handler);
    // Every driver in order; an error of one driver is swallowed and the next goes on.
    virtual void WriteAllToIni(TCustomIniFile& ini);
    virtual void ReadAllFromIni(const TCustomIniFile& ini);
    // The first driver of exactly that name (letter case counts), or null.
    virtual TFiscalDeviceHandler* FindHandlerByName(const QString& name) const;

private:
    std::unique_ptr<TCommonContainer> FHandlers;
    TFiscalDeviceHandler* FActiveHandler = nullptr;
};

// The process-wide registry, created empty on first use.
TFiscalDevice* FiscalDevice();
// Frees the registry with its drivers and creates a new empty one.
void RecreateFiscalDevice();
