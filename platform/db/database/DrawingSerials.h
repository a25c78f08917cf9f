#pragma once
// A number for each drawing that no other drawing of the process has had or will have, so that
// what is kept across drawings (a record an option found by name) tells its drawing from a later
// one made at the same address; a drawing forgets its number when it is deleted.

#include <cstdint>

class AcDbDatabase;

namespace platform::db {

// The drawing's number, never 0, given at its first ask.
std::uint64_t DrawingSerial(const AcDbDatabase& database);
// Told by the drawing as it is deleted.
void ForgetDrawingSerial(const AcDbDatabase& database);

}  // namespace platform::db
