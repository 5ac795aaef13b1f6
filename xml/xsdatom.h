#pragma once
#include "xml/xsdnodearray.h"
#include "xml/xsdcells.h"
#include "xml/xsdlines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class TXsdAttribute;
class TXsdElement;
class TXsdStructure;
class TXsdValue;

// A node of a typed XML document. A node owns its simple value and every node constructed
// with it as parent; the tree is destroyed from its root.
class TXsdAtom {
public:
    // The structure is the given one or, when none is given, the parent's. The simple value
    // comes from the structure's factory chain by the type code, before the node joins its
    // parent.
    TXsdAtom(TXsdAtom* parent, const QString& name, int typeCode, TXsdStructure* structure);
    virtual ~TXsdAtom();
    TXsdAtom(const TXsdAtom&) = delete;
    TXsdAtom& operator=(const TXsdAtom&) = delete;
    // A large file holds millions of these: they live in cells of the tree storage.
    static void* operator new(std::size_t size) { return Xsd::AllocateCell(size); }
    static void operator delete(void* cell, std::size_t size) noexcept { Xsd::FreeCell(cell, size); }

    virtual void AddChild(TXsdAtom* node);
    virtual int IndexOfChild(const TXsdAtom* node) const;
    virtual int GetKind() const = 0; // 1 element, 2 attribute, 3 repeated element
    virtual int GetElementChildCount() const;
    virtual int GetChildCount() const;
    // The child at a 0-based index; none for an index out of range.
    virtual TXsdAtom* GetChild(int index) const;
    // Appends this node's lines (UTF-8) to the list; the lines already there stay as they are.
    virtual void WriteXml(TXsdLines& lines) const = 0;
    virtual bool IsElement() const;

    QString FName;
    TXsdAtom* FParent;
    TXsdStructure* FStructure;
    TXsdValue* FSimpleValue = nullptr; // owned; none when the type code gives no value

protected:
    // Takes a node out of the children without destroying it.
    void RemoveChild(TXsdAtom* node);
    friend class TXsdElementsList;
    // Room for that many children, for a node that knows how many it makes.
    void ReserveChildren(int count);

    // The lists of a node, which most nodes of a file do without (a leaf holds a value and no
    // more): made with the first entry of any, so that each of millions of leaves does not
    // carry them empty.
    struct TXsdAtomLists {
        // A row of a large file has its lists: they live in cells of the tree storage.
        static void* operator new(std::size_t size) { return Xsd::AllocateCell(size); }
        static void operator delete(void* cell, std::size_t size) noexcept { Xsd::FreeCell(cell, size); }

        TXsdAtomChildren Children;
        TXsdAttributeArray Attributes; // the listed attributes of an element; children too
        QList<QList<TXsdElement*>> ChildGroups;
    };
    const TXsdAtomLists* Lists() const { return FLists.get(); }
    TXsdAtomLists& EditLists();

private:
    std::unique_ptr<TXsdAtomLists> FLists;

public:
    // Last, so that the small fields of derived nodes share its word.
    bool FAbsent = false;
};
