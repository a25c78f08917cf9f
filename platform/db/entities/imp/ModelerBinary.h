#pragma once
// The modeler's boundary data in the binary form (SAB) R2013 and later files keep in their
// data store. Moving it gives each body a transform record, or composes the one it has with
// the move, as the text form is moved; every other byte stays as read.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ge/Matrix3d.h"

namespace platform::db {

// The bytes moved by the matrix, which must scale uniformly; none, with the reason in `why`,
// when the data cannot follow.
std::optional<std::string> MovedModelerBinary(std::string_view bytes, const AcGeMatrix3d& matrix,
                                              std::wstring& why);

// The records of the bytes as SAT text, for reading the body's shape: pointers, numbers and
// texts as they stand; of the words, which the binary form holds as a set or an unset tag
// alone, a record's first one is its sense ("reversed" or "forward"), the others "set" or
// "unset". None when the bytes are no binary modeler data.
std::optional<std::string> SatOfModelerBinary(std::string_view bytes);

}  // namespace platform::db
