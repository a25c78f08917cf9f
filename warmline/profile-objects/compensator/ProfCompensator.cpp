/*
 * Translates a compensator's record to and from the keyed map and picks the block that shows it.
 * The record holds sizes in metres while the map's parameter part holds them at the frame's
 * scales, so that part works only for a compensator already bound to a frame. Data2Map and
 * Map2Data mirror each other and test part as bits, so one call can carry several parts. Type and
 * side steer both the block's name and which sizes are exchanged.
 */
#include "warmline/profile-objects/compensator/ProfCompensator.h"

#include <array>

#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-jack-opt";
constexpr const wchar_t* kWidth = L"Ширина";
constexpr const wchar_t* kReach = L"Высота";

// The scales of the frame a U-shaped compensator lies on; null for a bellows or no frame.
const CProfInfo* SizedOn(const CProfCompensator& jack) {
    const CProfView* view = FrameView(jack.GetProfile());
    return jack.IsUShaped() && view != nullptr ? &view->GetProfInfo() : nullptr;
}

}  // namespace

// Asked by both Data2Map and Map2Data, which keeps the two in step on whether the reach is
// exchanged.
bool CProfCompensator::ShowsReach() const {
    const auto side = GetInfo().GetSide();
    return side == CompensatorInfoType::kUp || side == CompensatorInfoType::kDown;
}

// The map is not cleared first, so keys already in it stay beside those added here.
void CProfCompensator::Data2Map(CoreMap& map, DataType part) const {
    const CompensatorInfo& info = GetInfo();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.GetPos()));
    if ((part & eXData) != 0) {
        SetDataToCoreMap(map, L"type", static_cast<int>(info.GetType()));
        SetDataToCoreMap(map, L"name", info.GetName());
        SetDataToCoreMap(map, L"side", static_cast<int>(info.GetSide()));
        SetDataToCoreMap(map, L"height", info.GetHeight());
        SetDataToCoreMap(map, L"width", info.GetWidth());
        SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
    }
    if ((part & eParam) == 0) return;
    if (!IsUShaped()) {
        SetDataToCoreMap(map, L"bugFix", 1.0);
        return;
    }
    const CProfInfo* profile = SizedOn(*this);
    // The bellows has left above, so null here means no frame: without its scales there is no size
    // to write.
    if (profile == nullptr) return;
    // Width uses the horizontal scale and reach the vertical one, and the two may differ. If the
    // frame draws 1 m across as 2 units, a width of 3 m goes out as 6 and Map2Data turns 6 back
    // into 3.
    SetDataToCoreMap(map, kWidth, profile->GetHorDistancePnt(info.GetWidth()));
    if (ShowsReach()) SetDataToCoreMap(map, kReach, profile->GetVertDistancePnt(info.GetHeight()));
}

bool CProfCompensator::Map2Data(const CoreMap& map, DataType part) {
    CompensatorInfo& info = GetInfo();
    if ((part & eGrafix) != 0) {
        AcGePoint2d position;
        if (!GetDataFromCoreMap(map, L"pos", position)) return false;
        info.SetPos(kest::cad::ToKest(position));
    }
    if ((part & eXData) != 0) {
        // The five required values are read into locals before a setter runs, so a missing key
        // leaves these fields as they were.
        int type = 0, side = 0;
        CString name;
        double height = 0.0, width = 0.0;
        if (!GetDataFromCoreMap(map, L"type", type) || !GetDataFromCoreMap(map, L"name", name) ||
            !GetDataFromCoreMap(map, L"side", side) ||
            !GetDataFromCoreMap(map, L"height", height) ||
            !GetDataFromCoreMap(map, L"width", width))
            return false;
        // Type and side are cast without a range check; for a U-shaped compensator, BlockName
        // answers a side outside its table with "Error".
        info.SetType(static_cast<CompensatorInfoType::Type>(type));
        info.SetName(name.GetString());
        info.SetSide(static_cast<CompensatorInfoType::Side>(side));
        info.SetHeight(height);
        info.SetWidth(width);
        AcGePoint2d coord;
        if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    }
    // The parameters come last on purpose: the type and side just read decide whether sizes are
    // expected and which, and the block's sizes then replace those from the extended data.
    if ((part & eParam) == 0) return true;
    const CProfInfo* profile = SizedOn(*this);
    // A bellows, or a compensator on no frame, has no sizes to read here; this is success, and the
    // record's width and height stay.
    if (profile == nullptr) return true;
    double width = 0.0, reach = 0.0;
    if (!GetDataFromCoreMap(map, kWidth, width)) return false;
    info.SetWidth(profile->GetHorDistanceMeter(width));
    // Without the reach key the height becomes 0, even if the extended data gave one. Pointing
    // left or right, the block does not show its reach, so the stored height is left alone.
    if (ShowsReach())
        info.SetHeight(GetDataFromCoreMap(map, kReach, reach) ? profile->GetVertDistanceMeter(reach)
                                                              : 0.0);
    return true;
}

