/*
 * Supplies what the shared list editor needs to show characteristic points: the columns, the
 * texts, a function that turns a point into a row, and the accessor that gets the collection from
 * the draft.
 */
#include "warmline/plan-traces/charpoint/CharPointEditor.h"

#include <array>

#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/editor/KindEditor.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/editor/NumberCell.h"

namespace wl::plan {

namespace {

// The order here is the order of the values in Cells; a new column needs a value at the same place
// there.
constexpr std::array<ListColumn, 5> kColumns = {{
    {L"Маркировка", 5},
    {L"Одрината", 5},
    {L"Тип прокладки трассы", 5},
    {L"X", 5},
    {L"Y", 5},
}};

const ListEditorTexts kTexts{
    L"ВЛ-Редактор ХТ",
    L"Редактор ХТ",
    L"IDB_XT_BYDRAFT|По чертежу",
    L"ХТ на чертеже",
    L"ХТ на трассе",
    L"Выберите ХТ для редактирования!",
    L"Выберите ХТ для удаления!",
    kColumns,
};

// Four cells come from the record, while the laying is looked up from the point's insert position
// each time a row is built.
std::vector<CString> Cells(const CCharPoint& point) {
    const CharPointInfo& info = point.GetInfo();
    return {info.GetName(), info.GetOrdinateText(), LayingAt(point.GetInsertPosition()),
            FixedCell(info.GetPos().x, 3), FixedCell(info.GetPos().y, 3)};
}

}  // namespace

void ShowCharPointEditor() {
    ShowKindEditor<CCharPointCollection>(&CWLDraft::GetCharPointCollection, kTexts, &Cells,
                                         L"\nНа чертеже не удалось найти характерные точки!");
}

}  // namespace wl::plan
