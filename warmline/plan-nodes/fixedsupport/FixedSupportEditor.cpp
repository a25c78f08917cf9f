/*
 * Describes the fixed supports' list editor and hands it to ShowKindEditor, which gets the
 * collection through a member pointer of the draft.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportEditor.h"

#include <array>

#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-traces/editor/KindEditor.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/editor/NumberCell.h"

namespace wl::plan {

namespace {

// Four columns, in the order in which Cells gives its values.
constexpr std::array<ListColumn, 4> kColumns = {{
    {L"Маркировка", 4},
    {L"Тип прокладки трассы", 4},
    {L"X", 4},
    {L"Y", 4},
}};

// The initializer ends with the columns, so the dialog's control ids keep their defaults; the
// consumer connections' editor passes its own.
const ListEditorTexts kTexts{
    L"ВЛ-Редактор неподвижных опор",
    L"Редактор неподвижных опор",
    L"IDB_FIXEDSUPPORT_BYDRAFT|По чертежу",
    L"Неподвижные опоры на чертеже",
    L"Неподвижные опоры на трассе",
    L"Выберите неподвижную опору для редактирования!",
    L"Выберите неподвижную опору для удаления!",
    kColumns,
};

// The laying type is found from the insertion point, not read from the record; the coordinates
// come from the record with 3 decimals.
std::vector<CString> Cells(const CFixedSupport& support) {
    const FixedSupportInfo& info = support.GetInfo();
    return {info.GetName(), LayingAt(support.GetInsertPosition()), FixedCell(info.GetPos().x, 3),
            FixedCell(info.GetPos().y, 3)};
}

}  // namespace

void ShowFixedSupportEditor() {
    ShowKindEditor<CFixedSupportCollection>(&CWLDraft::GetFixedSupportCollection, kTexts, &Cells,
                                            L"\nНа чертеже не удалось найти неподвижные опоры!");
}

}  // namespace wl::plan