CString CProfCompensator::BlockName() const {
    static const CString& silf = OptionValue<CString>(kOptions, L"jack-silf-block-name");
    if (!IsUShaped()) return silf;
    // The order must follow the numbers of the sides, since the side is the index: 0 left, 1 up, 2
    // right, 3 down, so side 2 takes the right-hand block.
    static const std::array<const CString*, 4> kBySide = {
        &OptionValue<CString>(kOptions, L"jack-left-block-name"),
        &OptionValue<CString>(kOptions, L"jack-up-block-name"),
        &OptionValue<CString>(kOptions, L"jack-right-block-name"),
        &OptionValue<CString>(kOptions, L"jack-down-block-name")};
    const int side = static_cast<int>(GetInfo().GetSide());
    // Checked while still a signed number, so a negative side is caught before it is turned into
    // an index.
    if (side < 0 || side >= static_cast<int>(kBySide.size())) return L"Error";
    return *kBySide[static_cast<std::size_t>(side)];
}

CString CProfCompensator::GetTemplatePath() const {
    // The name is looked up once, but the path is worked out anew on every call.
    static const CString& name = OptionValue<CString>(kOptions, L"jack-template-name");
    return plan::ProjectConfigFile(name);
}

const CEntOptItem& CProfCompensator::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(kOptions, L"jack-ent-opt");
    return options;
}

void CProfJackPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const CompensatorInfo& info = m_object->GetInfo();
    // The numbers here and in kSides have to match the record's type and side values, because the
    // grid picks the shown text by them.
    static constexpr plan::CPropertyRows::Option kTypes[] = {{L"П-образный", 0},
                                                             {L"Сильфонный", 1}};
    static constexpr plan::CPropertyRows::Option kSides[] = {
        {L"Влево", 0}, {L"Вверх", 1}, {L"Вправо", 2}, {L"Вниз", 3}};
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Маркировка", info.GetName(), L"")
        .Text(L"Ордината", info.GetOrdinateText(), L"")
        .Choice(L"Тип компенсатора", info.GetType(), kTypes, L"")
        .Choice(L"Ориентация", info.GetSide(), kSides, L"")
        .Group(L"Положение")
        .Real(L"Ордината", info.GetProfPos().x, 2, L"")
        .Real(L"Отметка", info.GetProfPos().y, 2, L"")
        .Group(L"Габариты")
        .Real(L"Вылет", info.GetHeight(), 2, L"Вылет компенсатора в метрах.")
        .Real(L"Спинка", info.GetWidth(), 2, L"Спинка компенсатора в метрах.");
}

AcDbObjectId CProfJackPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfJackTreeItemFiller::GetTypeName() {
    static const CString type(CProfCompensator::Kind().treeType);
    return type;
}

const CString& CProfJackTreeItemFiller::GetItemName() {
    static CString name;
    name = m_object == nullptr ? CString() : CString(m_object->GetInfo().GetName());
    return name;
}

}  // namespace wl::profile
