#include "xml/xsdstructure.h"

#include "xml/xsddocument.h"
#include "xml/xsdvaluefactory.h"

TXsdStructure::TXsdStructure() = default;

TXsdStructure::~TXsdStructure()
{
    // The tree's values were made by the factories: the tree goes first.
    delete FDocument;
    FDocument = nullptr;
    delete FValueFactory;
    FValueFactory = nullptr;
}

TXsdDocument* TXsdStructure::Build()
{
    if (FDocument)
        return FDocument;
    if (!FValueFactory)
        FValueFactory = CreateValueFactory();
    FDocument = CreateDocument();
    return FDocument;
}
