#pragma once
// One error a command reported: its kind, texts, drawing and where to look in it.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/Handle.h"
#include "platform/ge/Extents.h"

namespace kest::project {

struct errors {
    enum ErrType { Error = 0, Warning = 1, Info = 2 };

    errors(ErrType errorType, const CString& errorTitle, const CString& errorText)
        : type(errorType), title(errorTitle), text(errorText) {}

    ErrType type;
    CString title;
    CString text;
    CString file;
    // Zoomed to when `objects` is empty; an empty box never zooms.
    AcDbExtents extents;
    std::vector<AcDbHandle> objects;
};

}  // namespace kest::project
