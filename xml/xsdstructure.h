#pragma once
#include "xml/xsdvalue.h"

class TXsdDocument;
class TXsdValueFactory;

// The root of a schema binding: builds the chain of value factories, then the document whose
// constructors make the element tree, and owns both.
class TXsdStructure {
public:
    TXsdStructure();
    TXsdStructure(const TXsdStructure&) = delete;
    TXsdStructure& operator=(const TXsdStructure&) = delete;

    virtual TXsdValueFactory* CreateValueFactory() = 0;
    virtual TXsdDocument* CreateDocument() = 0;
    virtual ~TXsdStructure();
    // Makes the factories and then the document; a second call returns the same document.
    virtual TXsdDocument* Build();

    TXsdDocument* FDocument = nullptr;
    TXsdValueFactory* FValueFactory = nullptr;
    TXsdInvalidValueEvent OnInvalidValue;
};
