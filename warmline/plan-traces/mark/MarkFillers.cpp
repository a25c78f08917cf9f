/*
 * Reads an elevation mark afresh at each call and turns it into the navigator's grid rows and tree
 * texts; the fillers hold only a reference, so the mark must outlive them.
 */
#include "warmline/plan-traces/mark/MarkFillers.h"

#include <array>

#include "common/text/NumberText.h"
#include "warmline/plan-traces/mark/MarkPoint.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

namespace {

constexpr std::array<CPropertyRows::Option, 2> kSurfaceTypes{
    {{L"Натурная", dtm::CGroundMark::Natural}, {L"Проектная", dtm::CGroundMark::Project}}};

}  // namespace

void CMarkPointPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const dtm::CGroundMark& info = m_point.GetInfo();
    CPropertyRows(grid)
        .Group(L"Общие")
        .Choice(L"Тип", info.GetType(), kSurfaceTypes,
                L"Тип поверхности, к которой пренадлежит отметка.")
        .Text(L"Группа", info.GetSurface(),
              L"Группа отметок, по которым формируется линия земли на профиле (название группы - "
              L"имя слоя ЦМР)")
        .Group(L"Положение")
        .Point(L"Точка вставки", info.GetPos(), L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", m_point.GetAngle(), L"Угол поворота блока отметки.")
        .Mark(L"Отметка", info.GetMark(), L"Отметка земли в точке установки блока отметки.");
}

AcDbObjectId CMarkPointPropFiller::GetObjectId() { return m_point.getObjectId(); }

const CString& CMarkPointTreeItemFiller::GetTypeName() {
    // Made once and shared by all the fillers, so the returned reference stays good after a filler
    // is gone.
    static const CString kTypeName = L"Отметки";
    return kTypeName;
}

const CString& CMarkPointTreeItemFiller::GetItemName() {
    // Built again at each call, as the level may have changed. The returned reference leads to
    // this member: the next call overwrites the text, and it ends with the filler.
    m_caption =
        cmnCommonFuncs::double2string(m_point.GetInfo().GetMark(), 2, 0.0, true, false) + L" м";
    return m_caption;
}

}  // namespace wl::plan
