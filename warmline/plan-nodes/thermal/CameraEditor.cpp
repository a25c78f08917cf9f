#include "warmline/plan-nodes/thermal/CameraEditor.h"

#include <array>

#include "common/text/NumberText.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/editor/ListEditorDlg.h"
#include "warmline/plan-traces/editor/PointListEditor.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr std::array<ListColumn, 10> kColumns = {{
    {L"Маркировка", 10},
    {L"Тип конструкции", 8},
    {L"Тип прокладки трассы", 8},
    {L"Состояние", 10},
    {L"Конструкция", 10},
    {L"Диаметр, мм", 10},
    {L"Ширина, мм", 10},
    {L"Длина, мм", 10},
    {L"X", 12},
    {L"Y", 12},
}};

const ListEditorTexts kTexts{
    L"ВЛ-Редактор тепловых узлов",
    L"Редактор тепловых узлов",
    L"IDB_CAMERA_BYDRAFT|По чертежу",
    L"Тепловые узлы на чертеже",
    L"Тепловые узлы на трассе",
    L"Выберите тепловой узел для редактирования!",
    L"Выберите тепловой узел для удаления!",
    kColumns,
};

CString Number(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

std::vector<CString> Cells(const CCamera& unit) {
    const CameraInfo& info = unit.GetInfo();
    const bool round = info.GetForma() == CameraType::kRound;
    return {info.GetName(),
            info.GetTypeStr(),
            LayingCellAt(unit.GetInsertPosition()),
            info.GetStateStr(),
            info.GetConstructStr(),
            Number(round ? 2.0 * info.GetRadius() : 0.0, 2),
            Number(round ? 0.0 : info.GetWidth(), 2),
            Number(round ? 0.0 : info.GetLength(), 2),
            Number(info.GetPos().x, 3),
            Number(info.GetPos().y, 3)};
}

}  // namespace

void ShowCameraEditor() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CPointListEditor<CCameraCollection> kind(draft->GetCameraCollection(), kTexts, &Cells);
    ShowListEditor(kind, draft->GetTraceCollection(),
                   L"\nНа чертеже не удалось найти тепловые узлы!");
}

}  // namespace wl::plan
