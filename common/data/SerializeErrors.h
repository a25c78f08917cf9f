#pragma once
// The errors of reading a property as a number: the message is always the
// stored text that could not be read.

#include "errors/Mishap.h"

namespace Serialization {

// A stored text that is not a number of the requested kind, or a property
// read as another kind than it is.
struct CSerializeFormatError : public Mishap::CRuntimeError {
    explicit CSerializeFormatError(const wchar_t* message);
    CSerializeFormatError(const CSerializeFormatError& other);
    CSerializeFormatError& operator=(const CSerializeFormatError& other);
    ~CSerializeFormatError() override;
};

// A number that does not fit the requested type.
struct CSerializeOverflow : public CSerializeFormatError {
    explicit CSerializeOverflow(const wchar_t* message);
    CSerializeOverflow(const CSerializeOverflow& other);
    CSerializeOverflow& operator=(const CSerializeOverflow& other);
    ~CSerializeOverflow() override;
};

}  // namespace Serialization
