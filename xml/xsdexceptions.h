#pragma once
#include "platform/os/exception.h"

// The two reports of a rejected simple value. They carry neither the text nor the value:
// those go only to the binding's OnInvalidValue handler.
class EXsdInvalidValueFormat : public Exception {
public:
    EXsdInvalidValueFormat() : Exception(QStringLiteral("Invalid value format")) {}
};

class EXsdValueOutOfRange : public Exception {
public:
    EXsdValueOutOfRange() : Exception(QStringLiteral("Value out of range")) {}
};
