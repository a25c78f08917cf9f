// The linear and angular dimensions' construction, and the settings every dimension shares:
// the horizontal rotation, the text's place and turn, the style and the style overrides.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tables/DimStyleTable.h"

namespace {

using platform::db::GroupValue;

constexpr const wchar_t* kOverrideApp = L"ACAD";
constexpr const wchar_t* kOverrideList = L"DSTYLE";
constexpr Adesk::Int16 kDimlfacCode = 144;
constexpr Adesk::Int16 kDimscaleCode = 40;
constexpr Adesk::Int16 kDimtadCode = 77;
constexpr Adesk::Int16 kUserPlacedTextFlag = 128;

// The style overrides as (variable code, value) pairs, from the list other readers write:
// "DSTYLE", "{", then code and value in turn, then "}". Anything else holds none.
std::vector<std::pair<Adesk::Int16, GroupValue>> ReadOverrides(
    const std::vector<platform::db::XDataApp>& apps) {
    std::vector<std::pair<Adesk::Int16, GroupValue>> overrides;
    for (const platform::db::XDataApp& app : apps) {
        if (app.name != kOverrideApp) continue;
        const std::vector<GroupValue>& items = app.items;
        const auto* list = items.empty() ? nullptr : std::get_if<std::wstring>(&items[0].value);
        // The size is tested before the loop, so a list cut off ahead of its first entry yields
        // nothing.
        if (list == nullptr || *list != kOverrideList || items.size() < 3) return {};
        // Starts behind the list's name and opening brace and needs a full pair each time. One
        // override makes five items: i = 2 takes items 2 and 3, and i = 4 ends the loop, as the
        // closing brace has nothing after it.
        for (size_t i = 2; i + 1 < items.size(); i += 2) {
            const auto* code = std::get_if<Adesk::Int16>(&items[i].value);
            // When other items follow the closing brace, the brace falls where a code should be;
            // it is text and not a 16-bit integer, so reading ends there.
            if (code == nullptr) break;
            overrides.emplace_back(*code, items[i + 1]);
        }
    }
    return overrides;
}

// Written as the items of their application, as a chain of them would be: a plot's dimensions
// write their overrides by the thousand.
Acad::ErrorStatus WriteOverrides(
    AcDbObject& object, const std::vector<std::pair<Adesk::Int16, GroupValue>>& overrides) {
    std::vector<GroupValue> items;
    // Three items are fixed, the list's name and the two braces, and each override adds two. Two
    // overrides make seven items.
    items.reserve(3 + 2 * overrides.size());
    const auto add = [&items](int code, const platform::db::Value& value) {
        GroupValue& item = items.emplace_back();
        item.code = code;
        item.value = value;
    };
    add(AcDb::kDxfXdAsciiString, std::wstring(kOverrideList));
    add(AcDb::kDxfXdControlString, std::wstring(L"{"));
    for (const auto& [code, value] : overrides) {
        add(AcDb::kDxfXdInteger16, code);
        // The value goes back as the whole group it was read as, with its own code, so overrides
        // this file knows nothing about survive a rewrite.
        items.push_back(value);
    }
    add(AcDb::kDxfXdControlString, std::wstring(L"}"));
    return platform::db::SetXDataItems(object, kOverrideApp, items);
}

// An entry counts only if it holds exactly the type asked for. An integer stored under a code
// asked for as double is passed over, and the search goes on to later entries before giving up.
template <class T>
std::optional<T> FindOverride(const std::vector<platform::db::XDataApp>& apps, Adesk::Int16 code) {
    for (const auto& [found, value] : ReadOverrides(apps))
        if (found == code)
            if (const auto* typed = std::get_if<T>(&value.value)) return *typed;
    return std::nullopt;
}

// The override set to the value, the others kept in their order.
Acad::ErrorStatus StoreOverride(AcDbObject& object, const std::vector<platform::db::XDataApp>& apps,
                                Adesk::Int16 code, int valueCode,
                                const platform::db::Value& value) {
    // The list is stored as a whole, so changing one override means reading all, changing one and
    // writing all. ReadOverrides returns copies, so the write does not disturb what is being read.
    auto overrides = ReadOverrides(apps);
    GroupValue group;
    group.code = valueCode;
    group.value = value;
    const auto found = std::find_if(overrides.begin(), overrides.end(),
                                    [code](const auto& entry) { return entry.first == code; });
    // With (40, 2.0) and (77, 1) stored, setting 40 to 5.0 gives (40, 5.0), (77, 1); setting 144
    // instead adds a third entry at the end.
    if (found != overrides.end())
        found->second = group;
    else
        overrides.emplace_back(code, group);
    return WriteOverrides(object, overrides);
}

}  // namespace

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           AcDbObjectId dimStyle)
    : AcDbAlignedDimension() {
    // The points must be in place before remeasure, which reads them from the fields.
    setLinearPoints(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle);
    remeasure();
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& point) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.point13 = point;
    // The measurement is a stored field and not worked out on demand, so each change of an
    // extension line point has to refresh it.
    remeasure();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& point) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.point14 = point;
    remeasure();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& point) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // No new measurement is needed: an aligned dimension measures between its two extension line
    // points, wherever its line stands.
    m_fields.definitionPoint = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // Null is taken as empty text, since a wide string cannot be assigned from a null pointer.
    m_fields.text = text == nullptr ? L"" : text;
    return Acad::eOk;
}

