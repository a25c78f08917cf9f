#include "warmline/plan-nodes/fixedsupport/FixedSupportEditor.h"

#include <array>

#include "common/text/NumberText.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-traces/editor/KindEditor.h"
#include "warmline/plan-traces/editor/LayingCell.h"

namespace wl::plan {

namespace {

constexpr std::array<ListColumn, 4> kColumns = {{
    {L"Маркировка", 4},
    {L"Тип прокладки трассы", 4},
    {L"X", 4},
    {L"Y", 4},
}};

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

CString Coordinate(double value) {
    return cmnCommonFuncs::double2string(value, 3, 0.0, true, false);
}

std::vector<CString> Cells(const CFixedSupport& support) {
    const FixedSupportInfo& info = support.GetInfo();
    return {info.GetName(), LayingAt(support.GetInsertPosition()), Coordinate(info.GetPos().x),
            Coordinate(info.GetPos().y)};
}

}  // namespace

void ShowFixedSupportEditor() {
    ShowKindEditor<CFixedSupportCollection>(&CWLDraft::GetFixedSupportCollection, kTexts, &Cells,
                                            L"\nНа чертеже не удалось найти неподвижные опоры!");
}

}  // namespace wl::plan
