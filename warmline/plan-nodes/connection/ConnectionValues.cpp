/*
 * Converts a connection record to and from the key-value map it is stored in, and reads the kind's
 * block, template and entity options. The map has two independent parts, extended data and
 * graphics, chosen by the bits of the parts argument. Reading back does more than fill the record:
 * the graphics part also adds it to the draft's trace model. The keys written by ConnectionToMap
 * must stay those that the reading side looks for, or stored drawings lose their values.
 */
#include "warmline/plan-nodes/connection/ConnectionValues.h"

#include <cerrno>
#include <climits>
#include <cwchar>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kPosition = L"pnt";
constexpr const wchar_t* kAngle = L"ang";

// The whole text a signed decimal within the record's range: a text that only starts with
// digits would tie the connection to some other consumer.
bool ParseId(const CString& text, int& id) {
    // "12" gives 12 and "-1" gives -1; "12a" stops at the letter and is refused, and an empty text
    // is refused because nothing was read. The output is left as it was on failure.
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    // wcstol sets errno on overflow but doesn't clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long value = std::wcstol(begin, &end, 10);
    if (end == begin || *end != L'\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    id = static_cast<int>(value);
    return true;
}

// The record's setters take their reals by value or by constant reference.
template <class Setter>
bool TakeReal(const CoreMap& map, const wchar_t* key, AbonentInfo& info, Setter set) {
    double value = 0.0;
    if (!GetDataFromCoreMap(map, key, value)) return false;
    (info.*set)(value);
    return true;
}

// Values go into the record as they are read, so a false return can leave it partly changed. Apart
// from the ordinate text, a missing key ends the reading.
bool TakeExtendedData(const CoreMap& map, AbonentInfo& info) {
    CString text;
    if (!GetDataFromCoreMap(map, L"name", text)) return false;
    info.SetName(text);
    // Older drawings have no ordinate text: the record keeps its own.
    if (GetDataFromCoreMap(map, L"descr", text)) info.SetOrdinateText(text);
    if (!TakeReal(map, L"dep", info, &AbonentInfo::SetDepth) ||
        !TakeReal(map, L"h", info, &AbonentInfo::SetHeight) ||
        !TakeReal(map, L"sea-mark", info, &AbonentInfo::SetSeaLevelMark))
        return false;
    int number = 0;
    if (!GetDataFromCoreMap(map, L"prof-type", number)) return false;
    info.SetProfileType(static_cast<ProfInfoType::Type>(number));
    // This key holds which way the level is given; the sea level itself is under "sea-mark".
    if (!GetDataFromCoreMap(map, L"mark", number)) return false;
    info.SetDepthHeightMark(static_cast<ProfInfoType::Location>(number));
    if (!TakeReal(map, L"const-h", info, &AbonentInfo::SetConsructHeight) ||
        !TakeReal(map, L"const-d", info, &AbonentInfo::SetConsructDepth) ||
        !GetDataFromCoreMap(map, L"id", text) || !ParseId(text, number))
        return false;
    info.SetConnectionObjectId(number);
    return true;
}

// The placement comes first: it fills the record from the map and returns the draft whose trace
// model then takes the record. Without a draft nothing is added and the result is false.
bool TakeGraphics(const CoreMap& map, const ConnectionKind& kind, AbonentInfo& info) {
    CWLDraft* draft = TakePlacement(map, kind, info);
    return draft != nullptr && info.AddToModel(draft->GetTraceModel());
}

}  // namespace

void ConnectionToMap(const AbonentInfo& info, CoreMap& map, int parts) {
    // The map is replaced, not extended: what it held before is gone even when neither part is
    // asked for.
    map.clear();
    if ((parts & CKestObject::eXData) != 0) {
        SetDataToCoreMap(map, L"name", info.GetName());
        SetDataToCoreMap(map, L"descr", info.GetOrdinateText());
        SetDataToCoreMap(map, L"dep", info.GetDepth());
        SetDataToCoreMap(map, L"h", info.GetHeight());
        SetDataToCoreMap(map, L"sea-mark", info.GetSeaLevelMark());
        SetDataToCoreMap(map, L"prof-type", static_cast<int>(info.GetProfileType()));
        SetDataToCoreMap(map, L"mark", static_cast<int>(info.GetDepthHeightMark()));
        SetDataToCoreMap(map, L"const-h", info.GetConstructHeight());
        SetDataToCoreMap(map, L"const-d", info.GetConstructDepth());
        // The id is stored as text, unlike the other numbers, and ParseId reads it back.
        CString id;
        id.Format(L"%ld", static_cast<long>(info.GetConnectionObjectId()));
        SetDataToCoreMap(map, L"id", id);
    }
    if ((parts & CKestObject::eGrafix) != 0) {
        SetDataToCoreMap(map, kPosition, kest::cad::ToAcGe(info.GetPos()));
        SetDataToCoreMap(map, kAngle, info.GetAngle());
    }
}

bool MapToConnection(const CoreMap& map, int parts, const ConnectionKind& kind, AbonentInfo& info) {
    // The map doesn't carry the source flag, so it is taken from the kind before anything is read.
    info.SetIsSource(kind.source);
    // Extended data goes before graphics: the record has its name, levels and id when it enters
    // the trace model, and a failure here keeps it out of the model.
    if ((parts & CKestObject::eXData) != 0 && !TakeExtendedData(map, info)) return false;
    if ((parts & CKestObject::eGrafix) != 0 && !TakeGraphics(map, kind, info)) return false;
    return true;
}

// The option holds the template's file name, which ProjectConfigFile turns into the path.
CString ConnectionTemplatePath(const ConnectionKind& kind) {
    return ProjectConfigFile(OptionValue<CString>(kind.options, kind.templateOption));
}

CString ConnectionBlockName(const ConnectionKind& kind) {
    return OptionValue<CString>(kind.options, kind.blockOption);
}

const CEntOptItem& ConnectionEntityOptions(const ConnectionKind& kind) {
    return OptionValue<CEntOptItem>(kind.options, kind.entityOption);
}

}  // namespace wl::plan
