/*
 * Moves a compensator's marking and position between its info and the data maps, and looks up its
 * block, template and options in the "scheme" option group. Writing and reading handle one data
 * part per call and share the key names, so a key must change in both.
 */
#include "warmline/scheme/scompensator/SchSCompensator.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/MarkingNote.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::scheme {

namespace {

const plan::MarkingNoteKind kSCompensatorNote{
    L"WL_SCH_SCOMP_NOTE", L"scheme", L"scheme-comp-note-opt", L"scheme-comp-note-length", 1000};

}  // namespace

CSchSCompensatorDriver::CSchSCompensatorDriver()
    : CSymbolPointDriver(new plan::CMarkingNoteManager(kSCompensatorNote)) {}

void CSchSCompensator::Data2Map(CoreMap& map, DataType part) const {
    // Cleared before the part is chosen, so a part without data leaves an empty map, not the last
    // one's keys.
    map.clear();
    if (part == eXData) SetDataToCoreMap(map, L"bugFix", 1);
    if (part == eGrafix) SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(GetInfo().pos));
    if (part == eLabel) SetDataToCoreMap(map, L"name", GetInfo().name);
}

bool CSchSCompensator::Map2Data(const CoreMap& map, DataType part) {
    if (part == eLabel) return GetDataFromCoreMap(map, L"name", GetInfo().name);
    // Extended data falls through here too: its "bugFix" entry is written but not read back.
    if (part != eGrafix) return true;
    AcGePoint2d pos;
    // Read into a local first, so a map without "pos" fails and leaves the stored position as it
    // was.
    if (!GetDataFromCoreMap(map, L"pos", pos)) return false;
    GetInfo().pos = kest::cad::ToKest(pos);
    return true;
}

CString CSchSCompensator::BlockName() const {
    return OptionValue<CString>(L"scheme", L"scheme-Scomp-block-name");
}

CString CSchSCompensator::GetTemplatePath() const {
    return plan::ProjectConfigFile(OptionValue<CString>(L"scheme", L"scheme-comp-template-path"));
}

const CEntOptItem& CSchSCompensator::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"scheme", L"scheme-comp-opt");
}

void CSchSCompensator::FillRows(plan::CPropertyRows& rows) const {
    rows.Group(L"Общие")
        .Text(L"Маркировка", GetInfo().name, L"Маркировка компенсатора.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(GetInfo().pos),
               L"Координаты точки вставки в МСК.");
}

}  // namespace wl::scheme
