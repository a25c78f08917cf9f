/*
 * Describes thermal units to the shared list editor: the column heads, the window texts and a
 * function that turns one unit into a row. The editing itself is left to ShowKindEditor.
 */
#include "warmline/plan-nodes/thermal/CameraEditor.h"

#include <array>

#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/editor/KindEditor.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/editor/NumberCell.h"

namespace wl::plan {

namespace {

// The columns stand in the order in which Cells returns its values, so a column added or moved
// here needs the same change there.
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

std::vector<CString> Cells(const CCamera& unit) {
    const CameraInfo& info = unit.GetInfo();
    // The form decides which sizes count: a round unit of radius 750 passes 1500 as the diameter
    // and zero for both sides, and another form passes zero for the diameter.
    const bool round = info.GetForma() == CameraType::kRound;
    return {info.GetName(),
            info.GetTypeStr(),
            LayingAt(unit.GetInsertPosition()),
            info.GetStateStr(),
            info.GetConstructStr(),
            FixedCell(round ? 2.0 * info.GetRadius() : 0.0, 2),
            FixedCell(round ? 0.0 : info.GetWidth(), 2),
            FixedCell(round ? 0.0 : info.GetLength(), 2),
            FixedCell(info.GetPos().x, 3),
            FixedCell(info.GetPos().y, 3)};
}

}  // namespace

void ShowCameraEditor() {
    ShowKindEditor<CCameraCollection>(&CWLDraft::GetCameraCollection, kTexts, &Cells,
                                      L"\nНа чертеже не удалось найти тепловые узлы!");
}

}  // namespace wl::plan
