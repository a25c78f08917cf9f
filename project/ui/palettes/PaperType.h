#pragma once
// A sheet format of the title block: its name and size in millimetres, and the module's
// list of them, which the title-block insertion fills and reads.

#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::project {

struct PaperType {
    PaperType(const CString& paperName, double paperWidth, double paperHeight)
        : name(paperName), width(paperWidth), height(paperHeight) {}

    CString name;
    double width;
    double height;
};

// Empty when the module is loaded.
std::vector<PaperType>& PaperTypes();

}  // namespace kest::project
