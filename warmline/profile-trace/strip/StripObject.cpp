/*
 * Moves a strip object's values between its members and the parameter map, and picks its block,
 * template and entity options. The kind's row lists the keys of each data part; a table joins a
 * key to a member through a pair of read and write functions, so both directions walk the same
 * list. A compensator's arms stay outside that table, because they travel as block properties in
 * drawing units and depend on its type, side and scale. Those three must therefore be set on the
 * object before its parameter part is read.
 */
#include "warmline/profile-trace/strip/StripObject.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/params/CoreMapAccess.h"
#include "model/network/HeatingMainType.h"
#include "options/records/EntOptItem.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-trace/strip/StripOptions.h"

namespace wl::profile {

namespace {

using namespace strip_keys;

// A point member read or written as a 2D point of the map.
template <class Value>
bool ReadValue(const CoreMap& map, std::wstring_view key, Value& value) {
    return GetDataFromCoreMap(map, key, value);
}

// A direction has no form of its own in the map: it is kept as a 2D point with the same x and y,
// and the write overload for vectors mirrors this.
bool ReadValue(const CoreMap& map, std::wstring_view key, AcGeVector2d& value) {
    AcGePoint2d point;
    if (!GetDataFromCoreMap(map, key, point)) return false;
    value = point.asVector();
    return true;
}

// The handle's text is read where the map keeps it.
bool ReadValue(const CoreMap& map, std::wstring_view key, AcDbHandle& value) {
    const auto found = map.find(key);
    if (found == map.end()) return false;
    value = utlXData::strToHandle(found->second.GetStr());
    return true;
}

template <class Value>
void WriteValue(CoreMap& map, std::wstring_view key, const Value& value) {
    SetDataToCoreMap(map, key, value);
}

void WriteValue(CoreMap& map, std::wstring_view key, const AcGeVector2d& value) {
    SetDataToCoreMap(map, key, AcGePoint2d(value.x, value.y));
}

// Every object of a build names the same frame, so the last handle's text serves again.
void WriteValue(CoreMap& map, std::wstring_view key, const AcDbHandle& value) {
    // The text starts as that of the default handle, so the pair agrees from the first call. Each
    // thread has its own pair, and no lock is needed.
    thread_local AcDbHandle last;
    thread_local CString text = utlXData::handleToStr(last);
    if (value != last) {
        text = utlXData::handleToStr(value);
        last = value;
    }
    SetDataToCoreMap(map, key, text);
}

// Every key of the rows with the member it names. The key's length is kept with it: every
// object's load writes and reads its map by these keys.
struct KeyField {
    // The view points at the key constant itself, which is what lets FieldOf compare addresses.
    std::wstring_view key;
    void (*write)(const StripValues&, CoreMap&, std::wstring_view);
    bool (*read)(StripValues&, const CoreMap&, std::wstring_view);
};

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers. The member's type picks the ReadValue and WriteValue overload.
template <auto Member>
constexpr KeyField Field(const wchar_t* key) {
    return {key,
            [](const StripValues& v, CoreMap& map, std::wstring_view k) {
                WriteValue(map, k, v.*Member);
            },
            [](StripValues& v, const CoreMap& map, std::wstring_view k) {
                return ReadValue(map, k, v.*Member);
            }};
}

// A new key in a kind's row needs an entry here, or FieldOf throws when that part is read or
// written.
const std::array kFields{
    Field<&StripValues::profile>(kHandle),
    Field<&StripValues::laying>(kLaying),
    Field<&StripValues::startPt>(kStartPt),
    Field<&StripValues::endPt>(kEndPt),
    Field<&StripValues::insPt>(kInsPt),
    Field<&StripValues::dirX>(kDirX),
    Field<&StripValues::blockName>(kBlockName),
    Field<&StripValues::nameKey>(kNameKey),
    Field<&StripValues::cellHeight>(kCellHeight),
    Field<&StripValues::profScale>(kProfScale),
    Field<&StripValues::length>(kLength),
    Field<&StripValues::width>(kWidth),
    Field<&StripValues::radius>(kRadius),
    Field<&StripValues::angle>(kAngle),
    Field<&StripValues::dir>(kDir),
    Field<&StripValues::side>(kSide),
    Field<&StripValues::typeKey>(kTypeKey),
};

// The rows name their keys by the same constants, so the address almost always answers; the
// text answers for a key spelt elsewhere.
const KeyField& FieldOf(const wchar_t* key) {
    for (const KeyField& field : kFields)
        if (field.key.data() == key) return field;
    // Equal literals may have different addresses in different translation units, so the text is
    // compared before giving up.
    for (const KeyField& field : kFields)
        if (field.key == key) return field;
    // A row naming an unknown key stops here instead of silently losing its value.
    throw std::out_of_range("a plan strip key without its member");
}

std::span<const wchar_t* const> KeysOf(const PlanStripKind& kind, CKestObject::DataType part) {
    switch (part) {
        case CKestObject::eXData:
            return kind.xdataKeys;
        case CKestObject::eGrafix:
            return kind.graphicsKeys;
        case CKestObject::eLabel:
            return kind.labelKeys;
        default:
            // A part without keys gives an empty map on writing and succeeds on reading.
            return {};
    }
}

constexpr int kCompensatorCode = 125;
constexpr int kTraceCode = 123;

// The arms as the block's dynamic properties: both along a side arm, the width alone up or
// down, none for any other side.
bool HasArmHeight(int side) { return side == 0 || side == 2; }
bool HasArmWidth(int side) { return HasArmHeight(side) || side == 1 || side == 3; }

void WriteArms(const StripValues& v, CoreMap& map) {
    // An arm of 5 metres at a scale of 0.002 becomes 5 * 0.002 * 1000 = 10 drawing units.
    const double toDrawing = v.profScale * 1000.0;
    if (HasArmHeight(v.side)) SetDataToCoreMap(map, kBlockHeight, v.armHeight * toDrawing);
    if (HasArmWidth(v.side)) SetDataToCoreMap(map, kBlockWidth, v.armWidth * toDrawing);
}

// The reverse of WriteArms: 10 units at a scale of 0.002 give 5 metres. An arm the side doesn't
// use keeps its value, so side 1 leaves armHeight alone, while a used arm missing from the map
// fails the read.
bool ReadArms(StripValues& v, const CoreMap& map) {
    const double toDrawing = v.profScale * 1000.0;
    double height = 0.0;
    double width = 0.0;
    if (HasArmHeight(v.side)) {
        if (!GetDataFromCoreMap(map, kBlockHeight, height)) return false;
        v.armHeight = height / toDrawing;
    }
    if (HasArmWidth(v.side)) {
        if (!GetDataFromCoreMap(map, kBlockWidth, width)) return false;
        v.armWidth = width / toDrawing;
    }
    return true;
}

// Channels have options of their own by whether they are passable, and the supported and wall
// layings share one set. Any other value, an unknown one included, is drawn as underground.
const wchar_t* TraceOptions(int laying) {
    using namespace HeatingMainType;
    switch (laying) {
        case kThroughChannel:
            return L"trace-canal-pass-opt";
        case kNonThroughChannel:
            return L"trace-canal-no-pass-opt";
        case kLowSupports:
        case kHighSupports:
        case kAlongWall:
        case kTrestle:
            return L"trace-overground-opt";
        default:
            return L"trace-underground-opt";
    }
}

}  // namespace

const CString& CStripObject::GetXDataMark() const {
    static const CString mark(L"KEST_WL");
    return mark;
}

void CStripObject::Data2Map(CoreMap& map, DataType part) const {
    // Cleared first, so a map used again for another part carries no keys over from the last one.
    map.clear();
    if (part == eParam) {
        if (m_kind->stored.code == kCompensatorCode && typeKey == 0) WriteArms(*this, map);
        return;
    }
    for (const wchar_t* key : KeysOf(*m_kind, part)) {
        const KeyField& field = FieldOf(key);
        field.write(*this, map, field.key);
    }
}

bool CStripObject::Map2Data(const CoreMap& map, DataType part) {
    // Kinds other than the compensator, and compensators of a type other than 0, have nothing to
    // read here and succeed at once; this matches what Data2Map writes.
    if (part == eParam)
        return m_kind->stored.code != kCompensatorCode || typeKey != 0 || ReadArms(*this, map);
    for (const wchar_t* key : KeysOf(*m_kind, part)) {
        const KeyField& field = FieldOf(key);
        // The first missing or unreadable key ends the read; members read before it keep their new
        // values.
        if (!field.read(*this, map, field.key)) return false;
    }
    return true;
}

int CStripObject::GetDataType() const {
    return m_kind->stored.code == kCompensatorCode ? CompensatorStripDataType(typeKey)
                                                   : m_kind->dataType;
}

CString CStripObject::BlockName() const {
    // The order of the tests decides: a compensator goes by type and side, then a block named in
    // the options wins over the object's own blockName, which serves kinds whose blocks come from
    // a template.
    if (m_kind->stored.code == kCompensatorCode) return CompensatorStripBlock(typeKey, side);
    if (m_kind->blockOption != nullptr)
        return StripOption<CString>(m_kind->planGroup, m_kind->blockOption);
    if (m_kind->templateOption != nullptr) return blockName;
    return CKestObject::BlockName();
}

CString CStripObject::GetTemplatePath() const {
    if (m_kind->templateOption == nullptr) return CKestObject::GetTemplatePath();
    return plan::ProjectConfigFile(StripOption<CString>(m_kind->planGroup, m_kind->templateOption));
}

const CEntOptItem& CStripObject::GetDefOptions() const {
    const wchar_t* option =
        m_kind->stored.code == kTraceCode ? TraceOptions(laying) : m_kind->entityOption;
    // The reference leads into the option store and not to a local, so it may be returned.
    return StripOption<CEntOptItem>(kStripOptions, option);
}

CString CompensatorStripBlock(int typeKey, int side) {
    constexpr const wchar_t* kGroup = L"p-compensator-opt";
    constexpr std::array<const wchar_t*, 4> kBySide{
        L"PCompensatorLeftBlockName", L"PCompensatorUpBlockName", L"PCompensatorRightBlockName",
        L"PCompensatorDownBlockName"};
    // Sides 0 to 3 are left, up, right and down. The range is tested before the index is used, so
    // type 0 with side 4 falls through to "Error", while type 1 gives its one block for any side.
    if (typeKey == 0 && side >= 0 && side < static_cast<int>(kBySide.size()))
        return StripOption<CString>(kGroup, kBySide[side]);
    if (typeKey == 1) return StripOption<CString>(kGroup, L"SCompensatorBlockName");
    return L"Error";
}

}  // namespace wl::profile
