#pragma once
// The OLE date of MFC: days since 30 December 1899 as a double, the fraction being the
// time of day. Before that day the whole days count down while the fraction still counts
// forward (-1.25 is 29 December 1899, 06:00), as OLE has it.

#include "platform/base/system/Types.h"

using DATE = double;

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(DATE date) : m_dt(date) {}
    // An invalid status for a date or time out of range (years 100 to 9999).
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // Nonzero on failure, as MFC: the status becomes invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    DateTimeStatus GetStatus() const { return m_status; }
    operator DATE() const { return m_dt; }

    // The parts of a valid date; -1 when the status is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 is Sunday.
    int GetDayOfWeek() const;

    bool operator==(const COleDateTime& other) const { return m_dt == other.m_dt; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    struct Parts {
        int year, month, day, hour, minute, second, weekDay;
    };
    bool parts(Parts& out) const;
    int part(int Parts::*field) const;
};
