/*
 * Opens the shared kind editor on the drawing's compensators and turns a compensator into a row of
 * its list. ShowCompensatorEditor passes the collection's getter, the texts and CompensatorRow
 * itself to ShowKindEditor, along with the message for a drawing where no compensators are found.
 * Columns and row cells are tied by position alone, so a change to one needs the same change to
 * the other.
 */
#include "warmline/plan-nodes/compensator/CompensatorEditor.h"

#include <array>

#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-traces/editor/KindEditor.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/editor/NumberCell.h"

namespace wl::plan {

namespace {

// Eight columns for the eight cells of CompensatorRow, in the same order.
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

CString SideText(CompensatorInfoType::Side side) {
    switch (side) {
        case CompensatorInfoType::kLeft:
            return L"Влево";
        case CompensatorInfoType::kRight:
            return L"Вправо";
        case CompensatorInfoType::kDown:
            return L"Вниз";
        // A side other than the three above reads as up.
        default:
            return L"Вверх";
    }
}

}  // namespace

std::vector<CString> CompensatorRow(const CCompensator& compensator) {
    const CompensatorInfo& info = compensator.GetInfo();
    // GetWidth feeds two columns: the back of a U-shaped compensator and the length of another
    // type. A U-shaped one leaves the last cell empty; another leaves orientation, reach and back
    // empty, so the row keeps its eight cells either way.
    const bool loop = info.GetType() == CompensatorInfoType::kUShaped;
    return {info.GetName(),
            info.GetTypeStr(),
            info.GetOrdinateText(),
            LayingAt(compensator.GetInsertPosition()),
            loop ? SideText(info.GetSide()) : CString(),
            loop ? FixedCell(info.GetHeight(), 3) : CString(),
            loop ? FixedCell(info.GetWidth(), 3) : CString(),
            loop ? CString() : FixedCell(info.GetWidth(), 3)};
}

void ShowCompensatorEditor() {
    ShowKindEditor<CCompensatorCollection>(&CWLDraft::GetCompensatorCollection, kTexts,
                                           &CompensatorRow,
                                           L"\nНа чертеже не удалось найти компенсаторы!");
}

}  // namespace wl::plan
