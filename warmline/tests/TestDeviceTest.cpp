// The developers' test device: its key is made of its own parameters.

#include <gtest/gtest.h>

#include "warmline/devtools/device/TestDevice.h"

namespace {

// keyed is what GetKey returns; the key is compared even when it is false.
struct KeyCase {
    ParamMap properties;
    const wchar_t* key;
    bool keyed;
};

// Without a ГОСТ entry the key stops after the name. An empty one still counts: "Труба;" plus an
// empty standard and an empty value gives "Труба;;;".
TEST(TestDevice, TheKeyIsTheNameTheStandardAndEveryValueInNameOrder) {
    const KeyCase cases[] = {
        {{{L"Name", L"Труба"}, {L"ГОСТ", L"ГОСТ 10704-91"}, {L"Who is", L"Тестовое изделие"}},
         L"Труба;ГОСТ 10704-91;Труба;Тестовое изделие;ГОСТ 10704-91;",
         true},
        {{{L"Name", L"Труба"}, {L"Who is", L"Тестовое изделие"}}, L"Труба;", false},
        {{}, L"Труба;", false},
        {{{L"ГОСТ", L""}}, L"Труба;;;", true},
    };
    for (const KeyCase& c : cases) {
        const wl::TestDevice device(c.properties);
        // The old text must be replaced, not added to.
        CString key = L"прежний";
        EXPECT_EQ(device.GetKey(key), c.keyed);
        EXPECT_EQ(key, CString(c.key));
    }
}

TEST(TestDevice, TheMapIsTakenWholeAndGivenBack) {
    wl::TestDevice device({{L"Name", L"Труба"}, {L"ГОСТ", L"ГОСТ 1"}});
    const ParamMap other = {{L"Dн", L"57"}};
    EXPECT_TRUE(device.SetInfoMap(other));
    // The stray entry must vanish, and the name must stay though the new map has none.
    ParamMap given = {{L"лишний", L"1"}};
    device.GetInfoMap(given);
    EXPECT_EQ(given, other);
    EXPECT_EQ(device.GetName(), CString(L"Труба"));
}

}  // namespace
