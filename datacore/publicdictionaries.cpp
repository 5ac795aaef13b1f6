// The public dictionaries and lists with their class-wide registries.
#include "datacore/publicdictionary.h"
#include "datacore/publiclist.h"

#include "datacore/basicobjectlist.h"
#include "datacore/commoncontainer.h"
#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/selectresult.h"

#include <stdexcept>

namespace {

// A registry owns its members: whatever is still registered when the process ends is freed
// with it. A member leaves the registry when it is freed, so the registry frees from the end
// and takes each member out first (its destructor then finds nothing to take out).
template <class T>
struct TRegistry {
    TRegistry() { Members.SetOwnsItems(false); }
    ~TRegistry()
    {
        while (Members.Count() != 0) {
            const unsigned last = Members.Count() - 1;
            T* member = Members[last];
            Members.ExtractAt(last);
            delete member;
        }
    }
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    CommonContainer<T> Members;
};

CommonContainer<TPublicDictionary>& Dictionaries()
{
    static TRegistry<TPublicDictionary> registry;
    return registry.Members;
}

CommonContainer<TPublicList>& Lists()
{
    static TRegistry<TPublicList> registry;
    return registry.Members;
}

struct TLanguages {
    CommonContainer<TPublicDictionary::TLanguage> List; // owning
    int Current = -1;
};

TLanguages& Languages()
{
    static TLanguages languages;
    return languages;
}

TPublicList::TListMaker& ListMaker()
{
    static TPublicList::TListMaker maker;
    return maker;
}

} // namespace

// ---- TPublicDictionary

TPublicDictionary::TPublicDictionary(uint32_t queryId, uint32_t idColumn, uint32_t textColumn, uint32_t valueColumn,
                                     uint32_t dictionaryType)
    : FQueryId(queryId),
      FIdColumn(idColumn),
      FTextColumn(textColumn),
      FValueColumn(valueColumn),
      FDictionaryType(dictionaryType)
{
    Dictionaries().Add(this);
}

TPublicDictionary::~TPublicDictionary()
{
    Dictionaries().Extract(this);
}

void TPublicDictionary::Load()
{
    // Built aside: a failing query leaves nothing cached, so the next use asks again.
    auto dictionary = std::make_unique<TDictionary>(uint16_t(FDictionaryType));
    FQuery.SetQueryId(FQueryId);
    FQuery.Run();
    const TSelectResult* result = FQuery.GetResult();
    for (unsigned r = 0; r < result->GetRecordCount(); ++r) {
        const TSelectRecord* row = result->GetRecord(r);
        auto* item = static_cast<TDictionaryItem*>(dictionary->AddNew());
        if (const TSelectField* id = row->FieldBySymbol(FIdColumn))
            item->SetId(uint32_t(id->AsInteger()));
        if (const TSelectField* text = row->FieldBySymbol(FTextColumn))
            item->SetText(text->GetValue());
        if (FValueColumn != 0)
            if (const TSelectField* value = row->FieldBySymbol(FValueColumn))
                item->SetValue(uint32_t(value->AsInteger()));
    }
    FDictionary = std::move(dictionary);
    if (const TLanguage* language = GetCurrentLanguage())
        ApplyLanguage(language->Id);
}

TDictionary* TPublicDictionary::GetDictionary()
{
    if (!FDictionary)
        Load();
    return FDictionary.get();
}

void TPublicDictionary::ApplyLanguage(uint32_t languageId)
{
    const TLanguage* language = FindLanguage(languageId);
    const TSelectResult* result = FQuery.GetResult();
    if (!FDictionary || !language || language->Column >= result->GetColumnCount() || result->GetColumnCount() <= 2
        || result->GetRecordCount() == 0 || FDictionary->GetCount() != result->GetRecordCount())
        return;
    for (unsigned i = 0; i < FDictionary->GetCount(); ++i) {
        const TSelectField* text = result->GetRecord(i)->GetField(language->Column);
        if (TDictionaryItem* item = FDictionary->GetDictionaryItem(i); item && text)
            item->SetText(text->GetValue());
    }
}

bool TPublicDictionary::IsMultilingual() const
{
    const unsigned languages = GetLanguageCount();
    return languages != 0 && FQuery.GetResult()->GetColumnCount() == languages + 2;
}

void TPublicDictionary::SetOrderByColumn(uint32_t column)
{
    FQuery.SetOrderByColumn(column);
}

void TPublicDictionary::SetAscending(bool ascending)
{
    FQuery.SetAscending(ascending);
}

void TPublicDictionary::Reload()
{
    Free();
    Load();
}

void TPublicDictionary::Free()
{
    FDictionary.reset();
}

void TPublicDictionary::FreeAll()
{
    CommonContainer<TPublicDictionary>& registry = Dictionaries();
    for (unsigned i = 0; i < registry.Count(); ++i)
        registry[i]->Free();
}

unsigned TPublicDictionary::GetLanguageCount()
{
    return Languages().List.Count();
}

const TPublicDictionary::TLanguage& TPublicDictionary::GetLanguage(unsigned index)
{
    const CommonContainer<TLanguage>& list = Languages().List;
    if (index >= list.Count())
        throw std::out_of_range("TPublicDictionary::GetLanguage");
    return *list[index];
}

const TPublicDictionary::TLanguage* TPublicDictionary::FindLanguage(uint32_t id)
{
    const CommonContainer<TLanguage>& list = Languages().List;
    for (unsigned i = 0; i < list.Count(); ++i)
        if (list[i]->Id == id)
            return list[i];
    return nullptr;
}

void TPublicDictionary::RegisterLanguage(uint32_t id, uint32_t column)
{
    if (FindLanguage(id))
        return;
    Languages().List.Add(new TLanguage{id, column});
}

void TPublicDictionary::SetCurrentLanguage(const uint32_t* id)
{
    TLanguages& languages = Languages();
    languages.Current = -1;
    if (!id)
        return;
    for (unsigned i = 0; i < languages.List.Count(); ++i)
        if (languages.List[i]->Id == *id)
            languages.Current = int(i);
}

const TPublicDictionary::TLanguage* TPublicDictionary::GetCurrentLanguage()
{
    const TLanguages& languages = Languages();
    return languages.Current < 0 ? nullptr : languages.List[unsigned(languages.Current)];
}

void TPublicDictionary::ClearLanguages()
{
    Languages().List.Clear();
    Languages().Current = -1;
}

// ---- TPublicList

TPublicList::TPublicList(uint32_t listId) : FListId(listId)
{
    Lists().Add(this);
}

TPublicList::~TPublicList()
{
    Lists().Extract(this);
}

TBasicObjectList* TPublicList::GetList()
{
    if (!FList)
        Load();
    return FList.get();
}

void TPublicList::Load()
{
    // A number the model has no list for stays unloaded; the next use asks again.
    // Built aside: a load that fails caches nothing, so the next use runs the query again
    // instead of showing an empty list as if it held no rows.
    const TListMaker& maker = ListMaker();
    std::unique_ptr<TBasicObjectList> list(maker ? maker(FListId) : nullptr);
    if (list)
        list->Load(0);
    FList = std::move(list);
}

void TPublicList::Reload()
{
    Free();
    Load();
}

void TPublicList::Free()
{
    FList.reset();
}

void TPublicList::FreeAll()
{
    CommonContainer<TPublicList>& registry = Lists();
    for (unsigned i = 0; i < registry.Count(); ++i)
        registry[i]->Free();
}

void TPublicList::SetListMaker(TListMaker maker)
{
    ListMaker() = std::move(maker);
}
