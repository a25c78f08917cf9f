/*
 * Checks the lines that the general data, title and temperature history sections write for
 * different target versions, and the texts general data shows in a grid. The tests set values on a
 * section object, pass its address to SaveBytes with a version such as 4.60, split the bytes with
 * Lines and compare them with literal lines. The target decides the language of names and, for
 * several enumerated keys, whether a text or a number is written. General data saved without Init
 * writes nothing, and in a temperature history the place of Init among the calls changes the order
 * of lines.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <functional>

#include "StartTestSupport.h"
#include "converters/start/tests/fillers/KindFillers.h"

namespace {

using starttest::Lines;
using starttest::SaveBytes;

// The value line of the general data's only set key, "" when no key line is written.
std::string ValueFor(const std::function<void(start::CDescrData&)>& set,
                     const std::wstring& target) {
    start::CDescrData data;
    data.Init();
    set(data);
    // The header is lines[0], so one written key gives two lines. SetPlacementSoilSup(1) for 4.77
    // leaves the header alone and yields "", while 4.78 yields "PlacementSoilSup=1".
    const auto lines = Lines(SaveBytes(target, {&data}));
    return lines.size() < 2 ? "" : lines[1];
}

// Neighbouring targets pin the version where a key changes form: standard 19 is a text at 4.74 and
// a number at 4.75, the test medium a text at 4.62 and 1 at 4.63.
TEST(StartGeneralData, EnumeratedKeysPerTarget) {
    struct Case {
        std::function<void(start::CDescrData&)> set;
        std::wstring target;
        std::string line;
    };
    const auto envir = [](start::CDescrData& d) { d.SetEnvir(1); };
    const auto norm19 = [](start::CDescrData& d) { d.SetNormaDoc(19); };
    const auto norm7 = [](start::CDescrData& d) { d.SetNormaDoc(7); };
    const auto norm21 = [](start::CDescrData& d) { d.SetNormaDoc(21); };
    const auto norm22 = [](start::CDescrData& d) { d.SetNormaDoc(22); };
    // The 5 does not come out as 5: the value is empty at 4.62, -1 at 4.63 and 4.76, and 0 at
    // 4.77.
    const auto spring = [](start::CDescrData& d) { d.SetNormaSpring(5); };
    const auto state = [](start::CDescrData& d) { d.SetCondSelSpring(5); };
    const auto flag4 = [](start::CDescrData& d) { d.SetFlagNorma(4); };
    const auto flag3 = [](start::CDescrData& d) { d.SetFlagNorma(3); };
    const auto soil = [](start::CDescrData& d) { d.SetPlacementSoilSup(1); };
    const auto kover = [](start::CDescrData& d) { d.SetKover(1.5); };
    // Zero counts as a set value; a writer that skipped zeros would lose the TWeld=0 line.
    const auto tz = [](start::CDescrData& d) { d.SetTz(0.0); };
    const std::vector<Case> cases{
        {envir, L"4.62", "TestEnvir=воздух(газ)"},
        {envir, L"4.60", "Среда_испытаний=воздух(газ)"},
        {envir, L"4.63", "TestEnvir=1"},
        {norm19, L"4.74", "Standard=ГОСТ 32388-2013 (режим ПДН)"},
        {norm19, L"4.75", "Standard=19"},
        {norm7, L"4.70", "Standard=не удалось определить"},
        {norm7, L"4.82", "Standard=7"},
        {norm21, L"4.70", "Standard=CJJ/T 81-2013 (режим ПДН)"},
        {norm22, L"4.70", "Standard=CJJ/T 81-2013 (режим ПДКОН)"},
        {spring, L"4.62", "SpringStandards="},
        {spring, L"4.63", "SpringStandards=-1"},
        {spring, L"4.76", "SpringStandards=-1"},
        {spring, L"4.77", "SpringStandards=0"},
        {state, L"4.62", "SpringSelState=sWork"},
        {state, L"4.63", "SpringSelState=0"},
        {flag4, L"4.76", "FlagNorma="},
        {flag4, L"4.60", "Нормаль_режим="},
        {flag4, L"4.77", "FlagNorma=4"},
        {flag3, L"4.77", "FlagNorma=3"},
        {soil, L"4.77", ""},
        {soil, L"4.78", "PlacementSoilSup=1"},
        {kover, L"4.60", "К_перегрузки=1.5"},
        {kover, L"4.76", "KOver=1.5"},
        {tz, L"4.65", "TWeld=0"},
    };
    for (const Case& c : cases) {
        // Copying character by character narrows the target correctly because it holds just ASCII
        // digits and a point. The trace lasts for one pass, so a failure names its own row.
        SCOPED_TRACE(std::string(c.target.begin(), c.target.end()) + " " + c.line);
        EXPECT_EQ(ValueFor(c.set, c.target), c.line);
    }
}

TEST(StartGeneralData, GridTextsOfTheEnumeratedKeys) {
    start::CDescrData data;
    std::vector<const start::CStartTag*> items;
    // Fetched once, before the setters run. The later checks read through the same pointers, so
    // they need the object's own tags, changed in place, not copies.
    data.GetItems(items);
    // A different count stops the test, because the indexes below reach 18. They follow the list's
    // order, so a key inserted in the middle shifts them.
    ASSERT_EQ(items.size(), 19u);
    EXPECT_EQ(items[6]->GetPropValue(), L"не удалось определить");
    data.SetNormaDoc(19);
    data.SetEnvir(1);
    data.SetFlagNorma(3);
    data.SetNormaSpring(2);
    data.SetCondSelSpring(2);
    EXPECT_EQ(items[6]->GetPropValue(), L"ГОСТ 32388-2013 (режим ПДН)");
    EXPECT_EQ(items[8]->GetPropValue(), L"воздух(газ)");
    EXPECT_EQ(items[10]->GetPropValue(), L"подбор пружин не производится");
    EXPECT_EQ(items[11]->GetPropValue(), L"рабочее");
    // Mode 3 shows the undetermined text here, although the table above expects FlagNorma=3 in a
    // file for 4.77.
    EXPECT_EQ(items[12]->GetPropValue(), L"не удалось определить");
    data.SetFlagNorma(4);
    EXPECT_EQ(items[12]->GetPropValue(), L"Расчет трубопроводов из пластика");
    EXPECT_EQ(items[0]->GetPropName(), L"Дата");
    EXPECT_EQ(items[18]->GetDescription(), L"Тип итерационного процесса");
}

TEST(StartGeneralData, UnsetKeysAndNames) {
    start::CDescrData data;
    EXPECT_EQ(data.GetDateStr(), L"-1");
    EXPECT_EQ(data.GetDescription(), L"-1");
    EXPECT_EQ(data.GetNormaDoc(), -1);
    EXPECT_EQ(data.GetTSet(), -1.0);
    EXPECT_EQ(data.GetType(), start::START::DESCR_DATA);
    EXPECT_STREQ(data.GetSectionName(), L"Общие_данные");
    // Before Init even the header is missing. After it the header stands without keys, since none
    // has been set.
    EXPECT_EQ(SaveBytes(L"4.60", {&data}), "");
    data.Init();
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&data})), std::vector<std::string>{"[Общие_данные]"});
    EXPECT_EQ(Lines(SaveBytes(L"4.66", {&data})), std::vector<std::string>{"[GeneralData]"});
}

TEST(StartGeneralData, TheCurrentDateIsTheUtcDate) {
    const char* zone = getenv("TZ");
    // The pointer from getenv may become invalid once setenv runs, so the value is copied.
    // Afterwards zone just tells whether TZ existed.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "XYZ-14", 1);  // local time fourteen hours ahead of UTC
    // Makes the C library pick up the new TZ. At 12:00 UTC the local clock then shows 02:00 of the
    // next day, so a date taken from local time would not match.
    tzset();
    start::CDescrData data;
    EXPECT_TRUE(data.SetCurrentDate());
    const time_t now = time(nullptr);
    zone ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
    struct tm utc {};
    gmtime_r(&now, &utc);
    wchar_t expected[16];
    // tm_mon counts from 0 and tm_year from 1900: day 5, month 2 and year 124 give 05.03.2024.
    swprintf(expected, 16, L"%02d.%02d.%d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900);
    EXPECT_EQ(data.GetDateStr(), expected);
}

TEST(StartGeneralData, ACopySavedAfterItsSourceIsGoneWritesTheSourcesValues) {
    auto source = std::make_unique<start::CDescrData>();
    source->Init();
    starttest::Values values;
    starttest::FillDescrData(*source, values);
    const std::string expected = SaveBytes(L"4.82", {source.get()});
    start::CDescrData copy(*source);
    start::CDescrData assigned;
    assigned = *source;
    // The copies are saved after this step because one that still pointed into the source would
    // now read freed memory.
    source.reset();
    EXPECT_EQ(SaveBytes(L"4.82", {&copy}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&assigned}), expected);
}

TEST(StartTitle, ModeIdAndNames) {
    start::CTitle title;
    EXPECT_EQ(title.GetId(), L"-1");
    EXPECT_EQ(title.GetMode(), -1);
    EXPECT_STREQ(title.GetModeStr(), L"из СТАРТ в программу");
    title.Init();
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&title})), std::vector<std::string>{"[Заголовок]"});
    EXPECT_TRUE(title.SetMode(1));
    // Refused values leave the stored mode at 1, as the GetMode check below confirms.
    EXPECT_FALSE(title.SetMode(2));
    EXPECT_FALSE(title.SetMode(-1));
    EXPECT_EQ(title.GetMode(), start::CTitle::TO_START);
    EXPECT_STREQ(title.GetModeStr(), L"из программы в СТАРТ");
    title.SetId(L"Сеть 1");
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&title})),
              (std::vector<std::string>{"[Заголовок]", "ИД=Сеть 1", "Режим=1"}));
    start::CTitle copy(title);
    title.SetId(L"other");
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&copy})),
              (std::vector<std::string>{"[Title]", "ID=Сеть 1", "Mode=1"}));
}

// The number argument becomes the frequency, not the cycle's own number, which the history assigns
// on Append.
start::CTCycle Cycle(double temp, int number) {
    start::CTCycle cycle;
    cycle.Init();
    cycle.SetTemp(temp);
    cycle.SetFrequency(number);
    cycle.SetPeriod(3);
    return cycle;
}

TEST(StartTemperatureHistory, CyclesAreNumberedInAppendingOrder) {
    start::CTHistorySect history;
    history.Init();
    history.SetTMax(150.0);
    // Both cycles have frequency 9 yet come out as Ncyc=1 and Ncyc=2, so the numbering follows the
    // calls to Append.
    history.Append(Cycle(0.85, 9));
    history.Append(Cycle(0.5, 9));
    EXPECT_EQ(
        Lines(SaveBytes(L"4.65", {&history})),
        (std::vector<std::string>{"[TSpectrum]", "Tmax=150", "Ncyc=1", "Temp=0.85", "Frequency=9",
                                  "Period=3", "Ncyc=2", "Temp=0.5", "Frequency=9", "Period=3"}));
    EXPECT_EQ(history.GetList().back().GetNumber(), 2);
}

TEST(StartTemperatureHistory, TheGreatestTemperatureGoesWhereInitListsIt) {
    start::CTHistorySect history;
    history.SetTMax(100.0);
    history.Append(Cycle(0.5, 1));
    // Each Init lists the greatest temperature once more at the current end. Running it twice
    // after Append puts two such lines behind the cycle; in the test above Init came first, so
    // Tmax precedes the cycles.
    history.Init();
    history.Init();
    const std::vector<std::string> expected{"[Температурная_история]",
                                            "№цикла=1",
                                            "Т_коэф=0.5",
                                            "Частота=1",
                                            "Период=3",
                                            "Т_макс=100",
                                            "Т_макс=100"};
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&history})), expected);
    auto source = std::make_unique<start::CTHistorySect>(history);
    start::CTHistorySect copy(*source);
    start::CTHistorySect moved(std::move(*source));
    // The moved-from history has lost its cycles but keeps the greatest temperature and both its
    // places in the list.
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {source.get()})),
              (std::vector<std::string>{"[Температурная_история]", "Т_макс=100", "Т_макс=100"}));
    source.reset();
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&copy})), expected);
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&moved})), expected);
    start::CTHistorySect assigned;
    assigned = copy;
    // Changes copy after the assignment, so a list shared with assigned would show up as an extra
    // cycle there.
    copy.Append(Cycle(0.25, 4));
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&assigned})), expected);
}

TEST(StartTemperatureHistory, AnEmptyHistoryWritesItsHeaderAlone) {
    start::CTHistorySect history;
    // Init lists the greatest temperature, but it has no value yet, so no Tmax line appears.
    history.Init();
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&history})), std::vector<std::string>{"[TSpectrum]"});
}

}  // namespace
