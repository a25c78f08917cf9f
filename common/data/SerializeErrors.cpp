/*
 * Defines the two exceptions out of line; as the overflow error derives from the format error, a
 * handler for CSerializeFormatError catches both, and code that tells them apart must catch
 * CSerializeOverflow first.
 */
#include "common/data/SerializeErrors.h"

namespace Serialization {

CSerializeFormatError::CSerializeFormatError(const wchar_t* message)
    : Mishap::CRuntimeError(message) {}
CSerializeFormatError::CSerializeFormatError(const CSerializeFormatError& other) = default;
CSerializeFormatError& CSerializeFormatError::operator=(const CSerializeFormatError& other) =
    default;
CSerializeFormatError::~CSerializeFormatError() = default;

CSerializeOverflow::CSerializeOverflow(const wchar_t* message) : CSerializeFormatError(message) {}
CSerializeOverflow::CSerializeOverflow(const CSerializeOverflow& other) = default;
CSerializeOverflow& CSerializeOverflow::operator=(const CSerializeOverflow& other) = default;
CSerializeOverflow::~CSerializeOverflow() = default;

}  // namespace Serialization
