/*
 * Builds numbered application names and clears their data upward from a given index, stopping at
 * the first index where nothing was removed.
 */
#include "bom/construction/device/XdataApplications.h"

#include "plinth/xdata/AppXdata.h"

namespace {

// True when the object carried data of the application, which is now gone.
bool RemoveApplication(AcDbObject* object, const CString& application) {
    ArxDbgAppXdata data(application, object->database());
    if (!data.getXdata(object)) return false;
    ArxDbgAppXdata nothing(application, object->database());
    return nothing.setXdata(object) == Acad::eOk;
}

}  // namespace

CString MapPieceApplication(const CString& application, int piece) {
    CString name;
    name.Format(L"%s_%d", application.GetString(), piece);
    return name;
}

void RemoveApplicationsFrom(AcDbObject* object, int first,
                            const std::function<std::vector<CString>(int)>& namesAt) {
    for (int index = first;; ++index) {
        bool removed = false;
        // The call stands left of the "or" so that it runs for every name; the other way round,
        // one success would skip the rest of the index.
        for (const CString& name : namesAt(index))
            removed = RemoveApplication(object, name) || removed;
        if (!removed) return;
    }
}
