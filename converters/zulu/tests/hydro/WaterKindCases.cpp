/*
 * Holds the table of the thirteen water object kinds that tests run against, and makes input
 * records for them. For each kind the table gives two factories, the record keys in read order,
 * the grid rows in display order and the network fields in call order. Rows, Keys and NetFields
 * build these lists from shared pieces and short strings, so the three orders stay separate and
 * may differ. DistinctRecord walks a kind's keys to make a record in which each field has its own
 * value.
 */
#include "converters/zulu/tests/hydro/WaterKindCases.h"

#include <sstream>
#include <stdexcept>

#include "converters/zulu/hydro/ZuluCheckValve.h"
#include "converters/zulu/hydro/ZuluCounterRes.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluHydrantWell.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluLocalResist.h"
#include "converters/zulu/hydro/ZuluLockinArm.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluPumpPlant.h"
#include "converters/zulu/hydro/ZuluRegulator.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/hydro/ZuluWaterTower.h"

namespace kest::testing::water {

namespace {

using namespace zuluRunner::hydro;

// Returns the base class so that each instance has the same signature and can be stored as a plain
// function in the table, whatever the concrete kind.
template <class Kind>
std::unique_ptr<zuluRunner::CZuluObject> Make(long id) {
    return std::make_unique<Kind>(id);
}

// Covers the constructor without an identifier, which Make never calls; a kind needs both
// constructors to be listed.
template <class Kind>
std::unique_ptr<zuluRunner::CZuluObject> MakeNew() {
    return std::make_unique<Kind>();
}

// Option order carries meaning: a picked text is stored as its place counted from 1, so "Включен"
// is 1 and "Отключен" is 2. Swapping the two would change the modes that the kinds sharing this
// list are expected to store.
const std::vector<std::wstring> service = {L"Включен", L"Отключен"};

// Joins the parts in the order given, which becomes the row order expected in the grid. A node has
// 4 rows of its own and the 5 of reach, so 9 in all.
std::vector<RowCase> Rows(std::initializer_list<std::vector<RowCase>> parts) {
    std::vector<RowCase> rows;
    // The rows are copied, since the elements of an initializer_list are const and the shared
    // parts are used again by other kinds. An empty part adds nothing.
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// How far the water has come and from which sources, as every point kind shows it.
const std::vector<RowCase> travel = {{L"Время прохождения воды от источника, мин", RowType::Real},
                                     {L"Путь, пройденный от источника, м", RowType::Real},
                                     {L"Источники", RowType::Text}};

// The rows of the calculated reach that the nodes, wells and consumers share.
const std::vector<RowCase> reach =
    Rows({{{L"Полный напор, м", RowType::Real}, {L"Напор, м", RowType::Real}}, travel});

// "Key:form ..." in read order.
std::vector<KeyCase> Keys(const std::wstring& list) {
    // Each item has to end in a colon and one character. "H_geo:r" has 7 characters, so the first
    // 5 become the key "H_geo" and the last one the form 'r'.
    std::vector<KeyCase> keys;
    std::wistringstream in(list);
    // Items are split at white space, so two string literals joined by the compiler need a space
    // between them or their neighbouring items would run together. Extra spaces do no harm, and an
    // empty list gives no keys.
    for (std::wstring item; in >> item;)
        keys.push_back({item.substr(0, item.size() - 2), static_cast<char>(item.back())});
    return keys;
}

// "Name:type ..." in call order: l VT_I4, i VT_INT, r VT_R8, t VT_BSTR.
std::vector<NetCase> NetFields(const std::wstring& list) {
    // The letters are not the same set as for record keys: the pump count of a water source is 'n'
    // in its record but 'i' in the network, and a segment's begin is 'i' in the record but 'l'
    // here.
    std::vector<NetCase> fields;
    for (const KeyCase& field : Keys(list)) {
        // Any letter other than l, i or r ends up as VT_BSTR, so a mistyped one is not reported
        // but turns the field into a text. VT_I4 and VT_INT are different type tags even though
        // both hold 32 bits.
        const VARTYPE type = field.form == 'l'   ? VT_I4
                             : field.form == 'i' ? VT_INT
                             : field.form == 'r' ? VT_R8
                                                 : VT_BSTR;
        // The order of the string is kept, because the list stands for a sequence of calls and not
        // just for a set of names.
        fields.push_back({field.key, type});
    }
    return fields;
}

// The rows of the counter-reservoir and the water tower after their name and address.
const std::vector<RowCase> reservoirLevels = {{L"Геодезическая отметка, м", RowType::Real},
                                              {L"Высота воды в резервуаре, м", RowType::Real},
                                              {L"Отметка воды минимальная, м", RowType::Real},
                                              {L"Отметка воды максимальная, м", RowType::Real},
                                              {L"Объем запаса воды, м3", RowType::Real},
                                              {L"Расход воды, л/с", RowType::Real},
                                              {L"Конструкторский расход", RowType::Real},
                                              {L"Полный напор, м", RowType::Real},
                                              {L"Напор, м", RowType::Real}};
// Thirteen keys for the thirteen rows of either kind, in another order: the mode is the third key
// but the first row.
const wchar_t* const reservoirKeys =
    L"Nist:i Name:t Mode:i Adres:t H_geo:r H:r Hmin:r Hmax:r Vzapas:r G:r Gcon:r Hin:r Pin:r";
// The record keys without the mode, which leaves twelve fields in the same order.
const wchar_t* const reservoirNetwork =
    L"Nist:i Name:t Adres:t H_geo:r H:r Hmin:r Hmax:r Vzapas:r G:r Gcon:r Hin:r Pin:r";

// The rows of the local resistance and the check valve after the mode row, around the travel.
const std::vector<RowCase> localRows =
    Rows({{{L"Имя узла", RowType::Text},
           {L"Адрес", RowType::Text},
           {L"Геодезическая отметка, м", RowType::Real},
           {L"Коэффициент местного сопротивления", RowType::Real},
           {L"Условный диаметр, м", RowType::Real},
           {L"Текущий расход, л/с", RowType::Real},
           {L"Полный напор на входе, м", RowType::Real},
           {L"Полный напор на выходе, м", RowType::Real},
           {L"Напор на входе, м", RowType::Real},
           {L"Напор, м", RowType::Real}},
          travel,
          {{L"Потери напора, м", RowType::Real}}});
// Fifteen keys, one for each row. Height comes before address here, while localRows shows the
// address first.
const wchar_t* const localKeys =
    L"Mode:i Name:t H_geo:r Adres:t Kz:r D:r Hin:r G:r H:r Pin:r P:r Time:r Dist:r Sist:t DH:r";
// Differs from localReads in one place: the flow G is written before the inlet head Hin. Merging
// the two strings would lose that difference in call order.
const wchar_t* const localWrites =
    L"Name:t H_geo:r Adres:t Kz:r D:r G:r Hin:r H:r Pin:r P:r Time:r Dist:r Sist:t DH:r";
// Here Hin comes before G, as in localKeys. The two kinds that use this string pass it as their
// last entry, after the write order.
const wchar_t* const localReads =
    L"Name:t H_geo:r Adres:t Kz:r D:r Hin:r G:r H:r Pin:r P:r Time:r Dist:r Sist:t DH:r";

// The valve's marks as its row lists them: the text of entries 4 and 8 once.
const std::vector<std::wstring> listedMarks = {
    L"Простая без выемки для клапана",
    L"Лудло с выемкой для клапана",
    L"Клапан с двусторонним уплотнением ",
    L"Клапан с двусторонним уплотнением и сферический клапан",
    L"Лудло с выемкой для клапана, концевая",
    L"Лудло с выемкой для клапана, концевая dm/d=1.25",
    L"Лудло с выемкой для клапана, концевая dm/d=1.5",
    L"Лудло с выемкой для клапана, с полным кольцом на клапане",
    L"Вентиль d=38 мм",
    L"Вентиль d=200 мм",
    L"Задвижка \"Москва\"",
    L"Чугунная параллельная задвижка шириной 0.4 d при d/dm=1.5",
    L"Чугунная параллельная задвижка шириной 0.4 d при d/dm=1.25",
    L"Задвижка \"Москва\"1",
    L"Простая без выемки для клапана 1",
    L"Valve_1",
    L""};

}  // namespace

// The table is built once, on the first call, and the same object is returned each time, so
// references to its entries stay valid while tests run. It copies the vectors defined above, which
// must be initialised by then; those in turn are built in the order they are written, so travel
// has to stand before reach and localRows.
const std::vector<KindCase>& WaterKinds() {
    // Entries are filled by position: name, object type, caption, the two factories, keys, rows,
    // network fields, then optionally the description of the mode row and the network read order.
    // A kind that needs a read order must therefore spell out the description before it, as the
    // local resistance does. Object types must differ, because WaterKind looks kinds up by them.
    // When a field is added to a kind, its key, its row and its network field each need their own
    // place, since the three lists are ordered independently.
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
        {"water source",
         1,
         L"Источник воды",
         Make<CZuluWaterSource>,
         MakeNew<CZuluWaterSource>,
         Keys(L"Mode:i Nist:i Name:t H_geo:r Adres:t H:r D:r Hw:r Mark:t Npump:n Hin:r Pin:r G:r "
              L"Gm3:r"),
         {{L"Режим", RowType::Choice, service},
          {L"Название", RowType::Text},
          {L"Адресс", RowType::Text},
          {L"Номер источника", RowType::Integer},
          {L"Геодезическая отметка, м", RowType::Real},
          {L"Высота воды в источнике, м", RowType::Real},
          {L"Диаметр выходного отверстия, м", RowType::Real},
          {L"Высота выходного отверстия, м", RowType::Real},
          {L"Марка насоса", RowType::Text},
          {L"Количество параллельно работающих насосов, шт", RowType::Integer},
          {L"Полный напор на выходе, м", RowType::Real},
          {L"Напор на выходе, м", RowType::Real},
          {L"Расход воды, л/с", RowType::Real},
          {L"Расход воды, м3/час", RowType::Real}},
         NetFields(L"Nist:i Name:t H_geo:r Adres:t H:r D:r Hw:r Mark:t Npump:i Hin:r Pin:r G:r "
                   L"Gm3:r"),
         L""},
        {"counter-reservoir", 2, L"Контррезервуар", Make<CZuluCounterRes>, MakeNew<CZuluCounterRes>,
         Keys(reservoirKeys),
         Rows({{{L"Режим", RowType::Choice, service},
                {L"Номер источника", RowType::Integer},
                {L"Наименование контррезервуара", RowType::Text},
                {L"Адресс", RowType::Text}},
               reservoirLevels}),
         NetFields(reservoirNetwork)},
        {"water tower", 3, L"Водонапорная башня", Make<CZuluWaterTower>, MakeNew<CZuluWaterTower>,
         Keys(reservoirKeys),
         Rows({{{L"Режим", RowType::Choice, service},
                {L"Номер источника", RowType::Integer},
                {L"Наименование водонапорная башня", RowType::Text},
                {L"Адрес", RowType::Text}},
               reservoirLevels}),
         NetFields(reservoirNetwork)},
        {"pump plant", 4, L"Насосная станция", Make<CZuluPumpPlant>, MakeNew<CZuluPumpPlant>,
         Keys(L"Name:t Mode:i H_geo:r CType:r Mark:t Hr:r Pr:r G:r H:r Hin:r Pin:r P:r Time:r "
              L"Dist:r Sist:t Npump:r Vpump:r Npump_min:r Npump_max:r II:r Wmotor:r"),
         Rows({{
                   {L"Режим", RowType::Choice, service},
                   {L"Наименование насосная станция", RowType::Text},
                   {L"Геодезическая отметка, м", RowType::Real},
                   {L"Способ задания насоса", RowType::Real},
                   {L"Марка насоса", RowType::Text},
                   {L"Номинальный напор развиваемый насосом, м", RowType::Real},
                   {L"Номинальный напор после насоса, м", RowType::Real},
                   {L"Текущий расход воды, л/с", RowType::Real},
                   {L"Полный напор на выходе, м", RowType::Real},
                   {L"Полный напор на входе, м", RowType::Real},
                   {L"Напор на входе, м", RowType::Real},
                   {L"Напор на выходе, м", RowType::Real},
               },
               travel,
               {{L"Количество параллельно работающих насосов", RowType::Real},
                {L"Частота вращения насоса, об/мин", RowType::Real},
                {L"Минимальное количество работающих насосов", RowType::Real},
                {L"Максимальное количество работающих насосов", RowType::Real},
                {L"Момент инерции агрегата насос-ротор эл.двигателя, кг*м^2", RowType::Real},
                {L"Мощность электромотора, кВт", RowType::Real}}}),
         NetFields(L"Name:t H_geo:r Type:r Mark:t Hr:r Pr:r G:r H:r Hin:r Pin:r P:r Time:r Dist:r "
                   L"Sist:t Npump:r Vpump:r Npump_min:r Npump_max:r II:r Wmotor:r")},
        {"shut-off valve", 9, L"Запорное устройство", Make<CZuluLockinArm>, MakeNew<CZuluLockinArm>,
         Keys(L"Mode:i Name:t H_geo:r Mark:t D:r Percent:r G:r H:r P:r Pin:r Hin:r Time:r Dist:r "
              L"Sist:t DH:r"),
         Rows({{
                   {L"Режим", RowType::Choice, {L"Открыто", L"Закрыто"}},
                   {L"Наименование", RowType::Text},
                   {L"Геодезическая отметка, м", RowType::Real},
                   {L"Марка", RowType::List, listedMarks},
                   {L"Условный диаметр, м", RowType::Real},
                   {L"Степень открытия, % или град", RowType::Real},
                   {L"Полный напор на выходе, м", RowType::Real},
                   {L"Текущий расход воды, л/с", RowType::Real},
                   {L"Полный напор на входе, м", RowType::Real},
                   {L"Напор на входе, м", RowType::Real},
                   {L"Напор на выходе, м", RowType::Real},
               },
               travel,
               {{L"Потери напора, м", RowType::Real}}}),
         NetFields(L"Name:t H_geo:r Mark:t D:r Percent:r G:r H:r P:r Pin:r Hin:r Time:r Dist:r "
                   L"Sist:t DH:r"),
         L""},
        {"regulator", 11, L"Регулятор", Make<CZuluRegulator>, MakeNew<CZuluRegulator>,
         Keys(L"Mode:i Name:t H_geo:r Hreg:r Kreg:r H:r Hin:r P:r Time:r Dist:r Sist:t Pin:r G:r"),
         Rows({{
                   {L"Режим", RowType::Choice, {L"Регулятор давления", L"Регулятор расхода"}},
                   {L"Название узла", RowType::Text},
                   {L"Геодезическая отметка, м", RowType::Real},
                   {L"Регулируемый параметр", RowType::Real},
                   {L"Коэффициент пропускной способности", RowType::Real},
                   {L"Полный напор на выходе, м", RowType::Real},
                   {L"Полный напор на входе, м", RowType::Real},
                   {L"Напор на выходе, м", RowType::Real},
               },
               travel,
               {{L"Напор на входе, м", RowType::Real},
                {L"Текущий расход воды, л/с", RowType::Real}}}),
         NetFields(L"Name:t H_geo:r Hreg:r Kreg:r H:r Hin:r P:r Time:r Dist:r Sist:t Pin:r G:r"),
         L""},
        {"local resistance", 12, L"Локальное сопротивление", Make<CZuluLocalResist>,
         MakeNew<CZuluLocalResist>, Keys(localKeys),
         Rows({{{L"Режим", RowType::Choice, {L"Сопротивление"}}}, localRows}),
         NetFields(localWrites), L"Режим", NetFields(localReads)},
        {"check valve", 13, L"Обратный клапан", Make<CZuluCheckValve>, MakeNew<CZuluCheckValve>,
         Keys(localKeys), Rows({{{L"Режим", RowType::Choice, {L"Открыт"}}}, localRows}),
         NetFields(localWrites), L"", NetFields(localReads)},
    };
    // A reference to the static table, so nothing is copied and loops over it see the kinds in the
    // order written above.
    return kinds;
}

// Finds a kind by its object type with a plain scan. The result refers into the static table and
// need not be copied by the caller.
const KindCase& WaterKind(long objType) {
    for (const KindCase& kind : WaterKinds())
        if (kind.objType == objType) return kind;
    // A type outside the table, such as 10 or 14, throws instead of returning a substitute, so a
    // wrong number in a test fails at once and names itself in the message.
    throw std::out_of_range("no water kind of object type " + std::to_string(objType));
}

// Makes a record that Info2Data can load, with values that differ from key to key and from seed to
// seed. The same kind and seed give the same record each time.
CStringRecord DistinctRecord(const KindCase& kind, int seed) {
    // The object type goes in first and separately, because the kinds' key lists do not contain
    // it.
    CStringRecord record{{L"ObjType", std::to_wstring(kind.objType).c_str()}};
    // Counts the keys of all forms, so a number tells the place of its key in the read order, with
    // the first key at 1.
    int at = 0;
    for (const KeyCase& key : kind.keys) {
        // For seed 1 the first key gets 101 and the fifth 105; for seed 2 they get 201 and 205.
        // The longest list has 21 keys, far below 100, so the numbers of neighbouring seeds do not
        // overlap.
        const int number = seed * 100 + ++at;
        std::wstring value;
        // Integers start at 101, beyond the choices of any mode, so a loaded mode has no matching
        // option. Form 'n' is a whole number written with a decimal part: the pump count of a
        // water source is its tenth key and gives "110,0" for seed 1. Reals at even places are
        // negative, so for a node H_geo, the fourth key, gives "-104,375" and H, the fifth,
        // "105,375". The fraction 0.375 is exact in binary, so it brings no rounding. Texts name
        // their seed and key and hold a comma.
        if (key.form == 'i')
            value = std::to_wstring(number);
        else if (key.form == 'n')
            value = std::to_wstring(number) + L",0";
        else if (key.form == 'r')
            value = (at % 2 == 0 ? L"-" : L"") + std::to_wstring(number) + L",375";
        else
            value = L"текст " + std::to_wstring(seed) + L", ключ " + key.key;
        // Stored under the key's own name, so the order of the list affects the numbers but not
        // how a field is found.
        record[key.key.c_str()] = value.c_str();
    }
    return record;
}

}  // namespace kest::testing::water
