/*
 * These tests pin down how a type code becomes a value object, how a structure builds and tears
 * down its document, and how the nodes of that document register with their parents. ResolveValue
 * tries its built-in codes, then walks the factories added below it depth first, and it remembers
 * which one answered. The counting factories make that walk visible by recording each question in
 * counters that the test owns. The later tests build a tree through TTestStructure and check the
 * difference between being a child of a node and being registered with it as an attribute or an
 * item.
 */
#include "xml/tests/xsdtestbinding.h"

#include "xml/xsdattribute.h"
#include "xml/xsdelementslist.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// Codes run from 1 to 9 and index the table shifted by one, so code 4 must produce expected[3], a
// TXsdDate. The order of the table is therefore part of the check.
TEST(XsdValueFactory, BuiltInCodes)
{
    TXsdValueFactory factory;
    const std::type_info* expected[] = {&typeid(TXsdToken),    &typeid(TXsdString),  &typeid(TXsdDecimal),
                                        &typeid(TXsdDate),     &typeid(TXsdDateTime), &typeid(TXsdInteger),
                                        &typeid(TXsdNonNegativeInteger), &typeid(TXsdByte), &typeid(TXsdBoolean)};
    for (int code = 1; code <= 9; ++code) {
        std::unique_ptr<TXsdValue> value(factory.ResolveValue(code, nullptr));
        ASSERT_TRUE(value) << code;
        // typeid reports the dynamic type only when given an object of a polymorphic class;
        // applied to the pointer it would name the pointer type instead.
        const TXsdValue& made = *value;
        EXPECT_EQ(typeid(made), *expected[code - 1]) << code;
    }
    // 0 and 10 lie just outside the built-in range. With no factories added nothing else can
    // answer, so the result is null and there is nothing to free.
    for (int code : {0, -1, 10, 129})
        EXPECT_EQ(factory.ResolveValue(code, nullptr), nullptr) << code;
}

// Answers one code with a string and counts how often it was asked.
class TCountingFactory : public TXsdValueFactory {
public:
    // The counters belong to the test and are written through these pointers, by the destructor
    // too, so they must outlive the factory.
    TCountingFactory(int code, int* asked, int* destroyed = nullptr) : FCode(code), FAsked(asked), FDestroyed(destroyed) {}
    ~TCountingFactory() override
    {
        if (FDestroyed)
            ++*FDestroyed;
    }
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override
    {
        // Counted before the code is compared, so a refusal counts as a question as well.
        // Returning null passes the question on to the next factory.
        ++*FAsked;
        return typeCode == FCode ? new TXsdString(owner) : nullptr;
    }

private:
    int FCode;
    int* FAsked;
    int* FDestroyed;
};

// The tree is root with children a and b, and c below a. Both b and c know 301, so the counters
// reveal which of them the walk reaches first.
TEST(XsdValueFactory, ChainAsksEachFactoryOnceDepthFirst)
{
    // Declared outside the block because the factories' destructors still write to destroyed when
    // root goes out of scope.
    int askedA = 0, askedB = 0, askedC = 0, destroyed = 0;
    {
        TXsdValueFactory root;
        auto* a = new TCountingFactory(300, &askedA, &destroyed);
        auto* b = new TCountingFactory(301, &askedB, &destroyed);
        auto* c = new TCountingFactory(301, &askedC, &destroyed);
        EXPECT_TRUE(root.AddFactory(a));
        EXPECT_TRUE(a->AddFactory(c)); // a's child answers before the later b
        EXPECT_TRUE(root.AddFactory(b));
        // Neither the factory itself nor a child it already has may be added. The count stays at 2
        // because c is a child of a, not of root.
        EXPECT_FALSE(root.AddFactory(&root));
        EXPECT_FALSE(root.AddFactory(a));
        EXPECT_EQ(root.FactoryCount(), 2);

        // Code 2 is built in and is answered before any added factory is asked, so all three
        // counters stay at zero.
        std::unique_ptr<TXsdValue> builtIn(root.ResolveValue(2, nullptr));
        EXPECT_EQ(askedA + askedB + askedC, 0);
        // a is asked and refuses, then its child c answers, and the walk stops before b.
        std::unique_ptr<TXsdValue> value(root.ResolveValue(301, nullptr));
        EXPECT_TRUE(value);
        EXPECT_EQ(askedA, 1);
        EXPECT_EQ(askedC, 1);
        EXPECT_EQ(askedB, 0);
        // Nobody knows 999, so the walk runs to its end: a goes from 1 to 2, and b is asked for
        // the first time.
        EXPECT_EQ(root.ResolveValue(999, nullptr), nullptr);
        EXPECT_EQ(askedA, 2);
        EXPECT_EQ(askedB, 1);
    }
    // Destroying root also destroys a and b, and c through a, each of them once.
    EXPECT_EQ(destroyed, 3);
}

