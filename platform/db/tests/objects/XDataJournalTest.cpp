/*
 * Checks a journal that records changes to a list of applications and their items, then reverses
 * and repeats them. A table of named step sequences drives two parameterized tests: one compares
 * snapshots around takeBack and bringBack, the other compares a journal that was started with one
 * that was not. Snapshots are flat lists of texts, so order and content are checked by a plain
 * vector comparison. The steps change the list through the journal's own methods, never directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/objects/XDataJournal.h"

namespace {

using platform::db::GroupValue;
using platform::db::XDataApp;
using platform::db::XDataJournal;
using Apps = XDataJournal::Apps;

XDataApp App(const wchar_t* name, std::vector<std::wstring> texts) {
    XDataApp app{name, {}};
    for (std::wstring& text : texts) app.items.push_back({1000, std::move(text)});
    return app;
}

// The applications and their texts, in order, for comparison.
std::vector<std::wstring> Flat(const Apps& apps) {
    // The "@" keeps an application's name apart from an item with the same letters. Item codes are
    // left out of the comparison, and a value that is not a wide string would make std::get throw.
    std::vector<std::wstring> flat;
    for (const XDataApp& app : apps) {
        flat.push_back(L"@" + app.name.str());
        for (const GroupValue& item : app.items) flat.push_back(std::get<std::wstring>(item.value));
    }
    return flat;
}

using Steps = std::function<void(XDataJournal&, Apps&)>;

struct Case {
    const char* name;
    Steps steps;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"nothing", [](XDataJournal&, Apps&) {}},
        {"replace the middle",
         [](XDataJournal& j, Apps& a) {
             j.replaceItems(a, a.begin() + 1, {{1000, L"b2"}});
         }},
        {"erase the first", [](XDataJournal& j, Apps& a) { j.erase(a, a.begin()); }},
        {"append", [](XDataJournal& j, Apps& a) { j.append(a, App(L"D", {L"d"})); }},
        {"erase then append under the same name",
         [](XDataJournal& j, Apps& a) {
             j.erase(a, a.begin() + 1);
             j.append(a, App(L"B", {L"new b"}));
         }},
        {"replace twice erase append and replace the appended",
         [](XDataJournal& j, Apps& a) {
             // Ends with A empty, B holding b, and D holding d2 and d3. begin() + 2 is C, and once
             // C is gone end() - 1 is the D just appended, so the journal must also reverse a
             // change to an entry it added itself.
             j.replaceItems(a, a.begin(), {{1000, L"a2"}});
             j.replaceItems(a, a.begin(), {});
             j.erase(a, a.begin() + 2);
             j.append(a, App(L"D", {L"d"}));
             j.replaceItems(a, a.end() - 1, {{1000, L"d2"}, {1000, L"d3"}});
         }},
        {"erase every one then append two",
         [](XDataJournal& j, Apps& a) {
             while (!a.empty()) j.erase(a, a.end() - 1);
             j.append(a, App(L"E", {L"e"}));
             j.append(a, App(L"A", {}));
         }},
    };
    return cases;
}

class Journal : public ::testing::TestWithParam<Case> {
protected:
    // C starts without items, so an empty application has to survive the round trips too.
    Apps apps{App(L"A", {L"a", L"aa"}), App(L"B", {L"b"}), App(L"C", {})};
};

TEST_P(Journal, TakesBackToTheFirstStateAndBringsTheChangesBack) {
    const std::vector<std::wstring> before = Flat(apps);
    XDataJournal journal;
    journal.start();
    GetParam().steps(journal, apps);
    const std::vector<std::wstring> changed = Flat(apps);
    // Twice each way: the steps survive the round trips.
    for (int round = 0; round < 2; ++round) {
        journal.takeBack(apps);
        EXPECT_EQ(Flat(apps), before);
        journal.bringBack(apps);
        EXPECT_EQ(Flat(apps), changed);
    }
}

TEST_P(Journal, ChangesAsThePlainStepsWhetherKeepingOrNot) {
    // Copied before any step runs, so both journals start from equal lists.
    Apps plain = apps;
    XDataJournal notKeeping;
    GetParam().steps(notKeeping, plain);
    XDataJournal keeping;
    keeping.start();
    GetParam().steps(keeping, apps);
    EXPECT_EQ(Flat(apps), Flat(plain));
    // Nothing was kept without start(): taking back changes nothing.
    notKeeping.takeBack(plain);
    EXPECT_EQ(Flat(plain), Flat(apps));
}

TEST(JournalClear, ForgetsTheStepsAndStopsKeeping) {
    Apps apps{App(L"A", {L"a"})};
    XDataJournal journal;
    journal.start();
    journal.replaceItems(apps, apps.begin(), {{1000, L"b"}});
    journal.clear();
    EXPECT_FALSE(journal.keeping());
    // The journal has forgotten the replacement, so b must stay and a must not return.
    journal.takeBack(apps);
    EXPECT_EQ(Flat(apps), (std::vector<std::wstring>{L"@A", L"b"}));
}

INSTANTIATE_TEST_SUITE_P(Steps, Journal, ::testing::ValuesIn(Cases()), [](const auto& info) {
    // GoogleTest does not accept spaces in a parameterized test's name.
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
