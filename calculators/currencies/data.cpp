#include "calculators/currencies/data.h"

#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"

TCurrency::TCurrency()
    : TBasicDataObject(kCurrencyObjectType, nullptr, 0, false),
      Name(this, QString(), 322),
      NamePlural(this, QString(), 323),
      NameGenitivePlural(this, QString(), 324),
      EnglishName(this, QString(), 325),
      ISOCode(this, QString(), 326),
      Symbol(this, QString(), 327),
      NBPTable(this, QString(), 328),
      Denominator(this, 1, 329),
      Rate(this, 1.0, 330),
      RateDate(this, TDateTime(0), 331)
{
}

TBasicDataObject* TCurrCalcDataObjectFactory::CreateObject(uint16_t typeId, bool)
{
    return typeId == kCurrencyObjectType ? new TCurrency : nullptr;
}

bool TCurrCalcDataObjectFactory::ColumnExistsInVersion(const QByteArray&, const QByteArray&)
{
    return true;
}

bool TCurrCalcDataObjectFactory::IsKnownSignature(const QByteArray&)
{
    return true;
}

TCurrCalcDataObjectFactory* GetCurrCalcDataObjectFactory()
{
    static TCurrCalcDataObjectFactory factory;
    return &factory;
}

void FillCurrenciesList(TCurrenciesList& list, const QList<QByteArray>& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A comma that ends the line opens no field after it: "a,b,c,d,e,f,g,h,i," holds nine.
        // Latin-1 carries every byte through unchanged.
        std::vector<QString> pieces;
        if (SplitText(QChar(u','), QString::fromLatin1(lines[i]), pieces) < 10)
            continue;
        QList<QByteArray> fields;
        for (const QString& piece : pieces)
            fields << piece.toLatin1();
        TCurrency* currency = list.AddNewTyped();
        if (!currency)
            continue;
        currency->SetId(uint32_t(i + 1));
        currency->Name.SetValue(Textmorph::UTF8ToUnicode_2(fields[0]));
        currency->NamePlural.SetValue(Textmorph::UTF8ToUnicode_2(fields[1]));
        currency->NameGenitivePlural.SetValue(Textmorph::UTF8ToUnicode_2(fields[2]));
        currency->EnglishName.SetValue(Textmorph::UTF8ToUnicode_2(fields[3]));
        currency->ISOCode.SetValue(QString::fromLatin1(fields[4]));
        currency->Symbol.SetValue(Textmorph::UTF8ToUnicode_2(fields[5]));
        currency->NBPTable.SetValue(QString::fromLatin1(fields[6]));
        currency->Denominator.SetValue(uint32_t(TextToInt(QString::fromLatin1(fields[7]))));
        currency->Rate.SetValue(0.0);
        currency->RateDate.SetValue(TDateTime(0));
    }
}

TCurrenciesList& GetCurrenciesList()
{
    static TCurrenciesList* list = [] {
        auto* created = new TCurrenciesList(nullptr, 0, 0);
        QStringList lines;
        LoadStringsFromResource(lines, QStringLiteral("IDR_CURRENCIES"),
                                Platform::FindResourceModule(QStringLiteral("currencies")));
        // The lines were read byte for byte; their bytes are UTF-8.
        QList<QByteArray> bytes;
        bytes.reserve(lines.size());
        for (const QString& line : lines)
            bytes << Platform::StringToAnsi(line);
        FillCurrenciesList(*created, bytes);
        return created;
    }();
    return *list;
}

QString CurrencyCodeById(unsigned id)
{
    const TCurrency* currency = GetCurrenciesList().FindTypedById(id);
    return currency ? currency->ISOCode.AsString() : QString();
}
