#pragma once
// The interface of a fiscal-printer driver: printing a fiscal receipt (open, item lines,
// payments, close or abort), the device's tax rates, clock and version, and the receipt's
// header and footer texts. The program carries no driver of its own; a concrete driver
// derives from this class and registers with FiscalDevice().
#include "foundation/containeritem.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>

class TCustomIniFile;
class TFiscalDevice;

enum TFiscalDeviceDiscountType { fddNone, fddPercent, fddAmount };
enum TFiscalDevicePaymentMode { fdpmCash, fdpmCard, fdpmVoucher, fdpmCheckque, fdpmCredit, fdpmOther };

// One line of a receipt.
struct TFiscalReceiptItemData {
    QString Name;
    Currency Price;
    double Quantity = 0;
    QString UnitType;
    Currency Amount;
    QString TaxRate;
    double Discount = 0;
    TFiscalDeviceDiscountType DiscountType = fddNone;
};

// One payment of a receipt.
struct TFiscalReceiptPaymentItemData {
    TFiscalDevicePaymentMode Mode = fdpmCash;
    QString Name;
    Currency Amount;
};

class TFiscalDeviceHandler : public TContainerItem {
public:
    // The last receipt's number and time 0, every flag false.
    explicit TFiscalDeviceHandler(TFiscalDevice* parent);
    ~TFiscalDeviceHandler() override;

    TFiscalDevice* Parent() const { return FParent; }
    const QString& Name() const { return FName; }
    const QString& Header() const { return FHeader; }
    void SetHeader(const QString& value) { FHeader = value; }
    bool PrintFooter() const { return FPrintFooter; }
    void SetPrintFooter(bool value) { FPrintFooter = value; }
    const QString& Footer() const { return FFooter; }
    void SetFooter(const QString& value) { FFooter = value; }
    bool PrintSystemNumber() const { return FPrintSystemNumber; }
    void SetPrintSystemNumber(bool value) { FPrintSystemNumber = value; }
    bool Initialized() const { return FInitialized; }
    bool Available() const { return FAvailable; }
    TDateTime LastReceiptDateTime() const { return FLastReceiptDateTime; }
    qint32 LastReceiptNumber() const { return FLastReceiptNumber; }

    int LastError() const { return GetLastError(); }
    QString LastErrorMessage() const { return GetLastErrorMessage(); }
    int TaxRateCount() const { return GetTaxRateCount(); }
    bool Connected() const { return GetConnected(); }
    TDateTime CurrentClock() const { return GetCurrentClock(); }
    // The device's tax rate in per cent and its name, by the device's index.
    double TaxRates(int index) const { return GetTaxRates(index); }
    QString TaxRateNames(int index) const { return GetTaxRateNames(index); }

    virtual int GetLastError() const = 0;
    virtual QString GetLastErrorMessage() const = 0;
    virtual int GetTaxRateCount() const = 0;
    virtual double GetTaxRates(int index) const = 0;
    virtual QString GetTaxRateNames(int index) const = 0;
    virtual bool GetConnected() const = 0;
    virtual TDateTime GetCurrentClock() const = 0;
    // Header, PrintFooter, Footer and PrintSystemNumber in the driver's section, the texts in
    // their one-line form; the system number is not stored.
    virtual void WriteToIni(TCustomIniFile& ini);
    // The same keys; a missing key keeps the current value.
    virtual void ReadFromIni(const TCustomIniFile& ini);
    virtual bool Initialize() = 0;
    virtual bool ExecuteSetup() = 0;
    virtual bool OpenReceipt() = 0;
    virtual bool ReceiptIsOpen() = 0;
    virtual bool AddReceiptItem(const TFiscalReceiptItemData& item) = 0;
    virtual bool AddPaymentItem(const TFiscalReceiptPaymentItemData& payment) = 0;
    virtual bool SetSystemNumber(const QString& number) = 0;
    virtual bool AbortReceipt() = 0;
    virtual bool CloseReceipt() = 0;
    virtual bool Connect() = 0;
    virtual bool Disconnect() = 0;
    virtual bool ProgramHeader(const QString& header, int lineIndex, int options) = 0;
    virtual bool ReadVersion(QString& device, QString& version) = 0;
    // Makes this driver the registry's active one.
    virtual void Activate();

protected:
    TFiscalDevice* FParent;
    QString FName;
    QString FIniSectionName;
    QString FSystemNumber;
    QString FHeader;
    bool FPrintFooter = false;
    QString FFooter;
    bool FPrintSystemNumber = false;
    bool FInitialized = false;
    bool FAvailable = false;
    TDateTime FLastReceiptDateTime = 0;
    qint32 FLastReceiptNumber = 0;
};