void AcDbAlignedDimension::remeasure() {
    // The straight distance in space: (0, 0, 0) and (3, 4, 0) measure 5.
    m_fields.measurement = m_fields.point13.distanceTo(m_fields.point14);
}

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           AcDbObjectId dimStyle)
    : AcDbRotatedDimension() {
    setLinearPoints(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle);
    // Comes after the points because setRotation also measures, which is why no separate remeasure
    // follows.
    setRotation(rotation);
}

AcDb3PointAngularDimension::AcDb3PointAngularDimension(const AcGePoint3d& centerPoint,
                                                       const AcGePoint3d& xLine1Point,
                                                       const AcGePoint3d& xLine2Point,
                                                       const AcGePoint3d& arcPoint,
                                                       const ACHAR* dimText, AcDbObjectId dimStyle)
    : AcDb3PointAngularDimension() {
    setLinearPoints(xLine1Point, xLine2Point, arcPoint, dimText, dimStyle);
    // The centre is not among the points setLinearPoints takes, and the angle is measured from it,
    // so it has to be set before remeasure.
    m_fields.point15 = centerPoint;
    remeasure();
}

void AcDb3PointAngularDimension::remeasure() {
    const AcGeVector3d first = m_fields.point13 - m_fields.point15;
    const AcGeVector3d second = m_fields.point14 - m_fields.point15;
    // A point that lies on the centre gives no direction to measure from, so the angle is then 0.
    // With the centre at the origin, (1, 0, 0) and (0, 2, 0) measure a quarter turn; the distances
    // from the centre do not count.
    m_fields.measurement =
        first.isZeroLength() || second.isZeroLength() ? 0.0 : first.angleTo(second);
}

// Both the measurement and the drawn picture take their direction from here, so they follow the
// same rotation and normal.
AcGeVector3d AcDbRotatedDimension::direction() const {
    return platform::db::OcsDirection(m_fields.rotation, m_fields.normal);
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double rotation) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.rotation = rotation;
    remeasure();
    return Acad::eOk;
}

void AcDbRotatedDimension::remeasure() {
    // Only the part of the distance along the direction counts: from (0, 0, 0) to (3, 4, 0) along
    // (1, 0, 0) gives 3, where an aligned dimension gives 5. The absolute value makes the order of
    // the two points irrelevant.
    m_fields.measurement = std::abs((m_fields.point14 - m_fields.point13).dotProduct(direction()));
}

Acad::ErrorStatus AcDbRotatedDimension::recomputeDimensionBlock() {
    return drawLinearPicture(direction());
}

