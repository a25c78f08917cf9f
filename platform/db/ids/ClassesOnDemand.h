#pragma once
// Classes whose library a program loads only when a drawing names one of them.

#include <string>
#include <vector>

namespace platform::db {

// The library (a file name the loader finds, or a path) whose loading registers the classes
// of these DXF names: it is loaded when a look-up by one of the names first finds none, so
// that a program loads it only for a drawing that holds one of its kinds.
void LoadClassesOnDemand(const std::vector<std::wstring>& dxfNames, const std::string& library);

}  // namespace platform::db
