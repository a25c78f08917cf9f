/*
 * Checks the global hooks through which the catalog reaches its user interface.
 * GetDevicePropsMapsByUser hands the installed selector the help object, asks it for a device and,
 * after a choice, fetches the path of the chosen table. FakeSelector records these calls and their
 * arguments so that tests can compare order and values. The hooks are plain pointers shared by the
 * process, so a test that installs a fake must reset the hook before the fake is destroyed.
 */
#include <gtest/gtest.h>

#include "catalog/hooks/TolmarchHooks.h"
#include "catalog/tests/CatalogSupport.h"

namespace kest::devices {
namespace {

using Props = std::map<CString, CString>;

// Records the calls it gets; chooses the first device of the initial table.
class FakeSelector : public IDeviceSelectorUI {
public:
    bool SelectDevice(const std::vector<CDeviceTable*>& tables, CDeviceTable* initial,
                      const CString& text, bool flag, const CDeviceInfoRequest* request, HWND,
                      Props& props) const override {
        calls.push_back(L"SelectDevice");
        seenTables = tables.size();
        seenInitial = initial;
        seenText = text;
        seenFlag = flag;
        seenRequest = request;
        // Reports a refusal, leaving props and the recorded path untouched, when the test asks for
        // one or when no initial table was found.
        if (!choose || initial == nullptr) return false;
        // Kept for GetSelectedTablePath, which is called after the selection has ended.
        chosenPath = initial->GetShortPath();
        // Takes the first device, so the initial table must not be empty. In the sample this is
        // device 13, with d equal to 108.
        return initial->GetDevicePropsMap(initial->Get().front().GetId(), props);
    }
    int GetSelectedDeviceId() const override { return 0; }
    int GetSelectedTableId() const override { return 0; }
    CString GetSelectedTablePath() const override {
        calls.push_back(L"GetSelectedTablePath");
        return chosenPath;
    }
    void SetHelp(const ITolmarchHelp* help) const override {
        calls.push_back(L"SetHelp");
        seenHelp = help;
    }

    bool choose = true;
    // The interface's methods are const, so what they record has to be mutable. The choose flag is
    // set by tests alone and needs no such mark.
    mutable std::vector<CString> calls;
    mutable std::size_t seenTables = 0;
    mutable const CDeviceTable* seenInitial = nullptr;
    mutable CString seenText;
    mutable bool seenFlag = false;
    mutable const CDeviceInfoRequest* seenRequest = nullptr;
    mutable const ITolmarchHelp* seenHelp = nullptr;
    mutable CString chosenPath;
};

class FakeHelp : public ITolmarchHelp {
public:
    bool ShowHelp(HWND, const CString&) const override { return true; }
    bool HasHelp(const CString&) const override { return true; }
};

struct SelectorFixture : ::testing::Test {
    // Members are built before this body runs, and the destructor's body runs before they are
    // destroyed. The hook therefore never points to a selector that is gone.
    SelectorFixture() { SetDeviceSelectorUI(&selector); }
    ~SelectorFixture() override { ResetDeviceSelectorUI(); }

    CTolmarchHolder holder = testing::SampleCatalog();
    FakeSelector selector;
    // A short path runs from the innermost group outwards and ends with the table, so "Сварные"
    // stands before the group that contains it.
    const CString path = L"Сварные \\ Стальные & <прочие> \\ Трубы 108";
};

TEST_F(SelectorFixture, HelpThenSelectionThenThePath) {
    FakeHelp help;
    holder.SetTolmarchHelp(&help);
    const CDeviceInfoRequest request(0);
    // Serves both ways: the path going in picks the initial table, and the path of the chosen
    // table comes back in it.
    CString tablePath = path;
    CString unused;
    Props props;
    ASSERT_TRUE(holder.GetDevicePropsMapsByUser(nullptr, 0, L"text", props, unused, &tablePath,
                                                true, &request));
    EXPECT_EQ(selector.calls,
              (std::vector<CString>{L"SetHelp", L"SelectDevice", L"GetSelectedTablePath"}));
    EXPECT_EQ(selector.seenHelp, &help);
    // The sample holds two tables, but the selector gets just the pipe table, found two groups
    // down. Bend table T is not offered for type 0.
    EXPECT_EQ(selector.seenTables, 1u);
    EXPECT_EQ(selector.seenInitial->GetShortPath(), path);
    EXPECT_EQ(selector.seenText, L"text");
    EXPECT_TRUE(selector.seenFlag);
    EXPECT_EQ(selector.seenRequest, &request);
    EXPECT_EQ(tablePath, path);
    EXPECT_EQ(props[L"d"], L"108");
}

TEST_F(SelectorFixture, RefusedChoiceLeavesThePath) {
    selector.choose = false;
    CString tablePath = L"no such table";
    CString unused;
    Props props;
    EXPECT_FALSE(holder.GetDevicePropsMapsByUser(nullptr, 0, L"", props, unused, &tablePath, false,
                                                 nullptr));
    // After a refusal the path is not asked for, which is why the caller's text stays as it was.
    // SetHelp is called even without a help object and then passes null, so a selector does not
    // keep the help of an earlier call.
    EXPECT_EQ(selector.calls, (std::vector<CString>{L"SetHelp", L"SelectDevice"}));
    EXPECT_EQ(selector.seenInitial, nullptr);
    EXPECT_EQ(selector.seenHelp, nullptr);
    EXPECT_EQ(tablePath, L"no such table");
}

TEST(Hooks, NoSelectorNoCall) {
    // Makes the test independent of what ran before it in the process.
    ResetDeviceSelectorUI();
    CString unused;
    Props props;
    EXPECT_FALSE(testing::SampleCatalog().GetDevicePropsMapsByUser(nullptr, 0, L"", props, unused,
                                                                   nullptr, false, nullptr));
}

// Serves as an address to store; the test below calls none of its methods.
class FakeCatalogUI : public ITolmarchUI {
public:
    bool EditCatalog(HWND, CTolmarchHolder&) const override { return false; }
    bool EditDeviceType(HWND, CDeviceType&) const override { return false; }
    bool EditGroup(HWND, CDeviceGroup&) const override { return false; }
    bool EditTable(HWND, CDeviceTable&) const override { return false; }
    bool EditDevice(HWND, CDeviceTable&, CDevice&) const override { return false; }
};

TEST(Hooks, PointersAreStoredAndReset) {
    // Holds only if tests that ran earlier in this process have cleared their hooks, as
    // SelectorFixture does.
    EXPECT_EQ(GetTolmarchUI(), nullptr);
    EXPECT_EQ(GetDeviceSelectorUI(), nullptr);
    FakeSelector selector;
    SetDeviceSelectorUI(&selector);
    EXPECT_EQ(GetDeviceSelectorUI(), &selector);
    // Setting null has the same effect as the reset function, for both hooks.
    SetDeviceSelectorUI(nullptr);
    EXPECT_EQ(GetDeviceSelectorUI(), nullptr);
    SetDeviceSelectorUI(&selector);
    ResetDeviceSelectorUI();
    EXPECT_EQ(GetDeviceSelectorUI(), nullptr);
    FakeCatalogUI ui;
    SetTolmarchUI(&ui);
    EXPECT_EQ(GetTolmarchUI(), &ui);
    ResetTolmarchUI();
    EXPECT_EQ(GetTolmarchUI(), nullptr);
    SetTolmarchUI(&ui);
    SetTolmarchUI(nullptr);
    EXPECT_EQ(GetTolmarchUI(), nullptr);
}

}  // namespace
}  // namespace kest::devices
