/*
 * Carries a pump station's record to and from the keyed map of its stored data, answers for its
 * block, template and entity options, and fills its property rows and navigator names. Writing and
 * reading share their keys by literal text alone, so a key renamed in one must be renamed in the
 * other. The option getters look their option up on the first call and keep what they got for
 * every later one.
 */
#include "warmline/profile-objects/pump/ProfPumpPlant.h"

#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-pump-plant";

}  // namespace

// The part is a set of bits, and the map is cleared first, so a part with neither bit leaves it
// empty. The profile position is not among the keys: the driver's graphic load sets it from the
// block's place.
void CProfPumpPlant::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
    if ((part & eXData) == 0) return;
    const PumpPlantInfo& info = GetInfo();
    SetDataToCoreMap(map, L"name", info.GetName());
    SetDataToCoreMap(map, L"PodPress", info.GetPodPress());
    SetDataToCoreMap(map, L"ObrPress", info.GetObrPress());
    SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
}

// A failure part way leaves the record half changed: with "PodPress" missing, the name is already
// the new one while both heads keep their former values. A part without the extended data succeeds
// and touches nothing.
bool CProfPumpPlant::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eXData) == 0) return true;
    PumpPlantInfo& info = GetInfo();
    CString name;
    if (!GetDataFromCoreMap(map, L"name", name)) return false;
    info.SetName(name.GetString());
    double head = 0.0;
    if (!GetDataFromCoreMap(map, L"PodPress", head)) return false;
    info.SetPodPress(head);
    if (!GetDataFromCoreMap(map, L"ObrPress", head)) return false;
    info.SetObrPress(head);
    AcGePoint2d coord;
    // Optional: without it the record keeps the coordinate it had and the read still succeeds.
    if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    return true;
}

CString CProfPumpPlant::BlockName() const {
    static const CString& name = OptionValue<CString>(kOptions, L"pump-plant-block-name");
    return name;
}

CString CProfPumpPlant::GetTemplatePath() const {
    // Only the name is kept; the path is made from it on each call.
    static const CString& name = OptionValue<CString>(kOptions, L"pump-plant-template-name");
    return plan::ProjectConfigFile(name);
}

const CEntOptItem& CProfPumpPlant::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(kOptions, L"pump-plant-opt");
    return options;
}

// The heads are shown with a fixed precision of 2, while the ordinate and the mark look theirs up
// on each fill.
void CProfPumpPlantPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const PumpPlantInfo& info = m_object->GetInfo();
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Название", info.GetName(), L"Название блока насосной станции.")
        .Real(L"В подающем", info.GetPodPress(), 2, L"Развиваемый напор в подающем трубопроводе.")
        .Real(L"В обратном", info.GetObrPress(), 2, L"Развиваемый напор в обратном трубопроводе.")
        .Group(L"Положение")
        .Real(L"Ордината", info.GetProfPos().x,
              OptionValue<int>(L"profile_opt", L"length-precision"),
              L"Расстаяние от начала профиля")
        .Real(L"Отметка", info.GetProfPos().y, OptionValue<int>(L"profile_opt", L"mark-precision"),
              L"отметка по профилю");
}

AcDbObjectId CProfPumpPlantPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfPumpPlantTreeItemFiller::GetTypeName() {
    // Static because a reference is returned: a local string would be gone before the caller read
    // it.
    static const CString type(CProfPumpPlant::Kind().treeType);
    return type;
}

const CString& CProfPumpPlantTreeItemFiller::GetItemName() {
    static const CString name(L"Насосная станция");
    return name;
}

}  // namespace wl::profile
