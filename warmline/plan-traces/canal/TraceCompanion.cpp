/*
 * Holds the parts of a companion that do not depend on its kind, so that the class template can
 * call them: the lookup of its entity options, the shared extended data mark, and the owner's
 * handle written to and read from the stored map as text.
 */
#include "warmline/plan-traces/canal/TraceCompanion.h"

#include "core/params/CoreMapAccess.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/options/OptionVariables.h"

namespace wl::plan {

namespace {
const wchar_t kTraceKey[] = L"trace";
const wchar_t kGraphicKey[] = L"g";
}  // namespace

const CEntOptItem& CompanionOptions(const CompanionKind& kind) {
    return OptionValue<CEntOptItem>(kind.optionGroup, kind.optionKey);
}

const CString& PlanXDataMark() {
    static const CString mark(L"KEST_WL");
    return mark;
}

// A part that is neither of the two below ends up with an empty map.
void TraceHandleToMap(const AcDbHandle& trace, CoreMap& map, CKestObject::DataType part) {
    map.clear();
    if (part == CKestObject::eXData) SetDataToCoreMap(map, kTraceKey, utlXData::handleToStr(trace));
    if (part == CKestObject::eGrafix) SetDataToCoreMap(map, kGraphicKey, L" ");
}

bool MapToTraceHandle(const CoreMap& map, CKestObject::DataType part, AcDbHandle& trace) {
    // Only the data part carries the handle; for the others there is nothing to read, so the owner
    // stays and the answer is true.
    if (part != CKestObject::eXData) return true;
    CString text;
    if (!GetDataFromCoreMap(map, kTraceKey, text)) return false;
    trace = utlXData::strToHandle(text);
    return true;
}

}  // namespace wl::plan
