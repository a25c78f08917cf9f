/*
 * Builds the key tables of spring supports and spring hangers, and turns a spring's compliance
 * into a stored stiffness. Each constructor hands its kind's table to the base; the table is built
 * on the first call of Kind and shared from then on. A row's place in the table is the index the
 * Row enums in the header use, so rows and enumerators have to change together.
 */
#include "converters/start/kinds/Springs.h"

#include <cmath>

#include "converters/start/kinds/CommonKeys.h"

namespace start {

namespace {

// Keeps the quotient in SetStiffness finite: at this bound the stiffness is 1e9 kgf/mm.
constexpr double kSmallestCompliance = 1e-9;  // mm/kgf

}  // namespace

// The shared rows take places 0 to 5, so the first row passed in lands at 6, where kStiffness and
// kLRod start. Another shared row would shift the index of each own key.
std::vector<KeyRow> CSpringSet::Rows(std::vector<KeyRow> own) {
    std::vector<KeyRow> rows{
        NodeRow(),
        {L"Количество тяг", L"", {{L"4.60", L"Число_тяг"}, {L"4.65", L"Nrod"}}},
        {L"Изменение по нагрузке",
         L"Изменение по нагрузке(%)",
         {{L"4.60", L"Изменение_нагр"}, {L"4.65", L"Variability"}}},
        {L"Коэффициент запаса", L"", {{L"4.60", L"К_запаса_нагр"}, {L"4.65", L"Safety"}}},
        {L"Поддерживающее усилие",
         L"Поддерживающее усилие (кгс)",
         {{L"4.60", L"Поддержив_усилие"}, {L"4.65", L"OpLoad"}}},
        {L"Податливость",
         L"Податливость(мм/кг)",
         {{L"4.60", L"Податливость"}, {L"4.65", L"Flexibility"}}},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

CESupport::CESupport() : CSpringSet(Kind()) {}
CEHanger::CEHanger() : CSpringSet(Kind()) {}

const KindTable& CESupport::Kind() {
    // Six shared rows and five own ones make the 11 given to NodeFirst; the hanger has four own
    // rows, hence 10.
    static const KindTable kind(
        START::E_SUPPORT,
        {{L"4.60", L"Пружинная_опора"}, {L"4.65", L"ESupport"}, {L"4.70", L"SSupport"}},
        Rows({
            {L"Жесткость",
             L"Жесткость (кгс/мм)",
             {{L"4.60", L"Жесткость"}, {L"4.65", L"Stiffness"}}},
            {L"Коэффициент трения",
             L"Коэффициент трения(0,3)",
             {{L"4.60", L"К_трения"}, {L"4.65", L"KFric"}}},
            {L"Тип пружины", L"", {{L"4.62", L"Type_Lisega"}}},
            {L"Категория допустимой осадки", L"", {{L"4.77", L"Load Range"}}},
            {L"Состояние при испытании", L"", {{L"4.65", L"Test"}}},
        }),
        NodeFirst(11));
    return kind;
}

const KindTable& CEHanger::Kind() {
    static const KindTable kind(
        START::E_HANGER,
        {{L"4.60", L"Пружинная_подвеска"}, {L"4.65", L"EHanger"}, {L"4.70", L"SHanger"}},
        Rows({
            {L"Длина тяги", L"Длина тяги (м)", {{L"4.60", L"Длина_тяги"}, {L"4.65", L"Lrod"}}},
            {L"Тип пружины", L"", {{L"4.62", L"Type_Lisega"}}},
            {L"Категория допустимой осадки", L"", {{L"4.62", L"Load Range"}}},
            {L"Состояние при испытании", L"", {{L"4.65", L"Test"}}},
        }),
        NodeFirst(10));
    return kind;
}

bool CESupport::SetStiffness(const kest::CLinearCompliance& compliance) {
    const kest::CMiliMetrPerKilogramForce unit(compliance);
    const double millimetresPerKgf = unit.AsReal();
    // Written as a negated comparison so that NaN, which compares false, is refused as well. The
    // sign is kept: 0.5 mm/kgf stores 2, -0.5 stores -2.
    if (!(std::fabs(millimetresPerKgf) >= kSmallestCompliance)) return false;
    return Store(kStiffness, 1.0 / millimetresPerKgf);
}

}  // namespace start
