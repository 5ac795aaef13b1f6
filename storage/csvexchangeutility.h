#pragma once
// The settings of CSV import and export and the object types that can be exchanged, one
// TCsvExchangeItem each. Export runs an item's select query and writes CSV lines; import
// hands the CSV text to the data server (action 15), which does the work. The items can also
// be described as a <csvcapabilities> document and rebuilt from one.
#include "datacore/commoncontainer.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace Network {
class TNetworkClient;
}

namespace Dataexchange {

class TCsvExchangeItem;

class TCsvExchangeUtility {
public:
    TCsvExchangeUtility();
    TCsvExchangeUtility(const TCsvExchangeUtility&) = delete;
    TCsvExchangeUtility& operator=(const TCsvExchangeUtility&) = delete;

    virtual unsigned Count() const;
    virtual TCsvExchangeItem* GetItem(unsigned position) const;
    virtual void Clear();
    // Replaces the lines by the <csvcapabilities> document of the items.
    virtual void WriteCapabilitiesXml(QList<QByteArray>& lines) const;
    // Rebuilds the items from a <csvcapabilities> document; false, with the items unchanged,
    // for anything else.
    virtual bool ReadCapabilitiesXml(const QList<QByteArray>& lines);
    // Asks the data server for the capabilities (action 21) unless they were read already.
    virtual void RetrieveCapabilities();
    virtual ~TCsvExchangeUtility();

    TCsvExchangeItem* AddItem(uint32_t objectType);

    // The settings; the separators are single characters of the ANSI code page.
    char FieldSeparator() const { return FFieldSeparator; }
    void SetFieldSeparator(char value) { FFieldSeparator = value; }
    char DecimalSeparator() const { return FDecimalSeparator; }
    void SetDecimalSeparator(char value) { FDecimalSeparator = value; }
    // Date-time patterns: "yyyy" year, "mm" month (the minute after "hh"), "dd" day, "hh" hour,
    // "nn" minute, "ss" second, "zzz" milliseconds, letters in any case.
    const QByteArray& DateFormat() const { return FDateFormat; }
    void SetDateFormat(const QByteArray& value) { FDateFormat = value; }
    const QByteArray& TimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const QByteArray& value) { FTimeFormat = value; }
    const QByteArray& DateTimeFormat() const { return FDateTimeFormat; }
    void SetDateTimeFormat(const QByteArray& value) { FDateTimeFormat = value; }
    // The charset code of the CSV file (11 Windows-1250, 12 UTF-8, ...), converted by textmorph.
    uint8_t Charset() const { return FCharset; }
    void SetCharset(uint8_t value) { FCharset = value; }
    bool IncludesHeaders() const { return FIncludesHeaders; }
    void SetIncludesHeaders(bool value) { FIncludesHeaders = value; }
    bool FlattenMultiLineText() const { return FFlattenMultiLineText; }
    void SetFlattenMultiLineText(bool value) { FFlattenMultiLineText = value; }
    // 1 replace completely, 2 add new, 3 update existing, 4 add and update.
    uint32_t ImportMode() const { return FImportMode; }
    void SetImportMode(uint32_t value) { FImportMode = value; }
    bool CapabilitiesLoaded() const { return FCapabilitiesLoaded; }

    // Where import sends its request; by default the process-wide data-access client. Export
    // runs its select query on the data server's direct road, as every select query does.
    void SetClient(Network::TNetworkClient* client) { FClient = client; }
    Network::TNetworkClient& Client() const;

private:
    CommonContainer<TCsvExchangeItem> FItems;
    char FFieldSeparator = ',';
    char FDecimalSeparator = '.';
    QByteArray FDateFormat = "YYYYMMDD";
    QByteArray FTimeFormat;
    QByteArray FDateTimeFormat;
    uint8_t FCharset = 12;
    bool FIncludesHeaders = true;
    bool FFlattenMultiLineText = true;
    uint32_t FImportMode = 1;
    bool FCapabilitiesLoaded = false;
    Network::TNetworkClient* FClient = nullptr;
};

} // namespace Dataexchange
