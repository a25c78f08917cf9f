#include "converters/start/kinds/Reducers.h"

#include "converters/start/kinds/CommonKeys.h"

namespace start {

CReducer::CReducer() : CReducerKeys(Kind()) {}
CReducerExc::CReducerExc() : CReducerKeys(Kind()) {}
CSHCompensator::CSHCompensator() : CKindElement(Kind()) {}
CSLSupport::CSLSupport() : TLimitedSupport(Kind()) {}

std::vector<KeyRow> CReducerKeys::Rows(bool eccentric) {
    return {
        NodeRow(),
        {L"Материал",
         L"",
         {{L"4.60", L"Материал"}, {L"4.65", eccentric ? L"Material " : L"Material"}}},
        {L"Метод изготовления",
         L"",
         {{L"4.60", L"Тип_изготовления"}, {L"4.65", eccentric ? L"Method " : L"Method"}}},
        {L"Толщина стенки",
         L"Толщина стенки перехода номинальная на большем диаметре (мм)",
         {{L"4.60", L"Толщина_ном"}, {L"4.65", L"Thickness_nom"}, {L"4.70", L"NomThickness"}}},
        {L"Технологическое утонение",
         L"Технологическое утонение толщины стенки на большем диаметре (мм)",
         {{L"4.60", L"Прибавка"}, {L"4.65", L"AllowThickness"}}},
        {L"Прибавка на коррозию",
         L"Прибавка на коррозию к толщине стенки (мм)",
         {{L"4.60", L"Прибавка_кор"}, {L"4.65", L"AllowThicknessCor"}}},
        {L"Длина конической части перехода",
         L"Длина конической части перехода (мм)",
         {{L"4.60", L"Длина"}, {L"4.65", L"Length"}}},
        {L"Толщина стенки на меньшем диаметре",
         L"Толщина стенки номинальная на меньшем диаметре (мм)",
         {{L"4.60", L"Толщина_ном2"}, {L"4.65", L"Thickness_nom2"}, {L"4.70", L"NomThickness2"}}},
        {L"Вес конической части",
         eccentric ? L"Вес конической части перехода (кг)" : L"Вес конической части перехода (мм)",
         {{L"4.60", L"Вес"}, {L"4.65", L"Weight"}}},
        {L"Коєффициент прочности",
         L"Коєффициент прочности продольного сварного соединения перехода",
         {{L"4.60", L"К_давление"}, {L"4.65", L"KWeldP"}}},
    };
}

const KindTable& CReducer::Kind() {
    static const KindTable kind(
        START::REDUCER,
        {{L"4.60", L"Переход концентрический"}, {L"4.65", L"Reducer"}, {L"4.70", L"ReducerCon"}},
        Rows(false), NodeFirst(10));
    return kind;
}

const KindTable& CReducerExc::Kind() {
    static const KindTable kind = [] {
        std::vector<KeyRow> rows = Rows(true);
        rows.push_back({L"Угол между смещенной и локальной осью z",
                        L"Угол между смещенной и локальной осью Z соседнего участка (°)",
                        {{L"4.60", L"Угол"}, {L"4.65", L"Angle"}}});
        return KindTable(START::REDUCER_EXC,
                         {{L"4.60", L"Переход эксцетрический"}, {L"4.65", L"ReducerExc"}}, rows,
                         NodeFirst(11));
    }();
    return kind;
}

const KindTable& CSHCompensator::Kind() {
    static const KindTable kind(START::SH_COMPENSATOR,
                                {{L"4.60", L"Компенсатор_сдвиговый"},
                                 {L"4.65", L"SHCompensator"},
                                 {L"4.70", L"LateralExpJoint"}},
                                {
                                    NodeRow(),
                                    {L"Податливость",
                                     L"Податливость (мм/кгс)",
                                     {{L"4.60", L"Податливость"}, {L"4.65", L"Flexibility"}}},
                                    {L"Величина допустимого углового хода",
                                     L"Величина допустимого углового хода (мм)",
                                     {{L"4.60", L"Боковой ход"}, {L"4.65", L"LimitDispl"}}},
                                },
                                NodeFirst(3));
    return kind;
}

const KindTable& CSLSupport::Kind() {
    static const KindTable kind(
        START::SL_SUPPORT, {{L"4.60", L"Скользящая_опора"}, {L"4.65", L"SLSupport"}},
        WithForceLimits({
            NodeRow(),
            {L"Коэффициент трения", L"", {{L"4.60", L"К_трения"}, {L"4.65", L"KFric"}}},
            {L"Проверка ограничений нагрузок на опоры", L"", {{L"4.65", L"LimitsFlag"}}},
            {L"Глобальные оси трубопровода", L"", {{L"4.65", L"Axis"}}},
        }),
        NodeFirst(7));
    return kind;
}

}  // namespace start
