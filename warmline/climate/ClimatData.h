#pragma once
// The building climatology of a place, as the normative documents tabulate it, and the climate
// list of the data folder's climate file: documents, their countries, regions and places.

#include <array>
#include <map>
#include <variant>
#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// A design value of a normative table at one provision level (0.98, 0.92 ...).
struct CClimatProvValue {
    double prov = 0;
    double value = 0;
    bool operator==(const CClimatProvValue&) const = default;
};
using CClimatProvList = std::vector<CClimatProvValue>;

// The value of the first entry within 1e-9 of the provision; 0 without one.
double FindProvValue(const CClimatProvList& list, double prov);

// A period whose mean daily temperature stays at or below a threshold.
struct CClimatPeriod {
    double midT = 0;
    int duration = 0;  // days
    bool operator==(const CClimatPeriod&) const = default;
};
using CClimatPeriods = std::map<int, CClimatPeriod>;  // by the threshold, °C

struct CClimatMonth {
    double t = 0;  // mean air temperature
    double p = 0;  // mean partial pressure of water vapour
    bool operator==(const CClimatMonth&) const = default;
};
using CClimatMonths = std::map<int, CClimatMonth>;  // 0 = January

// Temperatures in °C, pressures in hPa, humidity in %, precipitation in mm, wind speeds in
// m/s; wind directions are codes 0..7 from north clockwise.
struct CClimatData {
    CClimatData();  // every number 0, the twelve months present

    double GetMidT() const { return midT; }
    bool operator==(const CClimatData&) const = default;

    // The cold period.
    CClimatProvList maxColdDayT;
    CClimatProvList maxCold5DayT;
    CClimatProvList coldDayT;
    double minT = 0;
    double midColdTAmp = 0;
    double coldHumidity = 0;
    double at15ColdHumidity = 0;
    double coldRain = 0;
    int coldWind = 0;
    double maxColdWindSpeed = 0;
    double midColdWindSpeed = 0;
    CClimatPeriods coldTemp;
    double bp = 0;
    // The warm period.
    CClimatProvList maxHotDayT;
    double midHotT = 0;
    double maxT = 0;
    double midHotTAmp = 0;
    double hotHumidity = 0;
    double at15HotHumidity = 0;
    double hotRain = 0;
    double maxRain = 0;
    int hotWind = 0;
    double maxHotWindSpeed = 0;
    // The year.
    double midT = 0;
    double midP = 0;
    CClimatMonths mouthClimat;
};

// One field of the record: a number, a wind direction code (int), or a structured kind.
using ClimatField =
    std::variant<double CClimatData::*, int CClimatData::*, CClimatProvList CClimatData::*,
                 CClimatPeriods CClimatData::*, CClimatMonths CClimatData::*>;
struct ClimatFieldRow {
    const wchar_t* key;  // its element in the files
    ClimatField field;
};
// The fields in the order the files hold them.
extern const std::array<ClimatFieldRow, 26> kClimatFields;

// A place with its climatology.
struct CClimatInfo {
    CClimatInfo() = default;
    CClimatInfo(const CString& placeName, const CClimatData& placeData)
        : name(placeName), data(placeData) {}

    CString name;
    CClimatData data;
    bool operator==(const CClimatInfo&) const = default;
};

using CClimatPlaces = std::map<CString, CClimatData>;
using CClimatRegions = std::map<CString, CClimatPlaces>;
using CClimatCountries = std::map<CString, CClimatRegions>;

// One normative document of the climate file. Documents are not keyed: two may share a name.
struct CClimatDocument {
    CString name;
    CClimatCountries countries;
    bool operator==(const CClimatDocument&) const = default;
};

// The file's month names, "янв" .. "дек"; an index outside 1..11 gives "янв".
CString ClimatMonthName(int month);
// The month of the name, compared exactly; 0 for none.
int ClimatMonthFromName(const CString& name);
// As ClimatMonthFromName, telling a name that is none of the twelve.
bool FindClimatMonth(const CString& name, int& month);

// The file's direction letters, "С" .. "СЗ"; a code outside 1..7 gives "С".
CString ClimatWindName(int code);
// The code of the letters, compared exactly; 0 for none.
int ClimatWindFromName(const CString& name);

}  // namespace wl
