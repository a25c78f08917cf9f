#include "warmline/project/climate-ui/ClimatFields.h"

#include <array>

#include "warmline/project/climate-ui/ClimatIds.h"

namespace wl {

namespace {

struct EditKindRow {
    UINT limit;
    double min;
    double max;
    int decimals;
};

// By ClimatEditKind.
constexpr std::array<EditKindRow, 5> kEditKinds{{
    {6, -100, 100, 1},
    {5, 0, 100, 1},
    {3, 0, 100, 0},
    {4, 0, 5000, 0},
    {3, 0, 365, 0},
}};

using Part = ClimatValue::Part;
using Kind = ClimatEditKind;

constexpr ClimatValue Plain(double CClimatData::*member) { return {Part::Plain, member}; }
constexpr ClimatValue Prov(CClimatProvList CClimatData::*list, double prov) {
    return {Part::Provision, nullptr, list, prov};
}
constexpr ClimatValue Period(Part part, int threshold) {
    return {part, nullptr, nullptr, 0, threshold};
}

constexpr ClimatNumberField kColdFields[] = {
    {IDC_CLIMAT_COLD_DAY_98, Kind::Temperature, Prov(&CClimatData::maxColdDayT, 0.98)},
    {IDC_CLIMAT_COLD_DAY_92, Kind::Temperature, Prov(&CClimatData::maxColdDayT, 0.92)},
    {IDC_CLIMAT_COLD_5DAY_98, Kind::Temperature, Prov(&CClimatData::maxCold5DayT, 0.98)},
    {IDC_CLIMAT_COLD_5DAY_92, Kind::Temperature, Prov(&CClimatData::maxCold5DayT, 0.92)},
    {IDC_CLIMAT_COLD_94, Kind::Temperature, Prov(&CClimatData::coldDayT, 0.94)},
    {IDC_CLIMAT_MIN_T, Kind::Temperature, Plain(&CClimatData::minT)},
    {IDC_CLIMAT_COLD_AMP, Kind::Decimal, Plain(&CClimatData::midColdTAmp)},
    {IDC_CLIMAT_COLD_HUMIDITY, Kind::Percent, Plain(&CClimatData::coldHumidity)},
    {IDC_CLIMAT_COLD_HUMIDITY_15, Kind::Percent, Plain(&CClimatData::at15ColdHumidity)},
    {IDC_CLIMAT_COLD_WIND_MAX, Kind::Decimal, Plain(&CClimatData::maxColdWindSpeed)},
    {IDC_CLIMAT_COLD_WIND_MID, Kind::Decimal, Plain(&CClimatData::midColdWindSpeed)},
    {IDC_CLIMAT_COLD_RAIN, Kind::Large, Plain(&CClimatData::coldRain)},
    {IDC_CLIMAT_DAYS_0, Kind::Days, Period(Part::PeriodDays, 0)},
    {IDC_CLIMAT_DAYS_8, Kind::Days, Period(Part::PeriodDays, 8)},
    {IDC_CLIMAT_DAYS_10, Kind::Days, Period(Part::PeriodDays, 10)},
    {IDC_CLIMAT_T_0, Kind::Temperature, Period(Part::PeriodT, 0)},
    {IDC_CLIMAT_T_8, Kind::Temperature, Period(Part::PeriodT, 8)},
    {IDC_CLIMAT_T_10, Kind::Temperature, Period(Part::PeriodT, 10)},
};

constexpr ClimatNumberField kHotFields[] = {
    {IDC_CLIMAT_BP, Kind::Large, Plain(&CClimatData::bp)},
    {IDC_CLIMAT_MAX_T, Kind::Temperature, Plain(&CClimatData::maxT)},
    {IDC_CLIMAT_HOT_DAY_98, Kind::Temperature, Prov(&CClimatData::maxHotDayT, 0.98)},
    {IDC_CLIMAT_HOT_DAY_95, Kind::Temperature, Prov(&CClimatData::maxHotDayT, 0.95)},
    {IDC_CLIMAT_MID_HOT_T, Kind::Temperature, Plain(&CClimatData::midHotT)},
    {IDC_CLIMAT_HOT_AMP, Kind::Decimal, Plain(&CClimatData::midHotTAmp)},
    {IDC_CLIMAT_HOT_HUMIDITY, Kind::Percent, Plain(&CClimatData::hotHumidity)},
    {IDC_CLIMAT_HOT_HUMIDITY_15, Kind::Percent, Plain(&CClimatData::at15HotHumidity)},
    {IDC_CLIMAT_HOT_WIND_MIN, Kind::Decimal, Plain(&CClimatData::maxHotWindSpeed)},
    {IDC_CLIMAT_HOT_RAIN, Kind::Large, Plain(&CClimatData::hotRain)},
    {IDC_CLIMAT_MAX_RAIN, Kind::Large, Plain(&CClimatData::maxRain)},
};

constexpr const wchar_t* kWindNames[] = {L"Север", L"Северо-восток", L"Восток", L"Юго-восток",
                                         L"Юг",    L"Юго-запад",     L"Запад",  L"Северо-запад"};

}  // namespace

const ClimatPageFields kColdPageFields{kColdFields, IDC_CLIMAT_COLD_WIND, &CClimatData::coldWind};
const ClimatPageFields kHotPageFields{kHotFields, IDC_CLIMAT_HOT_WIND, &CClimatData::hotWind};
const std::span<const wchar_t* const> kClimatWindNames{kWindNames};

void InitClimatEdit(kest::controls::CNumberEdit& edit, ClimatEditKind kind) {
    const EditKindRow& row = kEditKinds[static_cast<std::size_t>(kind)];
    edit.SetLimitText(row.limit);
    edit.SetRange(row.min, row.max);
    edit.SetPrecision(row.decimals);
    edit.SetValue(0);
    edit.NumberOnly(true);
}

double ReadClimatValue(const CClimatData& data, const ClimatValue& value) {
    switch (value.part) {
        case Part::Plain:
            return data.*value.plain;
        case Part::Provision:
            return FindProvValue(data.*value.list, value.prov);
        case Part::PeriodDays:
        case Part::PeriodT: {
            const auto found = data.coldTemp.find(value.key);
            if (found == data.coldTemp.end()) return 0;
            return value.part == Part::PeriodDays ? found->second.duration : found->second.midT;
        }
        case Part::MonthT:
        case Part::MonthP: {
            const auto found = data.mouthClimat.find(value.key);
            if (found == data.mouthClimat.end()) return 0;
            return value.part == Part::MonthT ? found->second.t : found->second.p;
        }
    }
    return 0;
}

void WriteClimatValue(CClimatData& data, const ClimatValue& value, double number) {
    switch (value.part) {
        case Part::Plain:
            data.*value.plain = number;
            return;
        case Part::Provision:
            (data.*value.list).push_back({value.prov, number});
            return;
        case Part::PeriodDays:
            data.coldTemp[value.key].duration = static_cast<int>(number);
            return;
        case Part::PeriodT:
            data.coldTemp[value.key].midT = number;
            return;
        case Part::MonthT:
            data.mouthClimat[value.key].t = number;
            return;
        case Part::MonthP:
            data.mouthClimat[value.key].p = number;
            return;
    }
}

std::vector<ClimatNumberField> ClimatYearFields() {
    std::vector<ClimatNumberField> fields = {
        {IDC_CLIMAT_EDIT_MID_T, Kind::Temperature, Plain(&CClimatData::midT)},
        {IDC_CLIMAT_EDIT_MID_P, Kind::Decimal, Plain(&CClimatData::midP)},
    };
    constexpr UINT kTemperatures[] = {205, 206, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156};
    for (int month = 0; month < 12; ++month) {
        fields.push_back(
            {kTemperatures[month], Kind::Temperature, {Part::MonthT, nullptr, nullptr, 0, month}});
        fields.push_back({static_cast<UINT>(157 + month),
                          Kind::Decimal,
                          {Part::MonthP, nullptr, nullptr, 0, month}});
    }
    return fields;
}

}  // namespace wl
