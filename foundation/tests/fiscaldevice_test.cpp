#include "foundation/fiscaldevice.h"
#include "foundation/dbsafememinifile.h"
#include "foundation/fiscaldevicehandler.h"
#include "platform/os/exception.h"

#include <gtest/gtest.h>

namespace {

// A driver that answers every device operation with failure; enough to exercise the
// registry and the settings every driver shares.
class TTestHandler : public TFiscalDeviceHandler {
public:
    TTestHandler(TFiscalDevice* parent, const QString& name, bool failOnWrite = false)
        : TFiscalDeviceHandler(parent), FFailOnWrite(failOnWrite)
    {
        FName = name;
        FIniSectionName = QStringLiteral("FISCAL_") + name.toUpper();
    }
    int GetLastError() const override { return 0; }
    QString GetLastErrorMessage() const override { return QString(); }
    int GetTaxRateCount() const override { return 0; }
    double GetTaxRates(int) const override { return 0; }
    QString GetTaxRateNames(int) const override { return QString(); }
    bool GetConnected() const override { return false; }
    TDateTime GetCurrentClock() const override { return 0; }
    void WriteToIni(TCustomIniFile& ini) override
    {
        if (FFailOnWrite)
            throw Exception(QStringLiteral("port closed"));
        TFiscalDeviceHandler::WriteToIni(ini);
    }
    bool Initialize() override { return false; }
    bool ExecuteSetup() override { return false; }
    bool OpenReceipt() override { return false; }
    bool ReceiptIsOpen() override { return false; }
    bool AddReceiptItem(const TFiscalReceiptItemData&) override { return false; }
    bool AddPaymentItem(const TFiscalReceiptPaymentItemData&) override { return false; }
    bool SetSystemNumber(const QString& number) override
    {
        FSystemNumber = number;
        return true;
    }
    bool AbortReceipt() override { return false; }
    bool CloseReceipt() override { return false; }
    bool Connect() override { return false; }
    bool Disconnect() override { return false; }
    bool ProgramHeader(const QString&, int, int) override { return false; }
    bool ReadVersion(QString&, QString&) override { return false; }

    bool FFailOnWrite;
};

TEST(FiscalDevice, ANewRegistryIsEmpty)
{
    TFiscalDevice device;
    EXPECT_EQ(device.HandlerCount(), 0);
    EXPECT_EQ(device.ActiveHandler(), nullptr);
    EXPECT_EQ(device.FindHandlerByName(QStringLiteral("Posnet")), nullptr);
    EXPECT_EQ(device.Handlers(0), nullptr);
}

TEST(FiscalDevice, RegistersFindsAndActivatesDrivers)
{
    TFiscalDevice device;
    auto* posnet = new TTestHandler(&device, QStringLiteral("Posnet"));
    auto* elzab = new TTestHandler(&device, QStringLiteral("Elzab"));
    device.RegisterHandler(posnet);
    device.RegisterHandler(elzab);
    device.RegisterHandler(posnet); // listed once: the registry frees what it holds once
    device.RegisterHandler(nullptr); // nothing listed: every place up to the count is a driver
    EXPECT_EQ(device.HandlerCount(), 2);
    EXPECT_EQ(device.Handlers(1), elzab);
    EXPECT_EQ(device.Handlers(2), nullptr);
    EXPECT_EQ(device.Handlers(-1), nullptr);
    EXPECT_EQ(device.FindHandlerByName(QStringLiteral("Elzab")), elzab);
    EXPECT_EQ(device.FindHandlerByName(QStringLiteral("elzab")), nullptr);

    EXPECT_FALSE(posnet->Initialized());
    EXPECT_FALSE(posnet->PrintFooter());
    EXPECT_EQ(posnet->LastReceiptNumber(), 0);
    EXPECT_DOUBLE_EQ(posnet->LastReceiptDateTime(), 0.0);

    elzab->Activate();
    EXPECT_EQ(device.ActiveHandler(), elzab);
    TTestHandler stranger(&device, QStringLiteral("Stranger"));
    device.SetActiveHandler(&stranger);
    EXPECT_EQ(device.ActiveHandler(), elzab);
    stranger.Activate();
    EXPECT_EQ(device.ActiveHandler(), elzab);
    device.SetActiveHandler(nullptr);
    EXPECT_EQ(device.ActiveHandler(), nullptr);
}

TEST(FiscalDevice, AMultiLineHeaderIsOneIniLineAndComesBack)
{
    TFiscalDevice device;
    auto* handler = new TTestHandler(&device, QStringLiteral("Posnet"));
    device.RegisterHandler(handler);
    handler->SetHeader(QStringLiteral("Sklep \"Pod Lipą\"\r\nul. Długa 1"));
    handler->SetFooter(QStringLiteral("Dziękujemy"));
    handler->SetPrintFooter(true);
    handler->SetSystemNumber(QStringLiteral("ABC123"));
    TDBSafeMemIniFile ini{QString()};
    device.WriteAllToIni(ini);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("FISCAL_POSNET")),
              (QStringList{"Header", "PrintFooter", "Footer", "PrintSystemNumber"}));
    const QString stored = ini.ReadString(QStringLiteral("FISCAL_POSNET"), QStringLiteral("Header"), QString());
    EXPECT_FALSE(stored.contains(u'\n'));
    EXPECT_FALSE(stored.contains(u' '));

    TFiscalDevice other;
    auto* reader = new TTestHandler(&other, QStringLiteral("Posnet"));
    other.RegisterHandler(reader);
    reader->SetPrintSystemNumber(true);
    ini.DeleteKey(QStringLiteral("FISCAL_POSNET"), QStringLiteral("PrintSystemNumber"));
    other.ReadAllFromIni(ini);
    EXPECT_EQ(reader->Header(), handler->Header());
    EXPECT_EQ(reader->Footer(), QStringLiteral("Dziękujemy"));
    EXPECT_TRUE(reader->PrintFooter());
    EXPECT_TRUE(reader->PrintSystemNumber()); // missing key keeps the value
}

TEST(FiscalDevice, ADriverThatFailsToWriteDoesNotStopTheOthers)
{
    TFiscalDevice device;
    device.RegisterHandler(new TTestHandler(&device, QStringLiteral("First")));
    device.RegisterHandler(new TTestHandler(&device, QStringLiteral("Second"), true));
    device.RegisterHandler(new TTestHandler(&device, QStringLiteral("Third")));
    TDBSafeMemIniFile ini{QString()};
    EXPECT_NO_THROW(device.WriteAllToIni(ini));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"FISCAL_FIRST", "FISCAL_THIRD"}));
}

TEST(FiscalDevice, RecreateGivesANewEmptyRegistry)
{
    TFiscalDevice* first = FiscalDevice();
    EXPECT_EQ(FiscalDevice(), first);
    first->RegisterHandler(new TTestHandler(first, QStringLiteral("Posnet")));
    RecreateFiscalDevice();
    EXPECT_EQ(FiscalDevice()->HandlerCount(), 0);
    EXPECT_EQ(FiscalDevice()->ActiveHandler(), nullptr);
}

} // namespace
