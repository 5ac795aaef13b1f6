#pragma once
#include "xml/xsdelement.h"

#include <QSet>

// A repeated element. Its rows are elements constructed with the list as parent and the
// list's name as theirs; they are children of the list. The items are a separate view that
// the filling code keeps through AddItem.
class TXsdElementsList : public TXsdElement {
public:
    TXsdElementsList(TXsdAtom* parent, const QString& name, TXsdStructure* structure = nullptr);
    ~TXsdElementsList() override;

    int GetKind() const override { return 3; }
    void WriteXml(TXsdLines& lines) const override;

    virtual int GetItemCount() const;
    virtual TXsdElement* GetItem(int index) const; // none out of range
    virtual void AddItem(TXsdElement* element);
    // Takes a listed item out of the items and out of its parent's children, then destroys
    // it; a stranger is left alone.
    virtual void DeleteItem(TXsdElement* element);
    virtual int IndexOfItem(const TXsdElement* element) const;

    // Rows stand directly inside the list's parent, without an element of the list's own.
    // Every list of the statutory files is written so, hence the default.
    bool FNoWrapper = true;

private:
    QList<TXsdElement*> FItems; // a view; the rows are owned as children
    // The same items, to tell at once whether an element is one already: a file of a hundred
    // thousand rows adds them one by one, and a search of the list for each would take seconds.
    QSet<const TXsdElement*> FItemSet;
};
