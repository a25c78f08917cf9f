#include "warmline/plan-traces/intersect/IntersectEditor.h"

#include <array>

#include "common/text/NumberText.h"
#include "warmline/plan-traces/editor/KindEditor.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"

namespace wl::plan {

namespace {

// Every column takes an eighth of the list's width.
constexpr std::array<ListColumn, 8> kColumns = {{
    {L"Тип", 8},
    {L"Наименование", 8},
    {L"Допустимое расстояние, м", 8},
    {L"Тип профиля", 8},
    {L"Диаметр пересечения, мм", 8},
    {L"Диаметр футляра, мм", 8},
    {L"X", 8},
    {L"Y", 8},
}};

const ListEditorTexts kTexts{
    L"ВЛ-Редактор пересечений",
    L"Редактор пересечений",
    L"IDB_ISECT_BYDRAFT|По чертежу",
    L"Пересечения на чертеже",
    L"Пересечения на трассе",
    L"Выберите пересечение для редактирования!",
    L"Выберите пересечение для удаления!",
    kColumns,
};

CString Number(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

}  // namespace

std::vector<CString> IntersectEditorCells(const CPlnIntersect& intersect) {
    const IntersectInfo& info = intersect.GetInfo();
    return {info.GetIntersectType(),
            info.GetName(),
            Number(info.GetMinDistanceInLight(), 2),
            info.GetProfileType() != ProfInfoType::kExistingSurface ? L"Красный" : L"Черный",
            Number(info.GetDiameter(), 2),
            Number(info.GetDiameterCase(), 2),
            Number(info.GetPos().x, 4),
            Number(info.GetPos().y, 4)};
}

void ShowIntersectEditor() {
    ShowKindEditor<CIntersectCollection>(&CWLDraft::GetIntersectCollection, kTexts,
                                         &IntersectEditorCells,
                                         L"\nНа чертеже не удалось найти пересечения!");
}

}  // namespace wl::plan
