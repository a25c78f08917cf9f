/*
 * Describes the general-data section by one table of nineteen rows and ties each row to a member
 * key. The constructor takes the keys' labels from the table and registers the keys; Init then
 * adds the names by version. Copying, registration and access by row go through Keys(), so the
 * table, the Row enumeration and Keys() must keep the same order.
 */
#include "converters/start/DescrData.h"

#include <time.h>

#include <cwchar>

namespace start {

namespace {

const std::wstring& Prop(const KindTable& kind, std::size_t row) {
    return kind.Unnamed(row).labels.propName;
}
const std::wstring& Description(const KindTable& kind, std::size_t row) {
    return kind.Unnamed(row).labels.description;
}

}  // namespace

const KindTable& CDescrData::Kind() {
    // Rows are found by position alone: kKover is 13, so the fourteenth entry must be the overload
    // factor. A row put in the middle of one list only would shift the labels and names of the
    // keys after it.
    static const KindTable kind(
        START::DESCR_DATA,
        {{L"4.60", L"Общие_данные"}, {L"4.65", L"DescrData"}, {L"4.67", L"GeneralData"}},
        {
            {L"Дата", L"Дата расчета (ДД.ММ.ГГГГ)", {{L"4.60", L"Дата"}, {L"4.65", L"Date"}}},
            {L"Номер объекта",
             L"Номер объекта по терминологии ПС СТАРТ (Трубопровод, Элементы, Ресурс...)",
             {{L"4.60", L"Трубопровод"}, {L"4.65", L"Description"}}},
            {L"Температура монтажа",
             L"Температура монтажа (C°)",
             {{L"4.60", L"Т_монтажа"}, {L"4.65", L"TAssem"}}},
            {L"Температура после охлаждения",
             L"Температура после охлаждения (C°)",
             {{L"4.60", L"Т_охлаждения"}, {L"4.65", L"TCold"}}},
            {L"Расчет стартовых компенсаторов",
             L"Признак расчета стартовых компенсаторов",
             {{L"4.60", L"Расчет_компенсаторов"}, {L"4.65", L"CalcSUExpJoint"}}},
            {L"Температура заварки стартовых компенсаторов",
             L"Температура заварки стартовых компенсаторов (Температура замыкания)(C°) (0 - если "
             L"нет стартовых компенсаторов",
             {{L"4.60", L"Т_компенсаторов"}, {L"4.65", L"TWeld"}}},
            {L"Нормативный документ для расчета",
             L"Название нормативного документа для расчета",
             {{L"4.60", L"Нормаль"}, {L"4.65", L"Standard"}}},
            {L"Расчетный срок службы",
             L"Расчетный срок службы трубопровода (годы)",
             {{L"4.60", L"Ресурс_трубопровода"}, {L"4.65", L"Life"}}},
            {L"Среда испытаний",
             L"Среда испытаний трубопровода",
             {{L"4.60", L"Среда_испытаний"}, {L"4.65", L"TestEnvir"}}},
            {L"Температура испытаний",
             L"Температура испытаний (C°)",
             {{L"4.60", L"Т_испытания"}, {L"4.65", L"TTest"}}},
            {L"Нормаль для подбора пружин",
             L"",
             {{L"4.60", L"Пружина_нормаль"}, {L"4.65", L"SpringStandards"}}},
            {L"Состояние трубопровода при подборе пружин",
             L"",
             {{L"4.60", L"Пружина_состояние"}, {L"4.65", L"SpringSelState"}}},
            {L"Флаг режима расчета",
             L"Флаг режима расчета нормативного документа",
             {{L"4.60", L"Нормаль_режим"}, {L"4.77", L"FlagNorma"}}},
            {L"Коэффициент перегрузки",
             L"Коэффициент перегрузки для ГОСТ 32388-2013",
             {{L"4.60", L"К_перегрузки"}, {L"4.77", L"KOver"}}},
            {L"Новая модель грунта", L"Модель грунта", {{L"4.78", L"PlacementSoilSup"}}},
            {L"Автоматически вставлять заглушки",
             L"Автоматически вставлять заглушки в свободные концы участков",
             {{L"4.78", L"CapInAloneNode"}}},
            {L"Использовать минимальную толщину", L"", {{L"4.78", L"NonUseMinThick"}}},
            {L"Тип подбора опор постоянного усилия", L"", {{L"4.78", L"ModeConstantSel"}}},
            {L"Тип итерационного процесса", L"", {{L"4.78", L"IterationMode"}}},
        },
        OwnKeysOnly(kRowCount));
    return kind;
}

// Kind() is called for each member but builds its table only the first time. The names by version
// are not given here but in Init.
CDescrData::CDescrData()
    : CStartBaseObject(START::DESCR_DATA),
      m_date(Kind().Unnamed(kDate)),
      m_description(Kind().Unnamed(kDescription)),
      m_tSet(Kind().Unnamed(kTSet)),
      m_tCold(Kind().Unnamed(kTCold)),
      m_calcStartComp(Kind().Unnamed(kCalcStartComp)),
      m_tz(Kind().Unnamed(kTz)),
      m_normaDoc(Prop(Kind(), kNormaDoc), Description(Kind(), kNormaDoc)),
      m_timeWork(Kind().Unnamed(kTimeWork)),
      m_envir(Prop(Kind(), kEnvir), Description(Kind(), kEnvir)),
      m_tTest(Kind().Unnamed(kTTest)),
      m_normaSpring(Kind().Unnamed(kNormaSpring)),
      m_condSelSpring(Kind().Unnamed(kCondSelSpring)),
      m_flagNorma(Prop(Kind(), kFlagNorma), Description(Kind(), kFlagNorma)),
      m_kover(Kind().Unnamed(kKover)),
      m_placementSoilSup(Kind().Unnamed(kPlacementSoilSup)),
      m_capInAloneNode(Kind().Unnamed(kCapInAloneNode)),
      m_nonUseMinThick(Kind().Unnamed(kNonUseMinThick)),
      m_modeConstantSel(Kind().Unnamed(kModeConstantSel)),
      m_iterationMode(Kind().Unnamed(kIterationMode)) {
    // Done in the body, when every member key has been constructed.
    ListKeys();
}

// Starts from the default constructor so that the new object registers its own members and not the
// source's; the assignment then fills in the values.
CDescrData::CDescrData(const CDescrData& other) : CDescrData() { *this = other; }

CDescrData& CDescrData::operator=(const CDescrData& other) {
    if (this == &other) return *this;
    CStartBaseObject::operator=(other);
    // The keys are filled where they lie, row 6 of the source into row 6 here, which relies on
    // both lists having the same order.
    const auto source = other.Keys();
    const auto target = Keys();
    // The value tables are fixed per class, so the keys' own parts are all there is to copy.
    for (std::size_t row = 0; row < kRowCount; ++row) *target[row] = *source[row];
    return *this;
}

CDescrData::~CDescrData() = default;

// The one place that maps a row to its member: kTz is 5, so the sixth entry is &m_tz. The pointers
// lead into this object and must not outlive it.
std::array<CStartTag*, CDescrData::kRowCount> CDescrData::Keys() {
    return {&m_date,           &m_description,    &m_tSet,
            &m_tCold,          &m_calcStartComp,  &m_tz,
            &m_normaDoc,       &m_timeWork,       &m_envir,
            &m_tTest,          &m_normaSpring,    &m_condSelSpring,
            &m_flagNorma,      &m_kover,          &m_placementSoilSup,
            &m_capInAloneNode, &m_nonUseMinThick, &m_modeConstantSel,
            &m_iterationMode};
}

// Reuses the list above, so that there is one order to maintain; nothing is changed through the
// cast. The loop is needed because an array of pointers does not convert to an array of pointers
// to const.
std::array<const CStartTag*, CDescrData::kRowCount> CDescrData::Keys() const {
    const auto keys = const_cast<CDescrData*>(this)->Keys();
    std::array<const CStartTag*, kRowCount> constant{};
    for (std::size_t row = 0; row < kRowCount; ++row) constant[row] = keys[row];
    return constant;
}

void CDescrData::ListKeys() {
    for (const CStartTag* key : Keys()) RegisterTag(*key);
}

// The constructor leaves the table's names by version out, so an object lacks them until this has
// run. Always returns true.
bool CDescrData::Init() {
    AddVersionNames(Kind().SectionNames());
    const auto keys = Keys();
    for (std::size_t row = 0; row < kRowCount; ++row) keys[row]->AddVersionNames(Kind().Named(row));
    return true;
}

bool CDescrData::SetCurrentDate() {
    const time_t now = time(nullptr);
    struct tm utc {};
    // Fills the local struct, so threads share no buffer. Near midnight the UTC day can differ
    // from the local one.
    gmtime_r(&now, &utc);
    // Ten characters, as in ДД.ММ.ГГГГ, and the terminator.
    wchar_t text[11];
    // tm_mon counts from 0 and tm_year from 1900, so 0 writes 01 and 100 writes 2000.
    std::swprintf(text, 11, L"%02d.%02d.%d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900);
    return Store(kDate, std::wstring(text));
}

}  // namespace start
