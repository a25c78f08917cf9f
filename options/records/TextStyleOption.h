#pragma once
// The text style an option record names, found in the drawing or made from the record.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace options {

struct TextStyleRequest {
    CString name;
    CString font;
    double height = 0.0;
    double widthFactor = 1.0;
    double obliqueDegrees = 0.0;
    int flags = 0;
    bool shape = false;
    bool vertical = false;
};

// False for an empty name or a style that cannot be made; a null database means the
// working one.
bool FindOrCreateTextStyle(const TextStyleRequest& request, AcDbObjectId& id,
                           AcDbDatabase* database);

// The name and font (its file's name without folder and extension) of a style record,
// empty for none.
void DescribeTextStyle(AcDbObjectId styleId, CString& name, CString& font);

}  // namespace options
