#include "warmline/scheme/tunit/SchTUnit.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/ge/Scale.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/MarkingNote.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::scheme {

namespace {

const plan::MarkingNoteKind kTUnitNote{L"WL_SCH_TUNIT_NOTE", L"scheme", L"scheme-tUnit-note-opt",
                                       L"scheme-tUnit-note-length", 1000};

}  // namespace

void CSchTUnit::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const SchTUnitInfo& info = GetInfo();
    if (part == eXData) {
        SetDataToCoreMap(map, L"radius", info.radius);
        SetDataToCoreMap(map, L"Form", info.form);
        SetDataToCoreMap(map, L"SideK", info.sideK);
    } else if (part == eGrafix) {
        SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.pos));
        SetDataToCoreMap(map, L"angle", info.angle);
    } else if (part == eLabel) {
        SetDataToCoreMap(map, L"name", info.name);
    }
}

bool CSchTUnit::Map2Data(const CoreMap& map, DataType part) {
    SchTUnitInfo& info = GetInfo();
    if (part == eXData)
        return GetDataFromCoreMap(map, L"radius", info.radius) &&
               GetDataFromCoreMap(map, L"Form", info.form) &&
               GetDataFromCoreMap(map, L"SideK", info.sideK);
    if (part == eGrafix) {
        AcGePoint2d pos;
        if (!GetDataFromCoreMap(map, L"pos", pos)) return false;
        info.pos = kest::cad::ToKest(pos);
        return GetDataFromCoreMap(map, L"angle", info.angle);
    }
    if (part == eLabel) return GetDataFromCoreMap(map, L"name", info.name);
    return true;
}

CString CSchTUnit::BlockName() const {
    return OptionValue<CString>(L"scheme", GetInfo().form == 1 ? L"scheme-tUnit-rect-block-name"
                                                               : L"scheme-tUnit-round-block-name");
}

CString CSchTUnit::GetTemplatePath() const {
    return plan::ProjectConfigFile(OptionValue<CString>(L"scheme", L"scheme-tUnit-template-path"));
}

const CEntOptItem& CSchTUnit::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"scheme", L"scheme-tUnit-opt");
}

void CSchTUnit::FillRows(plan::CPropertyRows& rows) const {
    rows.Group(L"Общие")
        .Text(L"Название", GetInfo().name, L"Маркировка теплового узла.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(GetInfo().pos),
               L"Координаты точки вставки в МСК.");
}

CSchTUnitDriver::CSchTUnitDriver() : CSchBlockDriver(new plan::CMarkingNoteManager(kTUnitNote)) {}

kest::geometry::CPoint2d CSchTUnitDriver::Position() const {
    return static_cast<const CSchTUnit*>(GetObject())->GetInfo().pos;
}

void CSchTUnitDriver::Shape(AcDbBlockReference& block) {
    const SchTUnitInfo& info = static_cast<const CSchTUnit*>(GetObject())->GetInfo();
    block.setScaleFactors(AcGeScale3d(1.0, 1.0, 1.0));
    block.setScaleFactors(AcGeScale3d(2.0 * info.radius * info.sideK, 2.0 * info.radius, 1.0));
}

void CSchTUnitCollection::FitToNet(const SchNetData& net, SchTUnitInfo& info) {
    info.angle = (net.endPt - net.startPt).angle();
    info.radius =
        net.BundleReach(info.pos) + OptionValue<double>(L"scheme", L"scheme-net-disp") * 0.5;
}

void CSchTUnitCollection::Correct(CSchTUnit& unit) {
    const CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    if (const SchNetData* net = draft->GetSchNetCollection().FindNetAt(unit.GetInfo().pos))
        FitToNet(*net, unit.GetInfo());
}

}  // namespace wl::scheme