TEST(XsdValueFactory, FactoryThatAnsweredACodeIsAskedFirst)
{
    int askedA = 0, askedB = 0, askedC = 0;
    TXsdValueFactory root;
    root.AddFactory(new TCountingFactory(300, &askedA));
    root.AddFactory(new TCountingFactory(301, &askedB));
    // The first round asks a and then b; the next two go straight to b. That gives 1 question for
    // a and 3 for b.
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<TXsdValue> value(root.ResolveValue(301, nullptr));
        EXPECT_TRUE(value);
    }
    EXPECT_EQ(askedA, 1); // asked once, passed over after
    EXPECT_EQ(askedB, 3);
    std::unique_ptr<TXsdValue> first(root.ResolveValue(300, nullptr));
    EXPECT_TRUE(first);
    // A code no factory knows is asked of all of them every time.
    EXPECT_EQ(root.ResolveValue(302, nullptr), nullptr);
    EXPECT_EQ(root.ResolveValue(302, nullptr), nullptr);
    // One question from the first 301, one from 300 and two from the repeated 302 make 4.
    EXPECT_EQ(askedA, 4);
    // A factory added later answers the codes the earlier ones do not know.
    root.AddFactory(new TCountingFactory(302, &askedC));
    // The earlier failures for 302 must not be remembered as a final answer, or the new factory
    // would never be reached. The following 301 still goes to b, so the new factory is asked only
    // once.
    std::unique_ptr<TXsdValue> late(root.ResolveValue(302, nullptr));
    EXPECT_TRUE(late);
    std::unique_ptr<TXsdValue> again(root.ResolveValue(301, nullptr));
    EXPECT_TRUE(again);
    EXPECT_EQ(askedC, 1);
}

// Answers one code with a token.
class TTokenFactory : public TXsdValueFactory {
public:
    // Makes a different type than TCountingFactory does for the same code, so the type of the
    // value tells which factory answered.
    explicit TTokenFactory(int code) : FCode(code) {}
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override
    {
        return typeCode == FCode ? new TXsdToken(owner) : nullptr;
    }

private:
    int FCode;
};

TEST(XsdValueFactory, AFactoryAddedUnderAnEarlierChildAnswersFirst)
{
    // Root: a (knows 300), then b (knows 301). Once b has answered 301, a child added under a
    // stands before b in the depth-first order and must answer 301 from then on.
    int askedA = 0, askedB = 0;
    TXsdValueFactory root;
    auto* a = new TCountingFactory(300, &askedA);
    root.AddFactory(a);
    root.AddFactory(new TCountingFactory(301, &askedB));
    std::unique_ptr<TXsdValue> fromB(root.ResolveValue(301, nullptr));
    ASSERT_TRUE(fromB);
    const TXsdValue& madeByB = *fromB;
    EXPECT_EQ(typeid(madeByB), typeid(TXsdString));
    // A second request puts the remembered answer to use before the tree changes.
    std::unique_ptr<TXsdValue> againFromB(root.ResolveValue(301, nullptr));
    // The new factory goes under a, not under root, so root has to notice a change one level below
    // its own list.
    ASSERT_TRUE(a->AddFactory(new TTokenFactory(301)));
    // Only the difference matters: if the outdated answer were still in use, b would be asked
    // again in the loop.
    const int askedBBefore = askedB;
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TXsdValue> fromC(root.ResolveValue(301, nullptr));
        ASSERT_TRUE(fromC);
        const TXsdValue& madeByC = *fromC;
        EXPECT_EQ(typeid(madeByC), typeid(TXsdToken)) << i;
    }
    EXPECT_EQ(askedB, askedBBefore);
}

// Kept outside the classes because the objects can only report from their destructors, which run
// while the binding itself is being destroyed.
int GElementsAlive = 0;
int GFactoriesAlive = 0;
bool GTreeOutlivedFactories = false;

class TTrackedElement : public TXsdElement {
public:
    TTrackedElement(TXsdAtom* parent) : TXsdElement(parent, QStringLiteral("T"), 2) { ++GElementsAlive; }
    ~TTrackedElement() override
    {
        --GElementsAlive;
        // No tracked factory left at this moment means that the factories went first, which is the
        // order the test forbids.
        if (GFactoriesAlive == 0)
            GTreeOutlivedFactories = true;
    }
};

class TTrackedFactory : public TXsdValueFactory {
public:
    TTrackedFactory() { ++GFactoriesAlive; }
    ~TTrackedFactory() override { --GFactoriesAlive; }
};

