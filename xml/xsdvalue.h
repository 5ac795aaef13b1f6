#pragma once
#include "datacore/commoncontainer.h"
#include "xml/xsdcells.h"
#include "xml/xsdmultivar.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TXsdAtom;
class TXsdValue;

// The handler a binding offers before a value is rejected: clearing `raise` lets the
// operation go on as though the check had passed.
using TXsdInvalidValueEvent = std::function<void(TXsdValue* value, const QString& text, bool& raise)>;

// One permitted value of a simple type, with its caption for display.
class TXsdEnumeratedItem {
public:
    TXsdEnumeratedItem(TXsdValue* owner, const Xsd::TMultiVar& value, const QString& caption)
        : FOwner(owner), FValue(value), FCaption(caption) {}

    TXsdValue* FOwner; // the value whose list holds the entry, for its lexical form
    Xsd::TMultiVar FValue;
    QString FCaption;
};

// The simple value of an element or attribute: the current value, the facets of its schema
// type and the checks that hold a new text or value against them.
class TXsdValue {
public:
    explicit TXsdValue(TXsdAtom* owner);
    virtual ~TXsdValue();
    TXsdValue(const TXsdValue&) = delete;
    TXsdValue& operator=(const TXsdValue&) = delete;
    // A large file holds millions of these: they live in cells of the tree storage.
    static void* operator new(std::size_t size) { return Xsd::AllocateCell(size); }
    static void operator delete(void* cell, std::size_t size) noexcept { Xsd::FreeCell(cell, size); }

    virtual void CheckLength(QString& text);
    virtual void CheckWhiteSpace(QString& text);
    virtual void CheckPattern(const QString& text);
    virtual void CheckEnumeration(const Xsd::TMultiVar& value);
    virtual void RaiseInvalidFormat(const QString& text);
    virtual void RaiseOutOfRange(const QString& text);
    virtual void ParseText(const QString& text) = 0;
    virtual QString FormatValue(const Xsd::TMultiVar& value) const = 0;
    virtual void StoreValue(Xsd::TMultiVar value) = 0;
    virtual unsigned GetEnumerationCount() const;
    // The entry at a 0-based index; none for an index at or beyond the count, where an unchecked
    // index would read past the list and crash the caller that walks one entry too far.
    virtual TXsdEnumeratedItem* GetEnumerationItem(unsigned index) const;

    // False, with nothing changed, on a fixed value; otherwise true, also when a report was
    // suppressed by the handler.
    virtual bool SetText(const QString& text);
    virtual QString GetText() const;
    // The text as it stands in a line of the file, appended to the line: GetText
    // entity-filtered, in UTF-8.
    virtual void AppendXmlText(QByteArray& line) const;
    // What AppendXmlText appends when this value holds `value`: a row's field held bare is
    // written by its type's value without being handed over to it.
    virtual void AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const;
    virtual bool SetValue(const Xsd::TMultiVar& value);
    virtual bool Assign(const Xsd::TMultiVar& value);
    virtual void AddEnumeration(const Xsd::TMultiVar& value, const QString& caption);

    const Xsd::TMultiVar& Value() const { return FValue; }
    TXsdAtom* Owner() const { return FOwner; }

    // The pattern facet; empty when the type has none.
    const QString& Pattern() const;
    void SetPattern(const QString& pattern);
    // Once constructed: facets equal to those of the earlier values of the same type are shared
    // with them rather than held once a value (a file has a date or a row number on every row).
    // A value with an enumeration keeps its own, whose entries name it.
    void ShareRareFacets()
    {
        if (FOwnsRareFacets) // most values of a file have none of their own
            ShareOwnRareFacets();
    }

protected:
    // The facets most values of a file do without (pattern, enumeration, bounds): held apart and
    // made with the first of them, so that each of millions of amounts does not carry them empty.
    struct TXsdRareFacets {
        // Most are made by a type's constructor and dropped at once for the shared ones: cells
        // of the tree storage make that cheap.
        static void* operator new(std::size_t size) { return Xsd::AllocateCell(size); }
        static void operator delete(void* cell, std::size_t size) noexcept { Xsd::FreeCell(cell, size); }

        QString Pattern;
        CommonContainer<TXsdEnumeratedItem> Enumeration; // owning, in the order added
        Xsd::TMultiVar MinValue;
        Xsd::TMultiVar MaxValue;
        quint8 Bounds = 0; // 0 none, 1 lower only, 2 upper only, 3 both
    };
    const TXsdRareFacets* RareFacets() const { return FRareFacets; }
    // The type's defaults of the facets held apart, put into them when the value first makes
    // its own (the bounds of the number types).
    virtual void SeedRareFacets(TXsdRareFacets& facets) const { (void)facets; }
    // The value's own facets to change: made on first use, or copied from the shared ones.
    TXsdRareFacets& EditRareFacets();

private:
    bool Report(const QString& text);
    void ShareOwnRareFacets();

public:
    // Facets: the generated types set them in their constructors.
    // In an order that leaves no gaps: a large file holds millions of values. The small fields
    // sit in the bytes after the current value's kind, and those of the numerical types right
    // after them, so that a value takes one word less.
    TXsdAtom* FOwner;

private:
    const TXsdRareFacets* FRareFacets = nullptr; // own, or shared by the values of the type

public:
    int FMinLength = 0;
    int FMaxLength = -1;
    [[no_unique_address]] Xsd::TMultiVar FValue;
    bool FAutoCorrect = true;
    bool FFixed = false;
    quint8 FWhiteSpace = 0; // 0 preserve, 1 replace, 2 collapse; recorded, read by no check

private:
    bool FOwnsRareFacets = false;
};
