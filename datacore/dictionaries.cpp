// Dictionary entries, dictionaries and the stored memo texts.
#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/memodictitem.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "datacore/smartcolsrange.h"
#include "datacore/xmlentities_p.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"

// ---- TDictionaryItem

TDictionaryItem::TDictionaryItem(uint16_t typeId) : TBasicDataObject(typeId, nullptr, 0, false) {}

TDictionaryItem::~TDictionaryItem() = default;

void TDictionaryItem::GetFields(TDBFields& fields) const
{
    fields.emplace_back(FTextColumn, FText);
    if (FValueColumn != 0)
        fields.emplace_back(FValueColumn, QString::number(FValue));
}

void TDictionaryItem::SetFields(const TDBFields& fields)
{
    for (const TDBField& field : fields) {
        if (field.Column == FTextColumn)
            FText = field.Value;
        else if (field.Column == FValueColumn)
            FValue = uint32_t(TextToInt(field.Value));
    }
}

bool TDictionaryItem::Assign(const TBasicDataObject& other, bool)
{
    const auto* item = dynamic_cast<const TDictionaryItem*>(&other);
    if (!item)
        return false;
    FId = item->FId;
    FInserted = item->FInserted;
    FDeleted = item->FDeleted;
    FText = item->FText;
    FTextColumn = item->FTextColumn;
    FValue = item->FValue;
    FValueColumn = item->FValueColumn;
    return true;
}

bool TDictionaryItem::AssignAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    if (!Assign(other, onlyRanges))
        return false;
    FId = 0;
    FInserted = false;
    FDeleted = false;
    return true;
}

void TDictionaryItem::WriteXml(QList<QByteArray>& lines, bool, bool) const
{
    lines << "<record accessmode=\"" + QByteArray(FReadOnly ? "0" : "1") + "\" type=\""
            + QByteArray::number(FTypeId) + "\" id=\"" + QByteArray::number(FId) + "\" inserted=\""
            + QByteArray(FInserted ? "1" : "0") + "\" deleted=\"" + QByteArray(FDeleted ? "1" : "0") + "\" >";
    lines << "<fld column=\"172\" value=\"" + QByteArray::number(FValue) + "\" />";
    lines << "<fld column=\"173\" value=\"" + Datacore::FilterXmlEntities(FText.toUtf8()) + "\" />";
    lines << QByteArrayLiteral("</record>");
}

bool TDictionaryItem::ApplyReplyText(const QByteArray&, bool)
{
    return true;
}

// ---- TDictionary

TDictionary::TDictionary(uint16_t typeId) : TBasicObjectList(typeId, nullptr, 0, 0) {}

bool TDictionary::Assign(const TBasicDataObject& other, bool onlyRanges)
{
    const auto* dictionary = dynamic_cast<const TDictionary*>(&other);
    if (!dictionary)
        return false;
    Clear();
    for (unsigned i = 0; i < dictionary->GetCount(); ++i) {
        auto* copy = new TDictionaryItem(FTypeId);
        copy->Assign(*dictionary->GetItem(i), onlyRanges);
        if (!Add(copy))
            delete copy;
    }
    return true;
}

bool TDictionary::AssignAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    const auto* dictionary = dynamic_cast<const TDictionary*>(&other);
    if (!dictionary)
        return false;
    Clear();
    for (unsigned i = 0; i < dictionary->GetCount(); ++i) {
        auto* copy = new TDictionaryItem(FTypeId);
        copy->AssignAsNew(*dictionary->GetItem(i), onlyRanges);
        if (!Add(copy))
            delete copy;
    }
    return true;
}

TBasicDataObject* TDictionary::AddNew()
{
    auto* item = new TDictionaryItem(FTypeId);
    Attach(item, GetCount());
    return item;
}

TDictionaryItem* TDictionary::GetDictionaryItem(unsigned index) const
{
    return dynamic_cast<TDictionaryItem*>(GetItem(index));
}

bool TDictionary::ContainsId(uint32_t id) const
{
    return FindById(id) != nullptr;
}

QString TDictionary::GetText(uint32_t id) const
{
    const auto* item = dynamic_cast<const TDictionaryItem*>(FindById(id));
    return item ? item->GetText() : QString();
}

QString TDictionary::GetTextsOfBits(uint32_t mask) const
{
    QStringList texts;
    for (unsigned bit = 0; bit < 32; ++bit) {
        if (!(mask & (uint32_t(1) << bit)))
            continue;
        const QString text = GetText(uint32_t(1) << bit);
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QLatin1Char(';'));
}

void TDictionary::LoadMemoDictionary(uint32_t number)
{
    TSelectQuery* query = GetQuery();
    query->SetQueryId(MemoQueryId);
    query->Run();
    const TSelectResult* result = query->GetResult();
    for (unsigned r = 0; r < result->GetRecordCount(); ++r) {
        const TSelectRecord* row = result->GetRecord(r);
        const TSelectField* dictionary = row->FieldBySymbol(MemoNumberColumn);
        if (!dictionary || dictionary->AsUnsigned() != number)
            continue;
        auto* item = static_cast<TDictionaryItem*>(AddNew());
        if (const TSelectField* id = row->FieldBySymbol(MemoIdColumn))
            item->SetId(id->AsUnsigned());
        if (const TSelectField* text = row->FieldBySymbol(MemoTextColumn))
            item->SetText(text->GetValue());
        item->SetTextColumn(MemoTextColumn);
        item->SetValueColumn(MemoNumberColumn);
        item->SetValue(dictionary->AsUnsigned());
        TSmartColsRange all;
        all.Include(0);
        item->SetSendColumns(all);
    }
}

TDictionaryItem* TDictionary::AddMemoText(uint32_t number, const QString& text)
{
    // Blanks and control characters go from both ends; a no-break space is part of the text.
    const QString trimmed = TrimControls(text).toString();
    auto* item = static_cast<TDictionaryItem*>(AddNew());
    item->SetValue(number);
    item->SetValueColumn(MemoNumberColumn);
    item->SetText(trimmed);
    item->SetTextColumn(MemoTextColumn);
    item->SetInserted(true);
    return item;
}

// ---- TMemoDictItem

TMemoDictItem::TMemoDictItem()
    : TBasicDataObject(TDictionary::MemoType, nullptr, 0, false),
      FDictionary(this, 0, TDictionary::MemoNumberColumn),
      FText(this, QString(), TDictionary::MemoTextColumn)
{
}

TMemoDictItem::~TMemoDictItem() = default;
