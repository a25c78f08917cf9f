/*
 * Builds the grid rows of the general calculation data and converts between its stored codes and
 * the texts shown. Plain values go through the inherited Setter, while coded and two-way fields
 * use CodeSetter and FlagSetter, which turn the picked text back into an int. Fill only creates
 * and binds the rows; the setters run later, when the inherited Apply finds a row modified. The
 * code setters refer to the filler's own tables, so these must stay in place until then.
 */
#include "converters/startui/fillers/DescrDataFiller.h"

#include "controls/ValueProperties.h"
#include "converters/start/DescrData.h"

namespace start {

namespace {

// Codes are the stored values, so an entry may be reworded but not renumbered. The sequence has a
// gap at 7: an object holding 7 gets an empty text, and its code stays 7 unless the user picks
// another document.
const CodeTable kNormDocuments = {
    {0, L"РД 10-249-98 п.5.1"},
    {1, L"РД 10-249-98 п.5.2"},
    {2, L"РТМ 38.001-94(режим ПДН)"},
    {3, L"РТМ 38.001-94(режим ПДКОН)"},
    {4, L"СНИП 2.05.06-85"},
    {5, L"РД 10-400-01(режим ПДН)"},
    {6, L"РД 10-400-01(режим ПДК)"},
    {8, L"СА 03-003-07(режим ПДН)"},
    {9, L"СА 03-003-07(режим ПДКОН)"},
    {10, L"СТО 10.001-2009(режим ПДН)"},
    {11, L"СТО 10.001-2009(режим ПДКОН)"},
    {12, L"СА 03-003-07(высокое давление)"},
};
const CodeTable kTestMedia = {{0, L"вода"}, {1, L"воздух(газ)"}, {2, L"не проводить"}};
const CodeTable kSpringNorms = {{0, L"ОСТ 108.764.01-80"},
                                {1, L"МВН 049-63"},
                                {2, L"МН 3958-62"},
                                {3, L"ОСТ 24.125.109-01"},
                                {4, L"LISEGA"}};

constexpr const wchar_t* kYes = L"Да";
constexpr const wchar_t* kNo = L"Нет";
constexpr const wchar_t* kWorking = L"рабочее";
constexpr const wchar_t* kCold = L"холодное";

// A code row: a text of the table stores its code; any other text leaves the code alone.
auto CodeSetter(const CodeTable& table, bool (CDescrData::*setter)(int)) {
    // The table is captured by reference and must outlive the binding; the callers pass members of
    // the filler that also owns the bindings. `setter` is captured by value because it is a
    // parameter of this function.
    return [&table, setter](CBaseData& object, const CString& text) {
        const std::optional<int> code = CodeOfText(table, text);
        // A text without a code counts as success, so Apply goes on to the next row and no refusal
        // box appears. For a test medium, "воздух(газ)" calls the setter with 1, while an unknown
        // text calls nothing.
        return !code || ApplyValue(static_cast<CDescrData&>(object), setter, *code);
    };
}

// A two-way row: `zeroText` stores 0, anything else 1.
auto FlagSetter(const wchar_t* zeroText, bool (CDescrData::*setter)(int)) {
    // Only the pointer is captured, so `zeroText` must outlive the row; the constants passed here
    // are literals.
    return [zeroText, setter](CBaseData& object, const CString& text) {
        return ApplyValue(static_cast<CDescrData&>(object), setter, text == zeroText ? 0 : 1);
    };
}

// With editing off, the user can pick one of the options but not type another text.
RowChoice ListOnly(std::vector<CString> options) { return {std::move(options), false}; }

// A state other than 0 or 1 shows as an empty text instead of passing for one of the two. It
// survives Apply as long as the row is not modified.
CString PipingState(int state) {
    return state == 0 ? CString(kWorking) : state == 1 ? CString(kCold) : CString();
}

}  // namespace

// Needs a non-null CDescrData when `group` is set, since the cast is unchecked. The tables are
// copied first because the rows below take their texts from them and their setters keep references
// to them.
void CDescrDataFiller::Fill(CMFCPropertyGridProperty* group, CBaseData* object) {
    m_normDocuments = kNormDocuments;
    m_testMedia = kTestMedia;
    m_springNorms = kSpringNorms;
    if (group == nullptr) return;
    const auto& data = static_cast<const CDescrData&>(*object);
    AddText(group, L"Дата", L"Дата расчета (ДД.ММ.ГГГГ)", CString(data.GetDateStr()),
            Setter(&CDescrData::SetDateAsStr), {{}, false});
    AddText(group, L"Номер объекта",
            L"Номер объекта по терминологии ПС СТАРТ (Трубопровод, Элементы, Ресурс...)",
            CString(data.GetDescription()), Setter(&CDescrData::SetDescription));
    AddReal(group, L"Температура монтажа", L"Температура монтажа (C°)", data.GetTSet(),
            Setter(&CDescrData::SetTSet));
    AddReal(group, L"Температура после охлаждения", L"Температура после охлаждения (C°)",
            data.GetTCold(), Setter(&CDescrData::SetTCold));
    // Any non-zero value shows as "Да", but a change stores just 0 or 1: "Нет" gives 0, "Да" gives
    // 1.
    AddText(group, L"Расчет стартовых компенсаторов", L"Признак расчета стартовых компенсаторов",
            data.GetCalcStartComp() != 0 ? kYes : kNo,
            FlagSetter(kNo, &CDescrData::SetCalcStartComp), ListOnly({kYes, kNo}));
    AddReal(group, L"Температура заварки стартовых компенсаторов",
            L"Температура заварки стартовых компенсаторов (Температура замыкания)(C°) (0 - если "
            L"нет стартовых компенсаторов",
            data.GetTz(), Setter(&CDescrData::SetTz));
    AddText(group, L"Нормативный документ для расчета",
            L"Название нормативного документа для расчета",
            TextOfCode(m_normDocuments, data.GetNormaDoc()),
            CodeSetter(m_normDocuments, &CDescrData::SetNormaDoc),
            ListOnly(OptionsOf(m_normDocuments)));
    auto* life =
        AddReal(group, L"Расчетный срок службы", L"Расчетный срок службы трубопровода (годы)",
                data.GetTimeWork(), Setter(&CDescrData::SetTimeWork));
    // The cast holds because AddReal creates a CDoubleProperty. The service life is limited to 0
    // to 50 years.
    static_cast<kest::controls::CDoubleProperty*>(life)->SetRange(0, 50);
    AddText(group, L"Среда испытаний", L"Среда испытаний трубопровода",
            TextOfCode(m_testMedia, data.GetEnvir()),
            CodeSetter(m_testMedia, &CDescrData::SetEnvir), ListOnly(OptionsOf(m_testMedia)));
    AddReal(group, L"Температура испытаний", L"Температура испытаний (C°)", data.GetTTest(),
            Setter(&CDescrData::SetTTest));
    AddText(group, L"Нормаль для подбора пружин", L"Нормаль для подбора пружин",
            TextOfCode(m_springNorms, data.GetNormaSpring()),
            CodeSetter(m_springNorms, &CDescrData::SetNormaSpring),
            ListOnly(OptionsOf(m_springNorms)));
    // Here the zero text is "рабочее", so "холодное" stores 1, in line with PipingState.
    AddText(group, L"Состояние трубопровода при подборе пружин",
            L"Состояние трубопровода при подборе пружин", PipingState(data.GetCondSelSpring()),
            FlagSetter(kWorking, &CDescrData::SetCondSelSpring), ListOnly({kWorking, kCold}));
}

}  // namespace start
