/*
 * Holds the table that ties each climatology field to its XML key, and the lookups between month
 * or wind names and their indices. The XML reader and writer both walk kClimatFields, so one row
 * serves both directions. Names are matched exactly against fixed arrays whose positions are the
 * stored codes, which makes the order of those arrays part of the data's meaning.
 */
#include "warmline/climate/ClimatData.h"

#include <cmath>

namespace wl {

namespace {

constexpr std::array<const wchar_t*, 12> kMonthNames = {L"янв", L"фев",  L"март", L"апр",
                                                        L"май", L"июнь", L"июль", L"авг",
                                                        L"сен", L"окт",  L"ноя",  L"дек"};
constexpr std::array<const wchar_t*, 8> kWindNames = {L"С", L"СВ", L"В", L"ЮВ",
                                                      L"Ю", L"ЮЗ", L"З", L"СЗ"};

// Position of the first exact match, or -1; the callers turn -1 into 0 or a false result.
template <std::size_t N>
int IndexOf(const std::array<const wchar_t*, N>& names, const CString& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Row order is file order, and the reader only searches forward, so moving a row makes existing
// files read as incomplete. A new field is neither saved nor loaded until it has a row here.
const std::array<ClimatFieldRow, 26> kClimatFields = {{
    {L"max-cold-day-t", &CClimatData::maxColdDayT},
    {L"max-cold-5-day-t", &CClimatData::maxCold5DayT},
    {L"cold-day-t", &CClimatData::coldDayT},
    {L"min-t", &CClimatData::minT},
    {L"mid-cold-t-amp", &CClimatData::midColdTAmp},
    {L"cold-humidity", &CClimatData::coldHumidity},
    {L"at15-cold-humidity", &CClimatData::at15ColdHumidity},
    {L"cold-rain", &CClimatData::coldRain},
    {L"cold-wind", &CClimatData::coldWind},
    {L"max-cold-wind-speed", &CClimatData::maxColdWindSpeed},
    {L"mid-cold-wind-speed", &CClimatData::midColdWindSpeed},
    {L"cold-temp", &CClimatData::coldTemp},
    {L"bp", &CClimatData::bp},
    {L"max-hot-day-t", &CClimatData::maxHotDayT},
    {L"mid-hot-t", &CClimatData::midHotT},
    {L"max-t", &CClimatData::maxT},
    {L"mid-hot-t-amp", &CClimatData::midHotTAmp},
    {L"hot-humidity", &CClimatData::hotHumidity},
    {L"at15-hot-humidity", &CClimatData::at15HotHumidity},
    {L"hot-rain", &CClimatData::hotRain},
    {L"max-rain", &CClimatData::maxRain},
    {L"hot-wind", &CClimatData::hotWind},
    {L"max-hot-wind-speed", &CClimatData::maxHotWindSpeed},
    {L"mid-t", &CClimatData::midT},
    {L"mid-p", &CClimatData::midP},
    {L"mouth-climat", &CClimatData::mouthClimat},
}};

CClimatData::CClimatData() {
    // The map's operator[] inserts the keys 0 to 11, so a fresh record writes all twelve months.
    for (int month = 0; month < 12; ++month) mouthClimat[month] = {};
}

double FindProvValue(const CClimatProvList& list, double prov) {
    for (const CClimatProvValue& entry : list)
        if (std::fabs(entry.prov - prov) < 1e-9) return entry.value;
    return 0;
}

CString ClimatMonthName(int month) { return kMonthNames[month >= 1 && month <= 11 ? month : 0]; }

bool FindClimatMonth(const CString& name, int& month) {
    const int index = IndexOf(kMonthNames, name);
    // An unknown name also stores 0, the index of January; only the result tells the two apart.
    month = index < 0 ? 0 : index;
    return index >= 0;
}

int ClimatMonthFromName(const CString& name) {
    int month = 0;
    FindClimatMonth(name, month);
    return month;
}

CString ClimatWindName(int code) { return kWindNames[code >= 1 && code <= 7 ? code : 0]; }

int ClimatWindFromName(const CString& name) {
    const int code = IndexOf(kWindNames, name);
    // An unknown name becomes 0, the same code as north, and the caller cannot tell.
    return code < 0 ? 0 : code;
}

}  // namespace wl
