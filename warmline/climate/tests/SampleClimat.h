/*
 * Builds one fully filled climate record and a document that holds it as its only place. Tests
 * compare whole records with it and also search its written text for single values, such as
 * "-42,000" for the lowest temperature, so a changed number has to be followed there too.
 */
#pragma once
// The sample place of the climate tests; climate_expected.py holds the same values.

#include "warmline/climate/ClimatData.h"

namespace climattest {

inline wl::CClimatData Moscow() {
    wl::CClimatData data;
    data.maxColdDayT = {{0.98, -35}, {0.92, -32}};
    data.maxCold5DayT = {{0.98, -30}, {0.92, -28}};
    data.coldDayT = {{0.94, -14}};
    data.minT = -42;
    data.midColdTAmp = 6.5;
    data.coldHumidity = 84;
    data.at15ColdHumidity = 83;
    data.coldRain = 223;
    data.coldWind = 4;
    data.maxColdWindSpeed = 4.9;
    data.midColdWindSpeed = 3.8;
    // The key is the period's threshold, followed by its mean temperature and its duration: below
    // 8 the mean is -3.1 over 214.
    data.coldTemp = {{0, {-6.5, 145}}, {8, {-3.1, 214}}, {10, {-2.2, 231}}};
    data.bp = 995;
    data.maxHotDayT = {{0.98, 26}, {0.95, 23}};
    data.midHotT = 23.6;
    data.maxT = 37;
    data.midHotTAmp = 10.5;
    data.hotHumidity = 74;
    data.at15HotHumidity = 55;
    data.hotRain = 464;
    data.maxRain = 66;
    data.hotWind = 0;
    data.midT = 5.4;
    data.midP = 7.9;
    // One row per month from January on, the temperature first. The row number becomes the key, 0
    // to 11, which is how the reader numbers months by name.
    const double months[12][2] = {{-10.2, 2.6}, {-9.2, 2.7},  {-4.3, 3.6},  {4.4, 5.7},
                                  {11.9, 8.6},  {16.0, 11.8}, {18.1, 14.2}, {16.3, 13.6},
                                  {10.7, 10.4}, {4.3, 7.4},   {-1.9, 5.1},  {-7.3, 3.5}};
    for (int month = 0; month < 12; ++month)
        data.mouthClimat[month] = {months[month][0], months[month][1]};
    return data;
}

inline wl::CClimatDocument SampleDocument() {
    wl::CClimatDocument document;
    document.name = L"СНиП 23-01-99";
    // The nested lookups create the country, the region and the place as they go.
    document.countries[L"Россия"][L"Московская область"][L"Москва"] = Moscow();
    return document;
}

}  // namespace climattest