TEST(XsdStructure, DestroysTheDocumentBeforeTheFactories)
{
    {
        TTestStructure binding;
        // Set before Build, since the callback has its effect when the root factory is created.
        binding.AddFactories = [](TXsdValueFactory* root) { root->AddFactory(new TTrackedFactory); };
        TXsdDocument* document = binding.Build();
        // A repeated Build returns the existing document. NewValue relies on this, as it calls
        // Build each time.
        EXPECT_EQ(binding.Build(), document);
        // Nothing here deletes the two elements: the document owns them through their parents, and
        // the tracked one sits a level down to show that destruction reaches it.
        new TTrackedElement(new TXsdElement(document, QStringLiteral("E"), 0));
        EXPECT_EQ(GElementsAlive, 1);
    }
    EXPECT_EQ(GElementsAlive, 0);
    EXPECT_EQ(GFactoriesAlive, 0);
    EXPECT_FALSE(GTreeOutlivedFactories);
}

// Code 9 is a boolean, which does not accept "yes". Without a handler the rejection throws; a
// handler that clears raise suppresses the exception.
TEST(XsdStructure, HandlerReceivesTheValueAndText)
{
    TTestStructure binding;
    TXsdValue* value = binding.NewValue(9);
    EXPECT_THROW(value->SetText(QStringLiteral("yes")), EXsdInvalidValueFormat);
    TXsdValue* seen = nullptr;
    QString seenText;
    binding.OnInvalidValue = [&](TXsdValue* v, const QString& text, bool& raise) {
        seen = v;
        seenText = text;
        raise = false;
    };
    EXPECT_NO_THROW(value->SetText(QStringLiteral("yes")));
    EXPECT_EQ(seen, value);
    EXPECT_EQ(seenText, QStringLiteral("yes"));
}

TEST(XsdTree, AttributesAndChildren)
{
    TTestStructure binding;
    TXsdDocument* document = binding.Build();
    auto* element = new TXsdElement(document, QStringLiteral("E"), 2);
    EXPECT_EQ(element->FStructure, &binding);
    EXPECT_EQ(element->FSimpleValue->Owner(), element);
    TXsdAttribute* first = element->AddAttribute(QStringLiteral("kodSystemowy"), 2);
    TXsdAttribute* second = element->AddAttribute(QStringLiteral("wersja"), 2);
    // Names are compared without regard to case, so the existing attribute comes back and the
    // count stays at 2.
    EXPECT_EQ(element->AddAttribute(QStringLiteral("KODSYSTEMOWY"), 9), first);
    EXPECT_EQ(element->FindAttribute(QStringLiteral("Wersja")), second);
    // Attributes are counted among the children, but not among the element children.
    EXPECT_EQ(element->GetChildCount(), 2);
    EXPECT_EQ(element->GetElementChildCount(), 0);
    EXPECT_EQ(element->GetAttributeCount(), 2);

    // Constructing an attribute with a parent makes it a child only. AddAttribute is what
    // registers it, so lookups by name and index do not find this one.
    auto* loose = new TXsdAttribute(element, QStringLiteral("loose"), 2);
    EXPECT_EQ(element->GetChildCount(), 3);
    EXPECT_EQ(element->FindAttribute(QStringLiteral("loose")), nullptr);
    EXPECT_EQ(element->IndexOfAttribute(loose), -1);
    EXPECT_EQ(element->GetAttribute(2), nullptr);

    // Adding a child that is already there changes nothing.
    element->AddChild(first);
    EXPECT_EQ(element->GetChildCount(), 3);
    EXPECT_EQ(element->IndexOfChild(document), -1);
    EXPECT_EQ(element->GetChild(3), nullptr);
    EXPECT_EQ(element->GetChild(-1), nullptr);
    EXPECT_EQ(element->GetKind(), 1);
    EXPECT_EQ(first->GetKind(), 2);
    EXPECT_FALSE(first->IsElement());
}

TEST(XsdTree, RowsAndItems)
{
    TTestStructure binding;
    TXsdDocument* document = binding.Build();
    auto* list = new TXsdElementsList(document, QStringLiteral("Wiersz"));
    EXPECT_EQ(list->GetKind(), 3);
    EXPECT_EQ(list->FSimpleValue, nullptr);
    // Likewise for rows: the constructor makes them children of the list, and only AddItem makes
    // them items, once each.
    auto* row = new TXsdElement(list, list->FName, 0);
    auto* other = new TXsdElement(list, list->FName, 0);
    EXPECT_EQ(list->GetChildCount(), 2);
    EXPECT_EQ(list->GetItemCount(), 0);
    list->AddItem(row);
    list->AddItem(row);
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->IndexOfItem(other), -1);
    EXPECT_EQ(list->GetItem(1), nullptr);

    list->DeleteItem(other); // not an item: left alone
    EXPECT_EQ(list->GetChildCount(), 2);
    list->DeleteItem(row); // leaves the children too, so the list never destroys it again
    EXPECT_EQ(list->GetItemCount(), 0);
    // With row gone, other moves from index 1 to index 0. The row pointer must not be used after
    // DeleteItem.
    EXPECT_EQ(list->GetChildCount(), 1);
    EXPECT_EQ(list->GetChild(0), other);
}

} // namespace
