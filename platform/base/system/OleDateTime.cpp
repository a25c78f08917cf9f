/*
 * Converts between calendar fields and an OLE date by way of day numbers counted from 1970.
 * Setting checks the fields, moves the day number to the OLE epoch and joins the time to it as a
 * fraction; each getter goes the way back through one shared split and picks its field. The status
 * must be looked at as well as the value: a failed set leaves 0.0, which is also 30 December 1899.
 */
#include "platform/base/system/OleDateTime.h"

#include <cmath>

namespace {

// Days from 1 January 1970 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
    // The year is taken to begin in March, so that the leap day comes last and shifts no month
    // after it.
    year -= month <= 2;
    // Division rounds toward zero, so negative years are moved down first: -1 belongs to era -1,
    // not 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With m counted from March, (153 * m + 2) / 5 is the number of days before the month: 0 for
    // March, 31 for April, 306 for January.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives year 399 even on the
    // era's last day, 146096.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(static_cast<long long>(yearOfEra) + era * 400 + (month <= 2));
}

// The OLE epoch, 30 December 1899, in days from 1970.
const long long kEpoch = DaysFromCivil(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth uses it as an index.
    const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                    day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                    minute <= 59 && second >= 0 && second <= 59;
    if (!ok) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const auto days = static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch);
    const double time = (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
    // Before the epoch the fraction is subtracted, so that its size still gives the time: 28
    // December 1899, 18:00 is -2 - 0.75 = -2.75.
    m_dt = days >= 0 ? days + time : days - time;
    m_status = valid;
    return 0;
}

bool COleDateTime::parts(Parts& out) const {
    if (m_status != valid || !std::isfinite(m_dt)) return false;
    // Truncation toward zero splits such a value again: -2.75 gives day -2 and 0.75 of a day,
    // 64800 seconds or 18:00.
    const double whole = std::trunc(m_dt);
    // Rounded to the second, which may carry into the next day.
    auto seconds = static_cast<long long>(std::llround(std::fabs(m_dt - whole) * kSecondsPerDay));
    auto days = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += m_dt >= 0 ? 1 : -1;
    }
    CivilFromDays(days + kEpoch, out.year, out.month, out.day);
    out.hour = static_cast<int>(seconds / 3600);
    out.minute = static_cast<int>(seconds / 60 % 60);
    out.second = static_cast<int>(seconds % 60);
    // 30 December 1899 was a Saturday.
    out.weekDay = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
    return true;
}

// The getters name their field by member pointer; each call splits the date anew.
int COleDateTime::part(int Parts::*field) const {
    Parts found{};
    return parts(found) ? found.*field : -1;
}

int COleDateTime::GetYear() const { return part(&Parts::year); }
int COleDateTime::GetMonth() const { return part(&Parts::month); }
int COleDateTime::GetDay() const { return part(&Parts::day); }
int COleDateTime::GetHour() const { return part(&Parts::hour); }
int COleDateTime::GetMinute() const { return part(&Parts::minute); }
int COleDateTime::GetSecond() const { return part(&Parts::second); }
int COleDateTime::GetDayOfWeek() const { return part(&Parts::weekDay); }
