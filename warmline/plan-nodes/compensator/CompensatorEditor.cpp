#include "warmline/plan-nodes/compensator/CompensatorEditor.h"

#include <array>

#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-traces/editor/ListEditorDlg.h"
#include "warmline/plan-traces/editor/PointListEditor.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr std::array<ListColumn, 8> kColumns = {{
    {L"Маркировка", 8},
    {L"Тип", 8},
    {L"Ордината", 8},
    {L"Тип прокладки трассы", 8},
    {L"Ориентация", 8},
    {L"Вылет, м", 8},
    {L"Спинка, м", 8},
    {L"Длина, м", 8},
}};

const ListEditorTexts kTexts{
    L"ВЛ-Редактор компенсаторов",
    L"Редактор компенсаторов",
    L"IDB_PCOMPENSATOR_BYDRAFT|По чертежу",
    L"Компенсаторы на чертеже",
    L"Компенсаторы на трассе",
    L"Выберите компенсатор для редактирования!",
    L"Выберите компенсатор для удаления!",
    kColumns,
};

CString Metres(double value) {
    CString text;
    text.Format(L"%.3f", value);
    return text;
}

CString SideText(CompensatorInfoType::Side side) {
    switch (side) {
        case CompensatorInfoType::kLeft:
            return L"Влево";
        case CompensatorInfoType::kRight:
            return L"Вправо";
        case CompensatorInfoType::kDown:
            return L"Вниз";
        default:
            return L"Вверх";
    }
}

// The laying of the trace segment the compensator stands on.
CString Laying(const CCompensator& compensator) {
    CWLDraft* draft = CurrentDraft();
    const CTraceSegmentObject* segment =
        draft != nullptr ? draft->GetTraceCollection().FindAtPoint(compensator.GetInsertPosition())
                         : nullptr;
    return segment != nullptr ? CString(segment->GetSegment().GetLayingStr())
                              : CString(L"Не опредеденно");
}

}  // namespace

std::vector<CString> CompensatorRow(const CCompensator& compensator) {
    const CompensatorInfo& info = compensator.GetInfo();
    const bool loop = info.GetType() == CompensatorInfoType::kUShaped;
    return {info.GetName(),
            info.GetTypeStr(),
            info.GetOrdinateText(),
            Laying(compensator),
            loop ? SideText(info.GetSide()) : CString(),
            loop ? Metres(info.GetHeight()) : CString(),
            loop ? Metres(info.GetWidth()) : CString(),
            loop ? CString() : Metres(info.GetWidth())};
}

void ShowCompensatorEditor() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CCompensatorCollection& compensators = draft->GetCompensatorCollection();
    if (compensators.GetObjects().empty()) {
        acutPrintf(L"\nНа чертеже не удалось найти компенсаторы!");
        return;
    }
    CPointListEditor<CCompensatorCollection> kind(compensators, kTexts, &CompensatorRow);
    CListEditorDlg editor(kind, draft->GetTraceCollection());
    if (ShowPlanDialog(editor) != IDOK) cmnAcadDB::PrintUserAbort();
}

}  // namespace wl::plan
