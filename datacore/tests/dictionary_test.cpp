/*
 * Checks dictionaries of id and text entries, memo texts saved through them, and the public
 * dictionaries and lists that load on first use and are then kept. The fixture makes the example
 * factory current and holds a fake server, which stands in as the data link for the length of a
 * test. A test puts a handler in Server.Queries to answer a select; without one the select throws,
 * which is how failed loads are produced. Public registries, languages and the list hook are
 * static, so tests that set them also reset them.
 */
#include "examplemodel.h"

#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/memodictitem.h"
#include "datacore/publicdictionary.h"
#include "datacore/publiclist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Examplemodel;

namespace {

// Adds an entry through the dictionary and returns it for further changes. The dictionary keeps
// the entry, so callers must not delete it. The cast relies on AddNew making dictionary entries.
TDictionaryItem* AddEntry(TDictionary& dictionary, uint32_t id, const QString& text)
{
    auto* item = static_cast<TDictionaryItem*>(dictionary.AddNew());
    item->SetId(id);
    item->SetText(text);
    return item;
}

// Public dictionaries and lists that say when they are freed.
class TTellingPublicDictionary : public TPublicDictionary {
public:
    using TPublicDictionary::TPublicDictionary;
    // Written to stderr because that is the stream a death test matches its pattern against.
    ~TTellingPublicDictionary() override { std::fputs("public dictionary freed\n", stderr); }
};

class TTellingPublicList : public TPublicList {
public:
    using TPublicList::TPublicList;
    ~TTellingPublicList() override { std::fputs("public list freed\n", stderr); }
};

class Dictionaries : public ::testing::Test {
protected:
    void SetUp() override { UseExampleFactory(); }
    TFakeServer Server;
};

} // namespace

TEST_F(Dictionaries, LooksUpTextsByIdAndByBits)
{
    TDictionary dictionary(300);
    AddEntry(dictionary, 1, QStringLiteral("jeden"));
    AddEntry(dictionary, 2, QStringLiteral("dwa"));
    AddEntry(dictionary, 4, QStringLiteral("cztery"));
    AddEntry(dictionary, 8, QString());
    EXPECT_EQ(dictionary.GetText(4), QStringLiteral("cztery"));
    EXPECT_EQ(dictionary.GetText(16), QString());
    // GetText gives an empty string for a missing id, so only ContainsId tells id 16, which is
    // missing, from id 8, whose text is empty.
    EXPECT_FALSE(dictionary.ContainsId(16));
    EXPECT_TRUE(dictionary.ContainsId(8));
    EXPECT_EQ(dictionary.GetTextsOfBits(5), QStringLiteral("jeden;cztery"));
    // 13 is 1 + 4 + 8. The entry for 8 has no text and adds neither a text nor a separator, so the
    // result equals that for 5.
    EXPECT_EQ(dictionary.GetTextsOfBits(13), QStringLiteral("jeden;cztery"));
    EXPECT_EQ(dictionary.GetTextsOfBits(0), QString());
    EXPECT_EQ(dictionary.GetTextsOfBits(0x80000000u), QString());
}

