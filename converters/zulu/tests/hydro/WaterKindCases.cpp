#include "converters/zulu/tests/hydro/WaterKindCases.h"

#include <sstream>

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

// The rows of the calculated reach that the point kinds share.
const std::vector<RowCase> reach = {{L"Полный напор, м", RowType::Real},
                                    {L"Напор, м", RowType::Real},
                                    {L"Время прохождения воды от источника, мин", RowType::Real},
                                    {L"Путь, пройденный от источника, м", RowType::Real},
                                    {L"Источники", RowType::Text}};

std::vector<RowCase> Rows(std::initializer_list<std::vector<RowCase>> parts) {
    std::vector<RowCase> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// "Key:form ..." in read order.
std::vector<KeyCase> Keys(const std::wstring& list) {
    std::vector<KeyCase> keys;
    std::wistringstream in(list);
    for (std::wstring item; in >> item;)
        keys.push_back({item.substr(0, item.size() - 2), static_cast<char>(item.back())});
    return keys;
}

// "Name:type ..." in call order: l VT_I4, i VT_INT, r VT_R8, t VT_BSTR.
std::vector<NetCase> NetFields(const std::wstring& list) {
    std::vector<NetCase> fields;
    for (const KeyCase& field : Keys(list)) {
        const VARTYPE type = field.form == 'l'   ? VT_I4
                             : field.form == 'i' ? VT_INT
                             : field.form == 'r' ? VT_R8
                                                 : VT_BSTR;
        fields.push_back({field.key, type});
    }
    return fields;
}

}  // namespace

const std::vector<KindCase>& WaterKinds() {
    static const std::vector<KindCase> kinds = {
        {"pipe segment",
         8,
         L"Участок сети",
         Make<CZuluPipeSegment>,
         MakeNew<CZuluPipeSegment>,
         Keys(L"Mode:i Begin_uch:i End_uch:i Sist:t L:r D:r Ke:r Kz:r Zarost:r S:r G:r Gm3:r DH:r "
              L"V:r Drek:r Ke_con:r Tubes:t Vopt:r"),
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
         NetFields(L"Begin_uch:l End_uch:l Sist:t L:r D:r Ke:r Kz:r Zarost:r S:r G:r Gm3:r DH:r "
                   L"V:r Drek:r Ke_con:r Tubes:t Vopt:r")},
        {"auxiliary segment",
         15,
         L"Вспомагательный участок",
         Make<CZuluSupportSeg>,
         MakeNew<CZuluSupportSeg>,
         Keys(L"Mode:i"),
         {{L"Режим", RowType::Choice, {L"Резерв", L"Указатель узла измерения регулятора"}}},
         {}},
        {"node", 6, L"Узел", Make<CZuluHydroNode>, MakeNew<CZuluHydroNode>,
         Keys(L"Name:t Mode:i Adres:t H_geo:r H:r P:r Time:r Dist:r Sist:t"),
         Rows({{{L"Режим", RowType::Choice, {L"Водопроводный колодец", L"Разветвление"}},
                {L"Наименование колодца", RowType::Text},
                {L"Адрес", RowType::Text},
                {L"Геодезическая отметка, м", RowType::Real}},
               reach}),
         NetFields(L"Name:t Adres:t H_geo:r H:r P:r Time:r Dist:r Sist:t")},
        {"hydrant well", 7, L"Водопроводный колодец с гидрантом", Make<CZuluHydrantWell>,
         MakeNew<CZuluHydrantWell>,
         Keys(L"Name:t Mode:i H_geo:r Gr:r Hmin:r G:r H:r P:r Time:r Dist:r Sist:t"),
         Rows({{{L"Режим",
                 RowType::Choice,
                 {L"Гидрант отключен", L"Гидрант включен", L"Колонка отключена",
                  L"Колонка включена"}},
                {L"Наименование колодца", RowType::Text},
                {L"Геодезическая отметка, м", RowType::Real},
                {L"Расчетный расход воды, л/с", RowType::Real},
                {L"Текущий расход воды, л/с", RowType::Real},
                {L"Минимальный напор воды, м", RowType::Real}},
               reach}),
         NetFields(L"Name:t H_geo:r Gr:r Hmin:r G:r H:r P:r Time:r Dist:r Sist:t")},
        {"consumer", 5, L"Потребитель", Make<CZuluCustomer>, MakeNew<CZuluCustomer>,
         Keys(L"Name:t Mode:i Adres:t H_geo:r Gr:r Hmin:r CType:i Use_type:t G:r H:r P:r Time:r "
              L"Dist:r Sist:t D:r Hw:r"),
         Rows({{{L"Режим", RowType::Choice, service},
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
                {L"Текущий расход воды, л/с", RowType::Real}},
               reach,
               {{L"Диаметр выходного отверстия, м", RowType::Real},
                {L"Уровень воды, м", RowType::Real}}}),
         NetFields(L"Name:t Adres:t H_geo:r Gr:r Hmin:r Type:i Use_Type:t G:r H:r P:r Time:r "
                   L"Dist:r Sist:t D:r Hw:r")},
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
