#include "core/drivers/CodeStamp.h"

#include "plinth/xdata/AppXdata.h"

namespace kest::core {

bool ReadCodeStamp(const AcDbObject* object, const CString& appName, int tag, int& code) {
    ArxDbgAppXdata stamp(appName, object->database());
    return stamp.getXdata(object) && stamp.getInteger(tag, code);
}

Acad::ErrorStatus WriteCodeStamp(AcDbObject* object, const CString& appName, int tag, int code) {
    ArxDbgAppXdata stamp(appName, object->database());
    stamp.setInteger(tag, code);
    return stamp.setXdata(object);
}

}  // namespace kest::core
