/*
 * Reads or writes one custom property of a drawing by key. Both functions work on the summary
 * object from SummaryOf and return false when it is null.
 */
#include "plinth/database/DrawingProperties.h"

#include <memory>

#include "platform/db/data/ResBuf.h"
#include "plinth/database/AcadStringAutoPtr.h"

namespace cmnAcadDB {
namespace {

std::unique_ptr<AcDbDatabaseSummaryInfo> SummaryOf(AcDbDatabase* database) {
    AcDbDatabaseSummaryInfo* info = nullptr;
    if (database == nullptr || acdbGetSummaryInfo(database, info) != Acad::eOk) return nullptr;
    // The call allocates the object and the caller must delete it.
    return std::unique_ptr<AcDbDatabaseSummaryInfo>(info);
}

}  // namespace

bool SetSummaryInfo(const CString& key, const CString& value, AcDbDatabase* database) {
    const std::unique_ptr<AcDbDatabaseSummaryInfo> info = SummaryOf(database);
    if (info == nullptr) return false;
    cmnSP::CAcadStringAutoPtr old;
    // The operator & of the holder exposes its pointer for the call to fill. Only the status
    // matters here: it chooses between changing and adding.
    if (info->getCustomSummaryInfo(key, *&old) == Acad::eOk)
        info->setCustomSummaryInfo(key, value);
    else
        info->addCustomSummaryInfo(key, value);
    // The edits reach the drawing only through this call.
    return acdbPutSummaryInfo(info.get()) == Acad::eOk;
}

bool GetSummaryInfo(const CString& key, CString& value, AcDbDatabase* database) {
    const std::unique_ptr<AcDbDatabaseSummaryInfo> info = SummaryOf(database);
    if (info == nullptr) return false;
    cmnSP::CAcadStringAutoPtr found;
    if (info->getCustomSummaryInfo(key, *&found) != Acad::eOk) {
        value.Empty();
        return false;
    }
    // The CString copies the text before the holder frees it.
    value = static_cast<wchar_t*>(found);
    return true;
}

}  // namespace cmnAcadDB
