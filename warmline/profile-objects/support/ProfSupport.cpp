/*
 * Stores and restores the record of a sliding support and supplies its block, template, default
 * options, property rows and tree texts. A record enters either through SetInfo, which makes its
 * name the ordinate text, or through Map2Data, which takes the name from the stored ordinate text.
 * Both ways leave name and ordinate text equal.
 */
#include "warmline/profile-objects/support/ProfSupport.h"

#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/support/SupportPlacement.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-support-opt";

}  // namespace

// Going through SetInfo gives a new support its ordinate text at once.
CProfSupport::CProfSupport(const SLSupportInfo& info) { SetInfo(info); }

void CProfSupport::SetInfo(const SLSupportInfo& info) {
    // The order matters: the base takes in the whole record, its ordinate text included, and the
    // name then replaces that text.
    CProfKindObject::SetInfo(info);
    GetInfo().SetOrdinateText(info.GetName());
}

void CProfSupport::Data2Map(CoreMap& map, DataType part) const {
    const SLSupportInfo& info = GetInfo();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 1);
    // Without the extended-data bit nothing of the record is written; a call for the graphics
    // alone stores just the entry above.
    if ((part & eXData) == 0) return;
    SetDataToCoreMap(map, L"ordinate", info.GetOrdinateText());
    SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
    SetDataToCoreMap(map, L"dev-h", info.GetDeviceHeight());
}

bool CProfSupport::Map2Data(const CoreMap& map, DataType part) {
    // There is nothing to read for the graphics, so such a call succeeds and leaves the record
    // alone.
    if ((part & eXData) == 0) return true;
    CString ordinate;
    // The only required key, tested before the first change to the record.
    if (!GetDataFromCoreMap(map, L"ordinate", ordinate)) return false;
    SLSupportInfo& info = GetInfo();
    info.SetOrdinateText(ordinate.GetString());
    info.SetName(ordinate.GetString());
    AcGePoint2d coord;
    if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    double height = 0.0;
    // A map without "dev-h" still loads and keeps the device height already in the record; the 0.0
    // above is never stored in its place.
    if (GetDataFromCoreMap(map, L"dev-h", height)) info.SetDeviceHeight(height);
    return true;
}

CString CProfSupport::BlockName() const {
    static const CString& name = OptionValue<CString>(kOptions, L"support-block-name");
    return name;
}

CString CProfSupport::GetTemplatePath() const {
    static const CString& name = OptionValue<CString>(kOptions, L"support-template-name");
    return plan::ProjectConfigFile(name);
}

const CEntOptItem& CProfSupport::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(kOptions, L"support-opt");
    return options;
}

void CProfSupportPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    FillSupportRows(grid, m_object->GetInfo().GetOrdinateText(), m_object->GetInfo().GetProfPos());
}

AcDbObjectId CProfSupportPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfSupportTreeItemFiller::GetTypeName() {
    static const CString type(CProfSupport::Kind().treeType);
    return type;
}

const CString& CProfSupportTreeItemFiller::GetItemName() {
    // Unlike a fixed support, which shows its own name in the tree, sliding supports share this
    // one text, so it can be built once.
    static const CString name(CProfSupport::Kind().hint);
    return name;
}

}  // namespace wl::profile