TEST_F(Dictionaries, EntryFieldsAndXml)
{
    TDictionaryItem entry(11);
    entry.SetText(QStringLiteral("a<b"));
    entry.SetTextColumn(173);
    TBasicDataObject::TDBFields fields;
    entry.GetFields(fields);
    ASSERT_EQ(fields.size(), 1u);
    // Until a value column is set, GetFields reports the text alone. Afterwards the value follows
    // the text as a second field, written as a string.
    entry.SetValueColumn(172);
    entry.SetValue(6);
    fields.clear();
    entry.GetFields(fields);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].Column, 173u);
    EXPECT_EQ(fields[1].Value, QStringLiteral("6"));
    // Fields are matched by column number, not by position: the value comes first here, though
    // GetFields lists it second.
    entry.SetFields({{172, QStringLiteral("9")}, {173, QStringLiteral("nowy")}});
    EXPECT_EQ(entry.GetValue(), 9u);
    EXPECT_EQ(entry.GetText(), QStringLiteral("nowy"));

    entry.SetText(QStringLiteral("a<b"));
    entry.SetId(3);
    QList<QByteArray> lines;
    // The XML puts column 172 before 173, the reverse of GetFields, and escapes the text, so a<b
    // becomes a&lt;b.
    entry.WriteXml(lines, true, true);
    const QList<QByteArray> expected{
        "<record accessmode=\"1\" type=\"11\" id=\"3\" inserted=\"0\" deleted=\"0\" >",
        "<fld column=\"172\" value=\"9\" />",
        "<fld column=\"173\" value=\"a&lt;b\" />",
        "</record>",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(Dictionaries, CopiesKeepDeletedEntriesAndAssignAsNewClearsThem)
{
    TDictionary source(300);
    AddEntry(source, 1, QStringLiteral("a"))->SetDeleted(true);
    AddEntry(source, 2, QStringLiteral("b"))->SetInserted(true);
    TDictionary copy(301);
    ASSERT_TRUE(copy.Assign(source, false));
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_TRUE(copy.GetDictionaryItem(0)->IsDeleted());
    // A copied entry takes the type of the dictionary it goes into, 301, not the 300 of its
    // source.
    EXPECT_EQ(copy.GetDictionaryItem(0)->GetTypeId(), 301);
    // Replaces the earlier copies instead of adding to them, so the count stays 2. Ids go back to
    // 0 and both marks are cleared, but the texts remain.
    ASSERT_TRUE(copy.AssignAsNew(source, false));
    ASSERT_EQ(copy.GetCount(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(copy.GetDictionaryItem(i)->GetId(), 0u);
        EXPECT_FALSE(copy.GetDictionaryItem(i)->IsDeleted());
        EXPECT_FALSE(copy.GetDictionaryItem(i)->IsInserted());
    }
    EXPECT_EQ(copy.GetDictionaryItem(1)->GetText(), QStringLiteral("b"));
    TExampleItems notADictionary(nullptr, 0, 0);
    EXPECT_FALSE(copy.Assign(notADictionary, false));
    TDictionaryItem entry(301);
    EXPECT_FALSE(entry.Assign(TExamplePart(), false));
}

TEST_F(Dictionaries, TypeElevenIsTheMemoEntryWhateverTheModel)
{
    // The example factory makes only types 5, 6 and 7 and returns null for 11, so this object has
    // to come from the framework itself.
    std::unique_ptr<TBasicDataObject> memo(TDataObjectFactory::CreateByType(11, true));
    ASSERT_NE(dynamic_cast<TMemoDictItem*>(memo.get()), nullptr);
    EXPECT_EQ(memo->GetPropertyCount(), 2u);
    EXPECT_EQ(memo->GetProperty(0)->GetColumn(), 172);
    EXPECT_EQ(memo->GetProperty(1)->GetTypeCode(), 10);
}

TEST_F(Dictionaries, MemoTextIsSavedTrimmedAndReadBack)
{
    // Query 1 lists the stored memo texts: 171 id, 172 dictionary, 173 text.
    Server.Queries[TDictionary::MemoQueryId] = [this](const QStringList&, Datacore::TServerLists& lists) {
        // Sends the column headings first, with no rows; the loop then appends three values for
        // each stored memo text.
        FillLists(lists, {"171", "172", "173"}, {"id", "dict", "text"}, {"3", "3", "10"}, {});
        for (const auto& [key, fields] : Server.Stored) {
            if (key.first != TDictionary::MemoType)
                continue;
            lists.Values << QByteArray::number(key.second);
            // The outer loop runs over the columns so that values follow the order of the
            // headings, whatever order the object stored its fields in. The values form one flat
            // list, so a swapped pair would be read as the wrong columns.
            for (uint32_t column : {172u, 173u})
                for (const auto& field : fields)
                    if (field.Column == column)
                        lists.Values << field.Value.toUtf8();
        }
    };
    {
        TDictionary memos(TDictionary::MemoType);
        memos.LoadMemoDictionary(4);
        EXPECT_EQ(memos.GetCount(), 0u);
        memos.AddMemoText(4, QStringLiteral("  Zapłata za fakturę \r\n"));
        // A text of another dictionary. The handler ignores its parameters and returns this row
        // too, so the count of 1 after loading dictionary 4 shows that loading does the filtering.
        memos.AddMemoText(5, QStringLiteral("inny słownik"));
        memos.Update(false, nullptr);
        EXPECT_EQ(memos.GetInsertedCount(), 0u);
    }
    TDictionary memos(TDictionary::MemoType);
    memos.LoadMemoDictionary(4);
    ASSERT_EQ(memos.GetCount(), 1u);
    EXPECT_EQ(memos.GetDictionaryItem(0)->GetText(), QStringLiteral("Zapłata za fakturę"));
    EXPECT_EQ(memos.GetDictionaryItem(0)->GetValue(), 4u);
    EXPECT_NE(memos.GetDictionaryItem(0)->GetId(), 0u);

    // Deleting it sends the delete at the next save.
    memos.MarkDeleted(memos.GetItem(0));
    memos.Update(false, nullptr);
    TDictionary again(TDictionary::MemoType);
    again.LoadMemoDictionary(4);
    // The text of dictionary 5 is still stored on the server; it just does not belong to
    // dictionary 4.
    EXPECT_EQ(again.GetCount(), 0u);
}

TEST_F(Dictionaries, AnAddedMemoTextLosesBlanksAndControlCharactersAtItsEndsOnly)
{
    TDictionary memos(TDictionary::MemoType);
    EXPECT_EQ(memos.AddMemoText(4, QStringLiteral("\t Zapłata \r\n"))->GetText(), QStringLiteral("Zapłata"));
    // The no-break spaces stay and only the plain blank at the end goes. QString::trimmed would
    // remove all of them, so it cannot replace the trimming used here.
    EXPECT_EQ(memos.AddMemoText(4, QStringLiteral("\u00A0Zapłata\u00A0 "))->GetText(), QStringLiteral("\u00A0Zapłata\u00A0"));
}

TEST_F(Dictionaries, PublicDictionaryRunsItsQueryOnceUntilDropped)
{
    int runs = 0;
    Server.Queries[90] = [&runs](const QStringList&, Datacore::TServerLists& lists) {
        ++runs;
        FillLists(lists, {"1", "2", "3", "4"}, {"id", "text", "en", "de"}, {"3", "6", "6", "6"},
                  {"10", "dziesięć", "ten", "zehn", "20", "dwadzieścia", "twenty", "zwanzig"});
    };
    TPublicDictionary::FreeAll(); // nothing registered yet: nothing happens
    TPublicDictionary cached(90, 1, 2, 0, 400);
    EXPECT_FALSE(cached.IsLoaded());
    TDictionary* dictionary = cached.GetDictionary();
    // The second call returns the same object without another select, so the handler has run once.
    EXPECT_EQ(cached.GetDictionary(), dictionary);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(dictionary->GetCount(), 2u);
    EXPECT_EQ(dictionary->GetText(20), QStringLiteral("dwadzieścia"));
    EXPECT_EQ(dictionary->GetDictionaryItem(0)->GetValue(), 0u);
    EXPECT_EQ(dictionary->GetTypeId(), 400);
    EXPECT_FALSE(cached.IsMultilingual());

    // Drops what was loaded but leaves cached usable: the next GetDictionary runs the query again.
    // The dictionary pointer taken above is not used after this.
    TPublicDictionary::FreeAll();
    EXPECT_FALSE(cached.IsLoaded());
    cached.GetDictionary();
    EXPECT_EQ(runs, 2);

    // Languages: an unknown id changes nothing, a registered one takes its column.
    TPublicDictionary::RegisterLanguage(1, 2);
    // The second argument agrees with the column's place in the answer counted from 0, not with
    // its number: 2 gives en, which is numbered 3, and 3 gives de, numbered 4.
    TPublicDictionary::RegisterLanguage(2, 3);
    EXPECT_TRUE(cached.IsMultilingual());
    cached.ApplyLanguage(7);
    EXPECT_EQ(cached.GetDictionary()->GetText(10), QStringLiteral("dziesięć"));
    cached.ApplyLanguage(2);
    EXPECT_EQ(cached.GetDictionary()->GetText(10), QStringLiteral("zehn"));
    const uint32_t english = 1;
    TPublicDictionary::SetCurrentLanguage(&english);
    // The reload takes the current language, 1, although language 2 was applied just before.
    cached.Reload();
    EXPECT_EQ(cached.GetDictionary()->GetText(20), QStringLiteral("twenty"));
    // The languages are shared by all public dictionaries and would otherwise carry over into
    // later tests.
    TPublicDictionary::ClearLanguages();
}

TEST_F(Dictionaries, APublicDictionaryThatFailedToLoadIsAskedForAgain)
{
    // A failed query is not remembered as a dictionary without entries.
    TPublicDictionary cached(91, 1, 2, 0, 400);
    EXPECT_ANY_THROW(cached.GetDictionary()); // the server answers no such query yet
    EXPECT_FALSE(cached.IsLoaded());
    Server.Queries[91] = [](const QStringList&, Datacore::TServerLists& lists) {
        FillLists(lists, {"1", "2"}, {"id", "text"}, {"3", "6"}, {"10", "dziesięć"});
    };
    // The same object tries again, because the failed call left it unloaded.
    ASSERT_NE(cached.GetDictionary(), nullptr);
    EXPECT_EQ(cached.GetDictionary()->GetText(10), QStringLiteral("dziesięć"));
}

TEST_F(Dictionaries, APublicListThatFailedToLoadIsAskedForAgain)
{
    TPublicList list(5);
    TPublicList::SetListMaker([](uint32_t) -> TBasicObjectList* { return new TExampleItems(nullptr, 0, 0); });
    EXPECT_ANY_THROW(list.GetList()); // the server answers no such query yet
    EXPECT_FALSE(list.IsLoaded());
    int runs = 0;
    Server.Queries[ItemsQuery] = [&runs](const QStringList&, Datacore::TServerLists& lists) {
        ++runs;
        // Columns without rows are a valid answer: the list counts as loaded, though it is empty,
        // and no second select follows.
        FillLists(lists, {"1"}, {"id"}, {"3"}, {});
    };
    EXPECT_NE(list.GetList(), nullptr);
    EXPECT_EQ(runs, 1);
    TPublicList::FreeAll();
    TPublicList::SetListMaker(nullptr);
}

TEST_F(Dictionaries, PublicListAsksTheModelsHook)
{
    TPublicList list(3);
    TPublicList::SetListMaker([](uint32_t) -> TBasicObjectList* { return nullptr; });
    EXPECT_EQ(list.GetList(), nullptr);
    // The null from the first hook was not kept, so this hook is asked in turn. It receives the
    // list's own number, 3, and puts it into the item's id to prove it.
    TPublicList::SetListMaker([](uint32_t id) -> TBasicObjectList* {
        auto* items = new TBasicObjectList(ItemType, nullptr, 0, 0);
        items->AddNew()->SetId(id);
        return items;
    });
    ASSERT_NE(list.GetList(), nullptr);
    EXPECT_EQ(list.GetList()->GetItem(0)->GetId(), 3u);
    TPublicList::FreeAll();
    EXPECT_FALSE(list.IsLoaded());
    TPublicList::SetListMaker(nullptr);
}

// googletest runs suites whose names end in DeathTest before the others. Each EXPECT_EXIT runs the
// whole lambda in a child of its own, once for each message.
TEST(PublicRegistriesDeathTest, WhatIsStillRegisteredAtTheEndIsFreedWithItsRegistry)
{
    // One freed before the end has left its registry and is not freed a second time.
    const auto registerAndEnd = [] {
        { TPublicDictionary gone(93, 1, 2, 0, 400); }
        { TPublicList gone(7); }
        // Never deleted here: std::exit destroys static objects, and the registries among them are
        // expected to free these two.
        new TTellingPublicDictionary(92, 1, 2, 0, 400);
        new TTellingPublicList(6);
        std::exit(0);
    };
    EXPECT_EXIT(registerAndEnd(), ::testing::ExitedWithCode(0), "public dictionary freed");
    EXPECT_EXIT(registerAndEnd(), ::testing::ExitedWithCode(0), "public list freed");
}
