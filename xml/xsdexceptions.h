#pragma once
#include <stdexcept>

// The two reports of a rejected simple value. They carry neither the text nor the value:
// those go only to the binding's OnInvalidValue handler.
class EXsdInvalidValueFormat : public std::runtime_error {
public:
    EXsdInvalidValueFormat() : std::runtime_error("Invalid value format") {}
};

class EXsdValueOutOfRange : public std::runtime_error {
public:
    EXsdValueOutOfRange() : std::runtime_error("Value out of range") {}
};
