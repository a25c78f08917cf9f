/*
 * Keeps the record of a fixed support in step with its stored map and supplies its block, template
 * and default options, along with the property rows and tree texts. Data2Map and Map2Data are a
 * pair: they must agree on the keys and on the conversion of the coordinate. The name is not
 * stored under a key of its own; it comes back from the ordinate text.
 */
#include "warmline/profile-objects/support/ProfFixedSupport.h"

#include "common/text/PackedTextMap.h"
#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/support/SupportPlacement.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-fix-support-opt";

}  // namespace

CProfFixedSupport::CProfFixedSupport(const FixedSupportInfo& info) { SetInfo(info); }

void CProfFixedSupport::SetInfo(const FixedSupportInfo& info) {
    // The base call comes first because it takes in the whole record; the ordinate text set before
    // it would be overwritten.
    CProfKindObject::SetInfo(info);
    GetInfo().SetOrdinateText(info.GetName());
}

void CProfFixedSupport::Data2Map(CoreMap& map, DataType part) const {
    const FixedSupportInfo& info = GetInfo();
    // The part is a set of bits, so one call may ask for the graphics and the extended data
    // together, and both branches then run.
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 1);
    if ((part & eXData) == 0) return;
    SetDataToCoreMap(map, L"support_map", plan::PackTextMap(info.GetSupportMap()));
    SetDataToCoreMap(map, L"ordinate", info.GetOrdinateText());
    SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
}

bool CProfFixedSupport::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eXData) == 0) return true;
    CString ordinate;
    // Read into a local before the record is touched, so a map without this key leaves the object
    // as it was.
    if (!GetDataFromCoreMap(map, L"ordinate", ordinate)) return false;
    FixedSupportInfo& info = GetInfo();
    info.SetOrdinateText(ordinate.GetString());
    // A record named "A" whose ordinate text is "B" is stored as "B" and has "B" for both after
    // reading.
    info.SetName(ordinate.GetString());
    CString packed;
    // The support map and the coordinate are optional: a map lacking either still loads, and the
    // record keeps the value it had.
    if (GetDataFromCoreMap(map, L"support_map", packed))
        plan::UnpackTextMap(packed, info.GetSupportMap4M());
    AcGePoint2d coord;
    if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    return true;
}

CString CProfFixedSupport::BlockName() const {
    static const CString& name = OptionValue<CString>(kOptions, L"block-name");
    return name;
}

CString CProfFixedSupport::GetTemplatePath() const {
    // The option is looked up on the first call only; the path is worked out from its file name on
    // each call.
    static const CString& name = OptionValue<CString>(kOptions, L"template-name");
    return plan::ProjectConfigFile(name);
}

const CEntOptItem& CProfFixedSupport::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(kOptions, L"opt");
    return options;
}

void CProfFixedSupportPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    FillSupportRows(grid, m_object->GetInfo().GetOrdinateText(), m_object->GetInfo().GetProfPos());
}

AcDbObjectId CProfFixedSupportPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfFixedSupportTreeItemFiller::GetTypeName() {
    static const CString type(CProfFixedSupport::Kind().treeType);
    return type;
}

const CString& CProfFixedSupportTreeItemFiller::GetItemName() {
    static CString name;
    // The text is shared by all fillers of this type, so a caller that needs two names at once
    // must copy the first.
    name = m_object == nullptr ? CString() : CString(m_object->GetInfo().GetName());
    return name;
}

}  // namespace wl::profile
