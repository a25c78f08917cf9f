/*
 * Decides what the enumerated keys write for a target version: older targets get a display text,
 * an empty one or a fixed word, newer ones a number. GetPropValue gives the display text, from a
 * shared table or as a constant. OwnValue compares the target with a threshold and puts its result
 * into the caller's scratch string; the pointer it returns is to that string, so the result holds
 * only until scratch changes.
 */
#include "converters/start/EnumTags.h"

namespace start {

namespace {

// The versions from which the keys write their numbers.
struct Thresholds {
    // Targets are compared with <, so the threshold version itself already gets the newer form.
    CStartVersion v463{L"4.63"};
    CStartVersion v467{L"4.67"};
    CStartVersion v475{L"4.75"};
    CStartVersion v477{L"4.77"};
};

// Made on first use, so a key used while other static objects are being set up still finds its
// thresholds.
const Thresholds& From() {
    static const Thresholds thresholds;
    return thresholds;
}

// The display texts of each class of key, made once for all its keys.
const CValueTableTag::ValueTable& NormDocTable() {
    // The numbers have gaps: 7 to 12 and 14 have no row, and GetPropValue gives its fallback text
    // for them.
    static const CValueTableTag::ValueTable table{
        {L"0", L"РД 10-249-98 п.5.1"},
        {L"1", L"РД 10-249-98 п.5.2"},
        {L"2", L"РТМ (режим ПДН)"},
        {L"3", L"РТМ (режим ПДКОН)"},
        {L"4", L"СНИП 2.05.06-85"},
        {L"5", L"РД 10-400-01(режим ПДН)"},
        {L"6", L"РД 10-400-01(режим ПДК)"},
        {L"13", L"СП 36.13330.2012"},
        {L"15", L"СТО Синтез 91579448-01.1-2013 (режим ПДН)"},
        {L"16", L"СТО Синтез 91579448-01.1-2013 (режим ПДКОН)"},
        {L"17", L"ГОСТ Р 55596-2013 (режим ПДН)"},
        {L"18", L"ГОСТ Р 55596-2013 (режим ПДКОН)"},
        {L"19", L"ГОСТ 32388-2013 (режим ПДН)"},
        {L"20", L"ГОСТ 32388-2013 (режим ПДКОН)"},
        {L"21", L"CJJ/T 81-2013 (режим ПДН)"},
        {L"22", L"CJJ/T 81-2013 (режим ПДКОН)"},
    };
    return table;
}

const CValueTableTag::ValueTable& EnvirTable() {
    static const CValueTableTag::ValueTable table{
        {L"0", L"вода"}, {L"1", L"воздух(газ)"}, {L"2", L"не проводить"}};
    return table;
}

const CValueTableTag::ValueTable& FlagNormaTable() {
    // Rows exist for single values only; a sum such as 3 finds none and shows the fallback text.
    static const CValueTableTag::ValueTable table{
        {L"1", L"сейсмический расчет"},
        {L"2", L"Расчет трубопроводов высокого давления"},
        {L"4", L"Расчет трубопроводов из пластика"},
        {L"8", L"Расчет высокотемпературных трубопроводов"},
    };
    return table;
}

const CValueTableTag::ValueTable& NameTable() {
    static const CValueTableTag::ValueTable table{{L"0", L"пески"},
                                                  {L"1", L"глины"},
                                                  {L"2", L"суглинки"},
                                                  {L"3", L"торф"},
                                                  {L"4", L"супесь"}};
    return table;
}

}  // namespace

// Keeps a pointer and no copy, so the table must outlive the key; the tables above do, being
// function-level statics.
CValueTableTag::CValueTableTag(const std::wstring& propName, const std::wstring& description,
                               const ValueTable& table)
    : CStartTag(propName, description), m_table(&table) {}

CValueTableTag::~CValueTableTag() = default;

const std::wstring& CValueTableTag::GetPropValue() const {
    static const std::wstring kUnknown = L"не удалось определить";
    // The stored text is matched as a string and not as a number, so L"01" does not find the row
    // of L"1".
    const auto row = m_table->find(GetStr());
    return row != m_table->end() ? row->second : kUnknown;
}

std::wstring CValueTableTag::TextBefore(const CStartVersion& target,
                                        const CStartVersion& threshold) const {
    return target < threshold ? GetPropValue() : GetStr();
}

CNormDocTag::CNormDocTag(const std::wstring& propName, const std::wstring& description)
    : CValueTableTag(propName, description, NormDocTable()) {}

CNormDocTag::~CNormDocTag() = default;

const std::wstring* CNormDocTag::OwnValue(const CStartVersion& target,
                                          std::wstring& scratch) const {
    // With 13 stored, a 4.67 target gets СП 36.13330.2012 and a 4.75 target gets 13.
    return &(scratch = TextBefore(target, From().v475));
}

CEnvirTag::CEnvirTag(const std::wstring& propName, const std::wstring& description)
    : CValueTableTag(propName, description, EnvirTable()) {}

CEnvirTag::~CEnvirTag() = default;

const std::wstring* CEnvirTag::OwnValue(const CStartVersion& target, std::wstring& scratch) const {
    // With 1 stored, a 4.60 target gets воздух(газ) and a 4.63 target gets 1.
    return &(scratch = TextBefore(target, From().v463));
}

CFlagNormaTag::CFlagNormaTag(const std::wstring& propName, const std::wstring& description)
    : CValueTableTag(propName, description, FlagNormaTable()) {}

CFlagNormaTag::~CFlagNormaTag() = default;

const std::wstring* CFlagNormaTag::OwnValue(const CStartVersion& target,
                                            std::wstring& scratch) const {
    // Before 4.77 the text is empty and not the table's, unlike the keys that go through
    // TextBefore.
    return &(scratch = target < From().v477 ? std::wstring() : GetStr());
}

CNameTag::CNameTag(const std::wstring& propName, const std::wstring& description)
    : CValueTableTag(propName, description, NameTable()) {}

CNameTag::~CNameTag() = default;

const std::wstring* CNameTag::OwnValue(const CStartVersion& target, std::wstring& scratch) const {
    // With 3 stored, a 4.65 target gets торф and a 4.67 target gets 3.
    return &(scratch = TextBefore(target, From().v467));
}

CNormSpringTag::~CNormSpringTag() = default;

const std::wstring& CNormSpringTag::GetPropValue() const {
    static const std::wstring kText = L"подбор пружин не производится";
    return kText;
}

const std::wstring* CNormSpringTag::OwnValue(const CStartVersion& target,
                                             std::wstring& scratch) const {
    // Empty before 4.63, -1 from there up to but not including 4.77, and 0 from 4.77 on, whatever
    // the key holds. The older bound is tested first because 4.60 is below 4.77 too and would
    // otherwise get -1.
    if (target < From().v463) return &(scratch = std::wstring());
    return &(scratch = target < From().v477 ? L"-1" : L"0");
}

CSpringStateTag::~CSpringStateTag() = default;

const std::wstring& CSpringStateTag::GetPropValue() const {
    static const std::wstring kText = L"рабочее";
    return kText;
}

const std::wstring* CSpringStateTag::OwnValue(const CStartVersion& target,
                                              std::wstring& scratch) const {
    // Fixed by version as well: sWork for 4.60, 0 for 4.63 and later. The text of GetPropValue is
    // not written.
    return &(scratch = target < From().v463 ? L"sWork" : L"0");
}

}  // namespace start
