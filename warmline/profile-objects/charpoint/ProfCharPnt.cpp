/*
 * Carries a characteristic point's record into a keyed map and back, and shows the same record in
 * the property grid and the object tree. Map2Data reads the keys that Data2Map writes for the
 * extended data; the station and the ordinate's text are not among them, since the driver takes
 * those from the drawn line. The fillers work on a bare pointer to the point, accept null, and
 * change nothing in it.
 */
#include "warmline/profile-objects/charpoint/ProfCharPnt.h"

#include "common/text/NumberText.h"
#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl::profile {

// part is compared for equality, not tested as bits, so it has to name a single part.
void CProfCharPnt::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const CharPointInfo& info = GetInfo();
    if (part == eXData) {
        SetDataToCoreMap(map, L"name", info.GetName());
        SetDataToCoreMap(map, L"blockName", info.GetBlockName());
        SetDataToCoreMap(map, L"ins-type", info.GetInsType());
        SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
    } else if (part == eGrafix) {
        SetDataToCoreMap(map, L"nafig", 0);
    }
}

// The three required values are read into locals first, so a missing key returns false with the
// record unchanged.
bool CProfCharPnt::Map2Data(const CoreMap& map, DataType part) {
    if (part != eXData) return true;
    CString name, block;
    int insType = 0;
    if (!GetDataFromCoreMap(map, L"name", name) || !GetDataFromCoreMap(map, L"blockName", block) ||
        !GetDataFromCoreMap(map, L"ins-type", insType))
        return false;
    CharPointInfo& info = GetInfo();
    info.SetName(name.GetString());
    info.SetBlockName(block.GetString());
    info.SetInsType(insType);
    AcGePoint2d coord;
    // A map without "COORD" is still accepted, and the record keeps the coordinate it had.
    if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    return true;
}

const CEntOptItem& CProfCharPnt::GetDefOptions() const {
    // Copied on the first call and shared by all points from then on; being static, it outlives
    // the reference returned.
    static const CPolyOptItem options = GetProfOpt().ordCharPntLineOpt;
    return options;
}

void CProfCharPntPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const CharPointInfo& info = m_object->GetInfo();
    const double station = m_object->GetStation();
    plan::CPropertyRows rows(grid);
    rows.Group(L"Общие")
        .Text(L"Маркировка", info.GetName(), L"")
        .Text(L"Ордината", info.GetOrdinateText(), L"")
        .Group(L"Положение")
        .Real(L"Ордината", station, 2, L"");
    // For a point on no profile the cast gives null, and the grid ends with the station row.
    const auto* frame = dynamic_cast<const CProfObject*>(m_object->GetProfile());
    if (frame == nullptr) return;
    const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
    AcGePoint2d ground;
    // The mark is that of the ground at the station, not of the pipe; without ground there the row
    // is left out.
    if (profile.GetProfEarthPoint(station, ground))
        rows.Real(L"Отметка", profile.GetProfMark(ground), 2, L"");
}

AcDbObjectId CProfCharPntPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfCharPntTreeItemFiller::GetTypeName() {
    static const CString type(CProfCharPnt::Kind().treeType);
    return type;
}

const CString& CProfCharPntTreeItemFiller::GetItemName() {
    static CString name;
    name = m_object == nullptr ? CString() : CString(m_object->GetInfo().GetName());
    return name;
}

}  // namespace wl::profile
