/*
 * Gives the navigator the property rows of a compensator and the two texts of its tree item, read
 * from the record at the moment of the call. The rows are built in display order through one
 * CPropertyRows, and the type of the compensator decides which of them appear. Both fillers hold a
 * reference to the compensator, so it has to outlive them.
 */
#include "warmline/plan-nodes/compensator/CompensatorFillers.h"

#include <array>

#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/compensator/Compensator.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

namespace {

using Option = CPropertyRows::Option;

// The numbers go with the enum values of the record, which FillProperties passes beside the table;
// a renumbered enum needs the tables here changed too.
constexpr std::array<Option, 2> kTypes{{{L"П-образный", 0}, {L"Сильфонный", 1}}};
constexpr std::array<Option, 4> kSides{
    {{L"Влево", 0}, {L"Вверх", 1}, {L"Вправо", 2}, {L"Вниз", 3}}};

}  // namespace

void CPCompensatorPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const CompensatorInfo& info = m_compensator.GetInfo();
    const bool bellows = info.GetType() != CompensatorInfoType::kUShaped;
    CPropertyRows rows(grid);
    rows.Group(L"Общие")
        .Text(L"Маркировка", info.GetName(), L"Маркировка компенсатора.")
        .Text(L"Ордината", info.GetOrdinateText(), L"Надпись компенсатора на ординате профиля.")
        .Choice(L"Тип компенсатора", info.GetType(), kTypes,
                L"Тип компенсатора может быть п-образный или сильфонный.");
    if (!bellows)
        rows.Choice(L"Ориентация", info.GetSide(), kSides,
                    L"Сторона, в которую ориентирован компенсатор по трассе.");
    rows.Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", info.GetAngle(), L"Угол поворота блока компенсатора.")
        .Mark(L"Отметка", info.GetMark(),
              L"Отметка земли в точке установки компенсатора. Красная если есть, или черная.")
        .Group(L"Габариты");
    // One width, two meanings: the length of a bellows compensator, or the back of a U-shaped one,
    // which also has a reach. The early return keeps the U-shaped rows out of the bellows group.
    if (bellows) {
        rows.Real(L"Длинна", info.GetWidth(), 2, L"Длинна компенсатора в метрах.");
        return;
    }
    rows.Real(L"Вылет", info.GetHeight(), 2, L"Вылет компенсатора в метрах.")
        .Real(L"Спинка", info.GetWidth(), 2, L"Спинка компенсатора в метрах.");
}

AcDbObjectId CPCompensatorPropFiller::GetObjectId() { return m_compensator.getObjectId(); }

const CString& CPCompensatorTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Компенсаторы";
    return kTypeName;
}

// The caption lives in a member because a reference is returned; the next call overwrites it.
const CString& CPCompensatorTreeItemFiller::GetItemName() {
    m_caption = m_compensator.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
