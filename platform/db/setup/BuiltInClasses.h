#pragma once
// The classes of the drawing interface itself, registered together so that a file reader
// finds each by its DXF name.

namespace platform::db {

void RegisterBuiltInClasses();

}  // namespace platform::db
