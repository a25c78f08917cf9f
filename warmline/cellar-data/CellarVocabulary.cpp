/*
 * Ties the type names used in cellar templates to what is needed to fill cells of each type. A row
 * of kTypes joins three key lists, a factory for the data object and the collector of its
 * stations, and a caller can walk the table or look up one row by name. The rows hold spans over
 * the static arrays above them, so nothing is copied and a row stays valid while the program runs.
 */
#include "warmline/cellar-data/CellarVocabulary.h"

#include "warmline/cellar-data/NetObjectData.h"
#include "warmline/cellar-data/PipeData.h"
#include "warmline/cellar-data/ProfileData.h"

namespace wl {

namespace {

using Keys = const wchar_t* const[];

// For types whose objects stand at a single station; the rows that use it have no range keys.
Keys kAxis = {L"Ось"};
Keys kEnds = {L"Концы"};
Keys kProfilePositions = {L"Концы", L"Целые пикеты"};
Keys kProfileValues = {L"Красные_отметки", L"Черные_отметки", L"Поворот_трассы", L"Пикеты"};
Keys kProfileRanges = {L"Основание", L"Длина"};
Keys kTraceValues = {
    L"Отметки",        L"Отметки_низа_канала", L"Отметки_верха_канала", L"Глубина",
    L"Глубина_высота", L"Глубина_низ_канала",  L"Глубина_верх_канала",  L"Отметка_верха_изоляции"};
Keys kTraceRanges = {L"Длина",    L"Расстояние", L"Уклон",        L"Маркировка",
                     L"Изоляция", L"Сечение",    L"Тип_прокладки"};
// Numbers and texts share one list: Маркировка and Координата are answered by kWellTexts, the rest
// by kWellValues. Keys are compared as whole strings, so the spelling must be the same in both
// places.
Keys kWellValues = {
    L"Отметка_низа", L"Отметка_верха", L"Маркировка", L"Ширина", L"Длина", L"X", L"Y",
    L"Координата"};
Keys kIntersectValues = {L"Отметка_низа",
                         L"Отметка_верха",
                         L"Отметка_центра",
                         L"Диаметр",
                         L"X",
                         L"Y",
                         L"Координата",
                         L"Маркировка",
                         L"Тип",
                         L"Допустимое_расстояние"};
Keys kCharPntValues = {L"Маркировка", L"X", L"Y", L"Координата", L"Ордината"};
Keys kConnectValues = {L"X", L"Y", L"Маркировка", L"Координата"};
Keys kSupportValues = {L"X", L"Y", L"Координата", L"Маркировка", L"Отметка_верха", L"Высота"};
Keys kFixedSupportValues = {L"Маркировка", L"X", L"Y", L"Координата", L"Отметка_верха", L"Высота"};
Keys kJackValues = {L"Маркировка",   L"X",           L"Y", L"Координата", L"Тип",
                    L"Вылет_спинки", L"Длина_спинки"};
Keys kSourceValues = {L"Маркировка", L"X", L"Y", L"Координата"};
// The second key is written with spaces, not underscores, just as in kAbonentTexts.
Keys kConsumerValues = {L"Маркировка", L"Позиция по генплану", L"X", L"Y", L"Координата"};
Keys kPumpStValues = {L"Наименование", L"X", L"Y", L"Координата"};
Keys kOverfallValues = {
    L"Отметка_низа", L"Отметка_верха", L"Высота", L"Координата", L"Направление", L"X", L"Y"};

// Gives data classes with and without a bool constructor one factory signature. The flag matters
// to CAbonentData alone, where true makes the object for sources and false the one for consumers;
// other network kinds receive false and ignore it.
template <class Data, bool source = false>
std::unique_ptr<CBaseProfData> Make() {
    if constexpr (std::is_constructible_v<Data, bool>)
        return std::make_unique<Data>(source);
    else
        return std::make_unique<Data>();
}

// The row order is the order CellarObjectTypes hands out. Names must stay unique, because the
// lookup returns the first match.
const CellarObjectType kTypes[] = {
    {L"Профиль", kProfilePositions, kProfileValues, kProfileRanges, Make<CProfileData>,
     ProfileStations},
    {L"Трасса", kEnds, kTraceValues, kTraceRanges, Make<CPipeData>, TraceStations},
    {L"Тепловой узел", kAxis, kWellValues, {}, Make<CWellData>, WellStations},
    {L"Пересечение", kAxis, kIntersectValues, {}, Make<CIntersectData>, IntersectStations},
    {L"ХТ", kAxis, kCharPntValues, {}, Make<CCharPntData>, CharPntStations},
    {L"Подключение", kAxis, kConnectValues, {}, Make<CConnectData>, ConnectStations},
    {L"Опора", kAxis, kSupportValues, {}, Make<CSupportData>, SupportStations},
    {L"Неподвижная опора",
     kAxis,
     kFixedSupportValues,
     {},
     Make<CFixedSupportData>,
     FixedSupportStations},
    {L"Компенсатор", kAxis, kJackValues, {}, Make<CJackData>, JackStations},
    {L"Источник", kAxis, kSourceValues, {}, Make<CAbonentData, true>, SourceStations},
    {L"Потребитель", kAxis, kConsumerValues, {}, Make<CAbonentData, false>, ConsumerStations},
    {L"Насосная станция", kAxis, kPumpStValues, {}, Make<CPumpStData>, PumpStStations},
    {L"Перепад", kAxis, kOverfallValues, {}, Make<COverfallData>, DropStations},
};

}  // namespace

std::span<const CellarObjectType> CellarObjectTypes() { return kTypes; }

// The result points into the static table, so the caller must not free it.
const CellarObjectType* FindCellarObjectType(const CString& name) {
    for (const CellarObjectType& type : kTypes)
        if (name == type.name) return &type;
    return nullptr;
}

}  // namespace wl
