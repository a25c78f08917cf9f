/*
 * Keeps an object's code in its extended data as a pair of 16-bit integers, the tag and then the
 * code, stored under an application name.
 */
#include "core/drivers/CodeStamp.h"

#include <vector>

#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/XdataValue.h"

namespace kest::core {

bool ReadCodeStamp(const AcDbObject* object, const CString& appName, int tag, int& code) {
    ArxDbgAppXdata stamp(appName, object->database());
    return stamp.getXdata(object) && stamp.getInteger(tag, code);
}

Acad::ErrorStatus WriteCodeStamp(AcDbObject* object, const CString& appName, int tag, int code) {
    // A tag 16 bits cannot hold would be stored cut and never read back.
    if (tag < -32768 || tag > 32767) return Acad::eInvalidInput;
    std::vector<platform::db::GroupValue> items;
    // The tag goes in front of the code because ReadCodeStamp asks for the integer by that tag.
    items.push_back({AcDb::kDxfXdInteger16, xdataValue::toShort(tag)});
    items.push_back({AcDb::kDxfXdInteger16, xdataValue::toShort(code)});
    return ArxDbgAppXdata::setXdataItems(object, appName, object->database(), std::move(items));
}

}  // namespace kest::core
