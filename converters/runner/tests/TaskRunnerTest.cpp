/*
 * Drives CTaskRunner inside the test process, with maps and system entries in memory instead of an
 * exchange file. Run picks the task by the taskType entry, and its outcome is read from the return
 * value, GetError and GetErrorId, which have to agree. The ZuluDouble is created before each run,
 * because the component is found through the registry the double sets up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "converters/runner/TaskRunner.h"
#include "converters/runner/VendorAddress.h"
#include "converters/runner/tests/ZuluDouble.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/com/Apartment.h"

namespace zuluRunner {
namespace {

using testing::MapOf;

// Two unconnected elements are enough, since the double calculates without looking at the
// network's shape.
std::vector<CStringRecord> HeatMaps() {
    return {MapOf(termo::CNode(), 1), MapOf(termo::CCustomer(), 2)};
}

CStringRecord HeatSystem() {
    CStringRecord system;
    termo::TaskConditions().ToMap(system);
    return system;
}

const wchar_t* const kNotInstalled = L"Не установлен компонент ZuluNetTools!\n";

struct RunCase {
    const char* what;
    const wchar_t* taskType;  // null: none
    std::vector<CStringRecord> maps;
    const char* script;
    CString text;
    long id;
};

TEST(TaskRunner, EveryOutcomeIsAnErrorTextAndAnId) {
    const testing::ZuluDouble zulu;
    std::vector<CStringRecord> typeFive = HeatMaps();
    typeFive[1][L"ObjType"] = L"5";
    // Composed through ZuluVendorAddress rather than a literal, so the row follows whatever
    // address is in force.
    const CString notInstalled = CString(kNotInstalled) + ZuluVendorAddress();
    const RunCase cases[] = {
        {"heat", L"2", HeatMaps(), "", L"", -1},
        {"blank before", L" 2", HeatMaps(), "", L"", -1},
        {"letters after", L" 2abc", HeatMaps(), "", L"", -1},
        {"no task type", nullptr, HeatMaps(), "", L"Не найден тип запускаемой задачи!", -1},
        {"letter", L"x", HeatMaps(), "", L"Не удалось определить задачу расчетной модели!", -1},
        {"three", L"3", HeatMaps(), "", L"Не удалось определить задачу расчетной модели!", -1},
        {"no objects", L"2", {}, "", L"Не удалось создать объекты сети в расчетной модели!", -1},
        {"heat type 5", L"2", typeFive, "", L"Не удалось создать объекты сети в расчетной модели!",
         -1},
        {"a failing call", L"2", HeatMaps(), "fail\n", notInstalled, -1},
        {"a report", L"2", HeatMaps(), "error 11 2 0 0\n", L"Потребитель отключен по обратному", 2},
    };
    for (const RunCase& c : cases) {
        zulu.Script(c.script);
        CStringRecord system = HeatSystem();
        // A null stands for an absent entry, which gives another message than an entry that is no
        // known task, such as "x" or "3".
        if (c.taskType != nullptr)
            system[L"taskType"] = c.taskType;
        else
            system.erase(L"taskType");
        // Each run gets a copy of its own, so the row of the table stays as written.
        std::vector<CStringRecord> maps = c.maps;
        CTaskRunner runner(maps);
        // Run returns true exactly when the error text is empty; a reported error brings the id of
        // its object, all other rows keep -1.
        EXPECT_EQ(runner.Run(system), c.text.IsEmpty()) << c.what;
        EXPECT_EQ(runner.GetError(), c.text) << c.what;
        EXPECT_EQ(runner.GetErrorId(), c.id) << c.what;
    }
}

TEST(TaskRunner, AMissingComponentNamesItsVendor) {
    const testing::ZuluDouble unregistered(false);
    std::vector<CStringRecord> maps = HeatMaps();
    CTaskRunner runner(maps);
    EXPECT_FALSE(runner.Run(HeatSystem()));
    EXPECT_EQ(runner.GetError(), CString(kNotInstalled) + L"https://zulu.vendor.example");

    platform::UniqueHKey key;
    // The key is made only after the first run, so that run shows the built-in address and the
    // next one the address from the registry.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kRunnerSettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, key.Receive(), nullptr),
              ERROR_SUCCESS);
    const std::wstring address = L"https://zulu.test/download";
    // The size of a REG_SZ value is in bytes and includes the closing null: 26 characters count as
    // 27, times the size of wchar_t.
    ASSERT_EQ(RegSetValueExW(key.Get(), kVendorAddressValue, 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(address.c_str()),
                             static_cast<DWORD>((address.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    // The same runner is used again, which shows that the address is looked up at each failure and
    // not kept from the first.
    EXPECT_FALSE(runner.Run(HeatSystem()));
    EXPECT_EQ(runner.GetError(), CString(kNotInstalled) + address.c_str());
}

TEST(TaskRunner, ARunLeavesTheApartmentItJoined) {
    const testing::ZuluDouble zulu;
    std::vector<CStringRecord> maps = HeatMaps();
    CTaskRunner runner(maps);
    ASSERT_TRUE(runner.Run(HeatSystem()));
    // CoInitializeEx answers S_OK only on a thread that has no apartment yet and S_FALSE on one
    // already initialised, so S_OK proves that Run undid its own call. The call made here needs
    // its own CoUninitialize.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    CoUninitialize();
}

TEST(TaskRunner, ASecondRunStartsWithNoError) {
    const testing::ZuluDouble zulu;
    std::vector<CStringRecord> maps = HeatMaps();
    CTaskRunner runner(maps);
    CStringRecord system = HeatSystem();
    // Makes the first run fail before any calculation, to leave an error text in the runner that
    // the second run has to clear.
    system.erase(L"taskType");
    EXPECT_FALSE(runner.Run(system));
    EXPECT_TRUE(runner.Run(HeatSystem()));
    EXPECT_TRUE(runner.GetError().IsEmpty());
}

}  // namespace
}  // namespace zuluRunner
