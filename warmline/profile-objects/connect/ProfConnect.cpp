/*
 * Shows a connection's record as property rows, writes and reads its stored keys, and shapes its
 * ellipse. For the XData part the two map methods mirror each other: a key added to one has to be
 * added to the other, or its value is lost on reading. The shaping function keeps no state and
 * works from the record and the geometry handed to it, so it can be run again whenever either
 * changes.
 */
#include "warmline/profile-objects/connect/ProfConnect.h"

#include <algorithm>
#include <numbers>

#include "common/text/NumberText.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/Ellipse.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::profile {

namespace {

constexpr double kSymbolRadius = 0.075;

// The precision is looked up at each call, so a changed option shows at the next fill.
CString Number(double value, const wchar_t* precisionKey) {
    return cmnCommonFuncs::double2string(value, OptionValue<int>(L"profile_opt", precisionKey), 0.0,
                                         true, false);
}

}  // namespace

void CProfConnectPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const ConnectInfo& info = m_object->GetInfo();
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Наименование", info.GetName(), L"")
        .Group(L"Положение")
        .Text(L"Ордината", Number(info.GetProfPos().x, L"length-precision"), L"")
        .Text(L"Отметка", Number(info.GetProfPos().y, L"mark-precision"), L"");
}

AcDbObjectId CProfConnectPropFiller::GetObjectId() { return m_object->getObjectId(); }

const CString& CProfConnectTreeItemFiller::GetTypeName() {
    static const CString name(CProfConnect::Kind().treeType);
    return name;
}

const CString& CProfConnectTreeItemFiller::GetItemName() {
    static const CString name(CProfConnect::Kind().hint);
    return name;
}

void CProfConnect::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    if ((part & eXData) != 0) {
        SetDataToCoreMap(map, L"ProfNameMapKey", GetInfo().GetName());
        SetDataToCoreMap(map, L"ConAngle", GetInfo().GetAngle());
    }
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
}

bool CProfConnect::Map2Data(const CoreMap& map, DataType part) {
    // The parts are bit flags: a load of the graphics alone succeeds here and leaves the record
    // untouched.
    if ((part & eXData) == 0) return true;
    CString name;
    if (!GetDataFromCoreMap(map, L"ProfNameMapKey", name)) return false;
    GetInfo().SetName(name.GetString());
    double angle = 0;
    if (!GetDataFromCoreMap(map, L"ConAngle", angle)) return false;
    GetInfo().SetAngle(angle);
    return true;
}

const CEntOptItem& CProfConnect::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(L"prof-connect-opt", L"ent-opt");
    return options;
}

void ShapeConnectSymbol(const CProfInfo& info, const CProfConnect* connection,
                        AcDbEllipse* ellipse) {
    if (connection == nullptr || ellipse == nullptr) return;
    const auto& position = connection->GetInfo().GetProfPos();
    const AcGePoint2d centre = info.GetProfilePoint(position.x, position.y);
    const double across = info.GetHorDistancePnt(kSymbolRadius);
    const double up = info.GetVertDistancePnt(kSymbolRadius);
    // Only the direction is wanted. Scaled to the vertical semi-axis, this vector is the ellipse's
    // major axis, whose length set() takes from the vector itself.
    AcGeVector2d axis = info.GetOrdinateVec();
    axis.normalize();
    axis *= up;
    // AcDbEllipse takes the minor axis as a ratio to the major one, at most 1. At 1:500
    // horizontally and 1:100 vertically, across is a fifth of up and the ratio is 0.2; with the
    // scales swapped it would be 5 and is held at 1, which gives a circle.
    ellipse->set(AcGePoint3d(centre.x, centre.y, 0), AcGeVector3d::kZAxis,
                 AcGeVector3d(axis.x, axis.y, 0), std::min(across / up, 1.0), 0.0,
                 2 * std::numbers::pi);
}

}  // namespace wl::profile