void AcDbDimension::setLinearPoints(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                    const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                    AcDbObjectId dimStyle) {
    m_fields.point13 = xLine1Point;
    m_fields.point14 = xLine2Point;
    m_fields.definitionPoint = dimLinePoint;
    // The text starts at the dimension line point without the user-placed flag, which only
    // setTextPosition sets.
    m_fields.textPosition = dimLinePoint;
    // Null leaves the text the default constructor gave.
    if (dimText != nullptr) m_fields.text = dimText;
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    // A null style means the current one of the working database. Without a working database the
    // dimension keeps the style name it was constructed with.
    if (dimStyle.isNull() && working != nullptr) dimStyle = working->dimstyle();
    if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double rotation) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.horizontalRotation = rotation;
    return Acad::eOk;
}

// The dimension holds its style by name, and the id is looked up at each call. A dimension not yet
// in a database looks in the working one; an empty name, or no database at all, gives null.
AcDbObjectId AcDbDimension::dimensionStyle() const {
    AcDbDatabase* db =
        database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr || m_fields.dimensionStyle.empty()) return AcDbObjectId::kNull;
    return platform::db::FindRecord(db, platform::db::TableKind::kDimStyle,
                                    m_fields.dimensionStyle);
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId styleId) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    // Returning here leaves the former style name in place. On success only the name is kept, so
    // the record's id is not remembered.
    if (style.openStatus() != Acad::eOk) return style.openStatus();
    AcString name;
    style->getName(name);
    m_fields.dimensionStyle = name.kwszPtr();
    return Acad::eOk;
}

double AcDbDimension::dimlfac() const {
    // The dimension's own override wins over its style. When there is neither, or the style does
    // not open, the factor is 1.0, which leaves a measurement as it is.
    if (const std::optional<double> factor = realOverride(kDimlfacCode)) return *factor;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(dimensionStyle(), AcDb::kForRead);
    return style.openStatus() == Acad::eOk ? style->dimlfac() : 1.0;
}

Acad::ErrorStatus AcDbDimension::setDimlfac(double factor) {
    return setOverride(kDimlfacCode, factor);
}

double AcDbDimension::dimscale() const { return realOverride(kDimscaleCode).value_or(1.0); }

Acad::ErrorStatus AcDbDimension::setDimscale(double scale) {
    return setOverride(kDimscaleCode, scale);
}

int AcDbDimension::dimtad() const { return integerOverride(kDimtadCode).value_or(0); }

Acad::ErrorStatus AcDbDimension::setDimtad(int place) {
    // The cast picks the overload for 16-bit integers; a plain int would convert equally well to
    // double and make the call ambiguous. It also stores the type that integerOverride looks for.
    return setOverride(kDimtadCode, static_cast<Adesk::Int16>(place));
}

std::optional<double> AcDbDimension::realOverride(Adesk::Int16 code) const {
    return FindOverride<double>(xDataApps(), code);
}

std::optional<Adesk::Int16> AcDbDimension::integerOverride(Adesk::Int16 code) const {
    return FindOverride<Adesk::Int16>(xDataApps(), code);
}

Acad::ErrorStatus AcDbDimension::setOverride(Adesk::Int16 code, double value) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // The group code and the value's type must agree: the code marks the item as a real, while
    // realOverride finds it again by its type, double.
    return StoreOverride(*this, xDataApps(), code, AcDb::kDxfXdReal, value);
}

Acad::ErrorStatus AcDbDimension::setOverride(Adesk::Int16 code, Adesk::Int16 value) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    return StoreOverride(*this, xDataApps(), code, AcDb::kDxfXdInteger16, value);
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // The argument is in world coordinates, but the field is kept in the dimension's object
    // coordinates, which depend on its normal.
    m_fields.textPosition = platform::db::WcsToOcs(position, m_fields.normal);
    // Only this bit is added and the other flags stay: 32 becomes 160, and a second call leaves it
    // at 160. The cast is there because the bitwise or yields an int.
    m_fields.flags = static_cast<Adesk::Int16>(m_fields.flags | kUserPlacedTextFlag);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setTextRotation(double rotation) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.textRotation = rotation;
    return Acad::eOk;
}
