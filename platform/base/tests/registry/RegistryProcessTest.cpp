// Two processes change the same hive at the same time: no change is lost, and
// each sees what the other stored.

#include "platform/base/tests/RegistryTestSupport.h"
#include "platform/testing/ChildProcess.h"

namespace {

using kest::testing::ChildProcess;
using platform::UniqueHKey;
using registrytest::RegistryTest;

// With two processes this makes 120 changes to one key. A process that stored the hive from an
// older view of it would drop some of the other's values.
constexpr int kValuesEach = 60;

// Sets the values "<prefix>0" ... under HKEY_CURRENT_USER\Software\Shared; true when all were set.
bool SetValues(const std::wstring& prefix) {
    for (int i = 0; i < kValuesEach; ++i) {
        // The key is opened anew for each value, so opening too runs against the other process's
        // changes. The first failure ends the loop and leaves the earlier values set.
        UniqueHKey key;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, key.Receive(), nullptr) != ERROR_SUCCESS) {
            return false;
        }
        const DWORD value = static_cast<DWORD>(i);
        const std::wstring name = prefix + std::to_wstring(i);
        if (RegSetValueExW(key.Get(), name.c_str(), 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&value), sizeof value) != ERROR_SUCCESS) {
            return false;
        }
    }
    return true;
}

TEST_F(RegistryTest, ChangesOfTwoProcessesAtOnceAreAllKept) {
    // Made before the child starts, so both processes find the key there.
    Create(L"Software\\Shared");
    // The child sets its values while this process sets its own.
    ChildProcess child([] { return SetValues(L"child") ? 'D' : 'F'; },
                       ChildProcess::Begin::OnStart);
    child.Start();
    // The result is kept and checked after the child's answer, so the child is waited for even
    // when this side fails.
    const bool parentSet = SetValues(L"parent");
    ASSERT_EQ(child.Answer(), 'D');
    ASSERT_TRUE(parentSet);

    const UniqueHKey key = Create(L"Software\\Shared");
    for (const wchar_t* prefix : {L"child", L"parent"}) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::wstring name = prefix + std::to_wstring(i);
            DWORD value = 0;
            DWORD size = sizeof value;
            ASSERT_EQ(RegQueryValueExW(key.Get(), name.c_str(), nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(&value), &size),
                      ERROR_SUCCESS)
                << platform::WideToUtf8(name) << " was lost";
            EXPECT_EQ(value, static_cast<DWORD>(i));
        }
    }
}

TEST_F(RegistryTest, AnotherProcessSeesWhatWasStoredAndShowsItsOwnChange) {
    const UniqueHKey key = Create(L"Software\\Shared");
    ASSERT_EQ(SetString(key.Get(), L"FromParent", L"hello"), ERROR_SUCCESS);
    // The child works through the handle that this process opened, so an open handle must stay
    // usable there.
    ChildProcess child([&key] {
        wchar_t text[16] = {};
        DWORD size = sizeof text;
        const bool seen = RegQueryValueExW(key.Get(), L"FromParent", nullptr, nullptr,
                                           reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
                          std::wstring(text) == L"hello";
        const bool set = SetDword(key.Get(), L"FromChild", 42) == ERROR_SUCCESS;
        return seen && set ? 'D' : 'F';
    });
    // Waiting for the answer comes first: it tells that the child has finished setting its value.
    const char answer = child.Answer();
    ASSERT_EQ(answer, 'D');
    DWORD value = 0;
    DWORD size = sizeof value;
    // This process used the hive before the child changed it, so finding 42 takes a new look at
    // the store and not a copy kept from earlier.
    ASSERT_EQ(RegQueryValueExW(key.Get(), L"FromChild", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 42u);
}

}  // namespace
