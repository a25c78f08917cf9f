#include "core/framework/CodeStamp.h"

#include "plinth/xdata/AppXdata.h"

namespace kest::core {

bool ReadCodeStamp(const AcDbObject* object, const CString& appName, int tag, int& code) {
    ArxDbgAppXdata stamp(appName, object->database());
    return stamp.getXdata(object) && stamp.getInteger(tag, code);
}

}  // namespace kest::core
