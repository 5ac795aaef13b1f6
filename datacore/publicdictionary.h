#pragma once
// A process-wide cache of a dictionary that many windows share and that changes seldom: read
// from a select query on first use, kept until dropped. The data server's "updatedicts" news
// drops every cached one (FreeAll) so that the next use reads it again. A multilingual
// dictionary's query gives the id, the default text and one text column per registered
// language; the entries then show the current language's text.
#include "datacore/selectquery.h"

#include <cstdint>
#include <memory>

class TDictionary;

class TPublicDictionary {
public:
    struct TLanguage {
        uint32_t Id = 0;
        // The index (from 0) of the language's text column in the query result.
        uint32_t Column = 0;
    };

    // Entered in the registry of public dictionaries for its lifetime; nothing is loaded yet.
    // The registry owns it: one made with new and never freed is freed when the process ends.
    TPublicDictionary(uint32_t queryId, uint32_t idColumn, uint32_t textColumn, uint32_t valueColumn,
                      uint32_t dictionaryType);
    TPublicDictionary(const TPublicDictionary&) = delete;
    TPublicDictionary& operator=(const TPublicDictionary&) = delete;

    virtual void Load();
    // The cached dictionary, loaded first when there is none; owned by this object.
    virtual TDictionary* GetDictionary();
    virtual void ApplyLanguage(uint32_t languageId);
    virtual bool IsMultilingual() const;
    virtual void SetOrderByColumn(uint32_t column);
    virtual void SetAscending(bool ascending);
    virtual ~TPublicDictionary();
    virtual void Reload();
    // Drops the cache; the next GetDictionary loads again.
    virtual void Free();

    bool IsLoaded() const { return FDictionary != nullptr; }
    TSelectQuery& GetQuery() { return FQuery; }

    static void FreeAll();
    static unsigned GetLanguageCount();
    // The index must be below the count.
    static const TLanguage& GetLanguage(unsigned index);
    static const TLanguage* FindLanguage(uint32_t id);
    // Registers a language (a later one with the same id is not added again).
    static void RegisterLanguage(uint32_t id, uint32_t column);
    // The language applied to every dictionary loaded from now on; null or an id that is not
    // registered sets none.
    static void SetCurrentLanguage(const uint32_t* id);
    static const TLanguage* GetCurrentLanguage();
    // Forgets every language and the current one.
    static void ClearLanguages();

private:
    uint32_t FQueryId;
    uint32_t FIdColumn;
    uint32_t FTextColumn;
    uint32_t FValueColumn;
    uint32_t FDictionaryType;
    std::unique_ptr<TDictionary> FDictionary;
    TSelectQuery FQuery;
};
