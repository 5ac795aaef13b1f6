#include "foundation/fiscaldevicehandler.h"

#include "foundation/appsettingsbase.h"
#include "foundation/custominifile.h"
#include "foundation/fiscaldevice.h"

TFiscalDeviceHandler::TFiscalDeviceHandler(TFiscalDevice* parent) : FParent(parent) {}

TFiscalDeviceHandler::~TFiscalDeviceHandler() = default;

void TFiscalDeviceHandler::WriteToIni(TCustomIniFile& ini)
{
    ini.WriteString(FIniSectionName, QStringLiteral("Header"), TAppSettingsBase::EncodeSpecialChars(FHeader));
    ini.WriteBool(FIniSectionName, QStringLiteral("PrintFooter"), FPrintFooter);
    ini.WriteString(FIniSectionName, QStringLiteral("Footer"), TAppSettingsBase::EncodeSpecialChars(FFooter));
    ini.WriteBool(FIniSectionName, QStringLiteral("PrintSystemNumber"), FPrintSystemNumber);
}

void TFiscalDeviceHandler::ReadFromIni(const TCustomIniFile& ini)
{
    FHeader = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(FIniSectionName, QStringLiteral("Header"), TAppSettingsBase::EncodeSpecialChars(FHeader)));
    FPrintFooter = ini.ReadBool(FIniSectionName, QStringLiteral("PrintFooter"), FPrintFooter);
    FFooter = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(FIniSectionName, QStringLiteral("Footer"), TAppSettingsBase::EncodeSpecialChars(FFooter)));
    FPrintSystemNumber = ini.ReadBool(FIniSectionName, QStringLiteral("PrintSystemNumber"), FPrintSystemNumber);
}

void TFiscalDeviceHandler::Activate()
{
    if (FParent)
        FParent->SetActiveHandler(this);
}
