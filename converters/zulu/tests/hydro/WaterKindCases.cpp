#include "converters/zulu/tests/hydro/WaterKindCases.h"

#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluHydrantWell.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"

namespace kest::testing::water {

namespace {

using namespace zuluRunner::hydro;

template <class Kind>
std::unique_ptr<zuluRunner::CZuluObject> Make(long id) {
    return std::make_unique<Kind>(id);
}

template <class Kind>
std::unique_ptr<zuluRunner::CZuluObject> MakeNew() {
    return std::make_unique<Kind>();
}

const std::vector<std::wstring> service = {L"Включен", L"Отключен"};
const std::wstring time = L"Время прохождения воды от источника, мин";
const std::wstring dist = L"Путь, пройденный от источника, м";

}  // namespace

const std::vector<KindCase>& WaterKinds() {
    static const std::vector<KindCase> kinds = {
        {"pipe segment",
         8,
         L"Участок сети",
         Make<CZuluPipeSegment>,
         MakeNew<CZuluPipeSegment>,
         {{L"Mode", 'i'},
          {L"Begin_uch", 'i'},
          {L"End_uch", 'i'},
          {L"Sist", 't'},
          {L"L", 'r'},
          {L"D", 'r'},
          {L"Ke", 'r'},
          {L"Kz", 'r'},
          {L"Zarost", 'r'},
          {L"S", 'r'},
          {L"G", 'r'},
          {L"Gm3", 'r'},
          {L"DH", 'r'},
          {L"V", 'r'},
          {L"Drek", 'r'},
          {L"Ke_con", 'r'},
          {L"Tubes", 't'},
          {L"Vopt", 'r'}},
         {{L"Режим", RowType::Choice, service},
          {L"Начало участка", RowType::Long},
          {L"Конец участка", RowType::Long},
          {L"Источники", RowType::Text},
          {L"Длина участка, м", RowType::Real},
          {L"Внутренний диаметр трубы, м", RowType::Real},
          {L"Шероховатость, мм", RowType::Real},
          {L"Коэффициент местных сопротивлений", RowType::Real},
          {L"Зарастание трубопровода, мм", RowType::Real},
          {L"Гидравлическое сопротивление, м/(т/ч)^2", RowType::Real},
          {L"Расход воды на участке, л/с", RowType::Real},
          {L"Расход воды на участке, м3/час", RowType::Real},
          {L"Потери напора на участке, м", RowType::Real},
          {L"Скорость движения воды на участке, м/с", RowType::Real},
          {L"Диаметр трубы (конструкторский), м", RowType::Real},
          {L"Шероховатость (конструкторский), мм", RowType::Real},
          {L"Материал трубопровода",
           RowType::List,
           {L"Сталь", L"Чугун", L"Асбоцемент", L"Пластмасса", L"Железобетон"}},
          {L"Оптимальная скорость (конструкторский), м/с", RowType::Real}},
         {{L"Begin_uch", VT_I4},
          {L"End_uch", VT_I4},
          {L"Sist", VT_BSTR},
          {L"L", VT_R8},
          {L"D", VT_R8},
          {L"Ke", VT_R8},
          {L"Kz", VT_R8},
          {L"Zarost", VT_R8},
          {L"S", VT_R8},
          {L"G", VT_R8},
          {L"Gm3", VT_R8},
          {L"DH", VT_R8},
          {L"V", VT_R8},
          {L"Drek", VT_R8},
          {L"Ke_con", VT_R8},
          {L"Tubes", VT_BSTR},
          {L"Vopt", VT_R8}}},
        {"auxiliary segment",
         15,
         L"Вспомагательный участок",
         Make<CZuluSupportSeg>,
         MakeNew<CZuluSupportSeg>,
         {{L"Mode", 'i'}},
         {{L"Режим", RowType::Choice, {L"Резерв", L"Указатель узла измерения регулятора"}}},
         {}},
        {"node",
         6,
         L"Узел",
         Make<CZuluHydroNode>,
         MakeNew<CZuluHydroNode>,
         {{L"Name", 't'},
          {L"Mode", 'i'},
          {L"Adres", 't'},
          {L"H_geo", 'r'},
          {L"H", 'r'},
          {L"P", 'r'},
          {L"Time", 'r'},
          {L"Dist", 'r'},
          {L"Sist", 't'}},
         {{L"Режим", RowType::Choice, {L"Водопроводный колодец", L"Разветвление"}},
          {L"Наименование колодца", RowType::Text},
          {L"Адрес", RowType::Text},
          {L"Геодезическая отметка, м", RowType::Real},
          {L"Полный напор, м", RowType::Real},
          {L"Напор, м", RowType::Real},
          {time, RowType::Real},
          {dist, RowType::Real},
          {L"Источники", RowType::Text}},
         {{L"Name", VT_BSTR},
          {L"Adres", VT_BSTR},
          {L"H_geo", VT_R8},
          {L"H", VT_R8},
          {L"P", VT_R8},
          {L"Time", VT_R8},
          {L"Dist", VT_R8},
          {L"Sist", VT_BSTR}}},
        {"hydrant well",
         7,
         L"Водопроводный колодец с гидрантом",
         Make<CZuluHydrantWell>,
         MakeNew<CZuluHydrantWell>,
         {{L"Name", 't'},
          {L"Mode", 'i'},
          {L"H_geo", 'r'},
          {L"Gr", 'r'},
          {L"Hmin", 'r'},
          {L"G", 'r'},
          {L"H", 'r'},
          {L"P", 'r'},
          {L"Time", 'r'},
          {L"Dist", 'r'},
          {L"Sist", 't'}},
         {{L"Режим",
           RowType::Choice,
           {L"Гидрант отключен", L"Гидрант включен", L"Колонка отключена", L"Колонка включена"}},
          {L"Наименование колодца", RowType::Text},
          {L"Геодезическая отметка, м", RowType::Real},
          {L"Расчетный расход воды, л/с", RowType::Real},
          {L"Текущий расход воды, л/с", RowType::Real},
          {L"Минимальный напор воды, м", RowType::Real},
          {L"Полный напор, м", RowType::Real},
          {L"Напор, м", RowType::Real},
          {time, RowType::Real},
          {dist, RowType::Real},
          {L"Источники", RowType::Text}},
         {{L"Name", VT_BSTR},
          {L"H_geo", VT_R8},
          {L"Gr", VT_R8},
          {L"Hmin", VT_R8},
          {L"G", VT_R8},
          {L"H", VT_R8},
          {L"P", VT_R8},
          {L"Time", VT_R8},
          {L"Dist", VT_R8},
          {L"Sist", VT_BSTR}}},
        {"consumer",
         5,
         L"Потребитель",
         Make<CZuluCustomer>,
         MakeNew<CZuluCustomer>,
         {{L"Name", 't'},
          {L"Mode", 'i'},
          {L"Adres", 't'},
          {L"H_geo", 'r'},
          {L"Gr", 'r'},
          {L"Hmin", 'r'},
          {L"CType", 'i'},
          {L"Use_type", 't'},
          {L"G", 'r'},
          {L"H", 'r'},
          {L"P", 'r'},
          {L"Time", 'r'},
          {L"Dist", 'r'},
          {L"Sist", 't'},
          {L"D", 'r'},
          {L"Hw", 'r'}},
         {{L"Режим", RowType::Choice, service},
          {L"Название потребителя", RowType::Text},
          {L"Адрес", RowType::Text},
          {L"Геодезическая отметка, м", RowType::Real},
          {L"Расчетный расход воды, л/с", RowType::Real},
          {L"Минимальный напор воды, м", RowType::Real},
          {L"Способ задания потребителя",
           RowType::Choice,
           {L"вычесляемое сопротивление", L"излив через отверствие", L"ограниченый отбор",
            L"фиксированый напор", L"фиксированый отбор"}},
          {L"Категория потребителя",
           RowType::List,
           {L"Жилой дом", L"Промышленность", L"Общежитие", L"Гостиница"}},
          {L"Текущий расход воды, л/с", RowType::Real},
          {L"Полный напор, м", RowType::Real},
          {L"Напор, м", RowType::Real},
          {time, RowType::Real},
          {dist, RowType::Real},
          {L"Источники", RowType::Text},
          {L"Диаметр выходного отверстия, м", RowType::Real},
          {L"Уровень воды, м", RowType::Real}},
         {{L"Name", VT_BSTR},
          {L"Adres", VT_BSTR},
          {L"H_geo", VT_R8},
          {L"Gr", VT_R8},
          {L"Hmin", VT_R8},
          {L"Type", VT_INT},
          {L"Use_Type", VT_BSTR},
          {L"G", VT_R8},
          {L"H", VT_R8},
          {L"P", VT_R8},
          {L"Time", VT_R8},
          {L"Dist", VT_R8},
          {L"Sist", VT_BSTR},
          {L"D", VT_R8},
          {L"Hw", VT_R8}}},
    };
    return kinds;
}

CStringRecord DistinctRecord(const KindCase& kind, int seed) {
    CStringRecord record{{L"ObjType", std::to_wstring(kind.objType).c_str()}};
    int at = 0;
    for (const KeyCase& key : kind.keys) {
        const int number = seed * 100 + ++at;
        std::wstring value;
        if (key.form == 'i')
            value = std::to_wstring(number);
        else if (key.form == 'r')
            value = (at % 2 == 0 ? L"-" : L"") + std::to_wstring(number) + L",375";
        else
            value = L"текст " + std::to_wstring(seed) + L", ключ " + key.key;
        record[key.key.c_str()] = value.c_str();
    }
    return record;
}

}  // namespace kest::testing::water
