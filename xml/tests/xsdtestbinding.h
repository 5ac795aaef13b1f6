#pragma once
#include "xml/xsddocument.h"
#include "xml/xsdelement.h"
#include "xml/xsdstructure.h"
#include "xml/xsdvalue.h"
#include "xml/xsdvaluefactory.h"

#include <QStringList>

#include <functional>

// A binding of the tests' own: a root factory with whatever children a test adds, and an
// empty document that the test fills.
class TTestStructure : public TXsdStructure {
public:
    std::function<void(TXsdValueFactory*)> AddFactories;
    QString RootName = QStringLiteral("Root");

    TXsdValueFactory* CreateValueFactory() override
    {
        auto* root = new TXsdValueFactory;
        if (AddFactories)
            AddFactories(root);
        return root;
    }
    TXsdDocument* CreateDocument() override { return new TXsdDocument(RootName, this); }

    // A value of the given type held by a new element of the document.
    TXsdValue* NewValue(int typeCode)
    {
        Build();
        return (new TXsdElement(FDocument, QStringLiteral("V"), typeCode))->FSimpleValue;
    }

    // Collects every rejection and lets the operation go on.
    void CollectRejections()
    {
        OnInvalidValue = [this](TXsdValue*, const QString& text, bool& raise) {
            Rejected.append(text);
            raise = false;
        };
    }
    QStringList Rejected;
};
