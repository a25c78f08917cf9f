// The linear dimensions' construction, and the settings every dimension shares: the
// horizontal rotation, the style and the linear scale factor override.

#include <algorithm>
#include <cmath>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/DimStyleTable.h"

namespace {

using platform::db::GroupValue;

constexpr const wchar_t* kOverrideApp = L"ACAD";
constexpr const wchar_t* kOverrideList = L"DSTYLE";
constexpr Adesk::Int16 kDimlfacCode = 144;

// The style overrides as (variable code, value) pairs, from the list other readers write:
// "DSTYLE", "{", then code and value in turn, then "}". Anything else holds none.
std::vector<std::pair<Adesk::Int16, GroupValue>> ReadOverrides(
    const std::vector<platform::db::XDataApp>& apps) {
    std::vector<std::pair<Adesk::Int16, GroupValue>> overrides;
    for (const platform::db::XDataApp& app : apps) {
        if (app.name != kOverrideApp) continue;
        const std::vector<GroupValue>& items = app.items;
        const auto* list = items.empty() ? nullptr : std::get_if<std::wstring>(&items[0].value);
        if (list == nullptr || *list != kOverrideList || items.size() < 3) return {};
        for (size_t i = 2; i + 1 < items.size(); i += 2) {
            const auto* code = std::get_if<Adesk::Int16>(&items[i].value);
            if (code == nullptr) break;
            overrides.emplace_back(*code, items[i + 1]);
        }
    }
    return overrides;
}

Acad::ErrorStatus WriteOverrides(
    AcDbObject& object, const std::vector<std::pair<Adesk::Int16, GroupValue>>& overrides) {
    std::vector<GroupValue> groups;
    const auto add = [&groups](int code, const platform::db::Value& value) {
        GroupValue& group = groups.emplace_back();
        group.code = code;
        group.value = value;
    };
    add(AcDb::kDxfRegAppName, std::wstring(kOverrideApp));
    add(AcDb::kDxfXdAsciiString, std::wstring(kOverrideList));
    add(AcDb::kDxfXdControlString, std::wstring(L"{"));
    for (const auto& [code, value] : overrides) {
        add(AcDb::kDxfXdInteger16, code);
        groups.push_back(value);
    }
    add(AcDb::kDxfXdControlString, std::wstring(L"}"));
    return object.setXData(platform::db::ToResBufChain(groups).get());
}

}  // namespace

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           AcDbObjectId dimStyle)
    : AcDbAlignedDimension() {
    setLinearPoints(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle);
    m_fields.measurement = xLine1Point.distanceTo(xLine2Point);
}

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           AcDbObjectId dimStyle)
    : AcDbRotatedDimension() {
    setLinearPoints(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle);
    setRotation(rotation);
}

AcGeVector3d AcDbRotatedDimension::direction() const {
    return platform::db::OcsDirection(m_fields.rotation, m_fields.normal);
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double rotation) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.rotation = rotation;
    m_fields.measurement = std::abs((m_fields.point14 - m_fields.point13).dotProduct(direction()));
    return Acad::eOk;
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
    m_fields.textPosition = dimLinePoint;
    if (dimText != nullptr) m_fields.text = dimText;
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    if (dimStyle.isNull() && working != nullptr) dimStyle = working->dimstyle();
    if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double rotation) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.horizontalRotation = rotation;
    return Acad::eOk;
}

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
    if (style.openStatus() != Acad::eOk) return style.openStatus();
    AcString name;
    style->getName(name);
    m_fields.dimensionStyle = name.kwszPtr();
    return Acad::eOk;
}

double AcDbDimension::dimlfac() const {
    for (const auto& [code, value] : ReadOverrides(xDataApps()))
        if (code == kDimlfacCode)
            if (const auto* factor = std::get_if<double>(&value.value)) return *factor;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(dimensionStyle(), AcDb::kForRead);
    return style.openStatus() == Acad::eOk ? style->dimlfac() : 1.0;
}

Acad::ErrorStatus AcDbDimension::setDimlfac(double factor) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    auto overrides = ReadOverrides(xDataApps());
    GroupValue value;
    value.code = AcDb::kDxfXdReal;
    value.value = factor;
    const auto found = std::find_if(overrides.begin(), overrides.end(),
                                    [](const auto& entry) { return entry.first == kDimlfacCode; });
    if (found != overrides.end())
        found->second = value;
    else
        overrides.emplace_back(kDimlfacCode, value);
    return WriteOverrides(*this, overrides);
}
