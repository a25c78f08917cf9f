/*
 * Checks the parts of a device that need no drawing: which parameter map wins over which, when a
 * registration key is asked for, how copies behave and how the name decides the kind. A device
 * holds base parameters, given at construction or by SetInfoMap, and its own parameters, set by
 * SetParamMap or StoreParams. Keys come from a registered sink, so tests that expect one keep a
 * KeySink alive while they call SetInfoMap. The XDATASAVE parameter switches a device to storing
 * everything itself and to having no key.
 */
#include <gtest/gtest.h>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "options/records/DeviceOpt.h"

namespace {

cdView ViewOf(const wchar_t* product) {
    cdView view;
    view.product = product;
    view.gost = L"ГОСТ 17375";
    view.name = L"План";
    return view;
}

// A sink that hands out the key it was given and records what it was asked.
class KeySink : public INewDeviceNotify {
public:
    explicit KeySink(const wchar_t* key) : key(key) { InitSpecDLL(this); }
    ~KeySink() { UnInitSpecDll(); }
    KeySink(const KeySink&) = delete;
    KeySink& operator=(const KeySink&) = delete;

    bool AddDevice(const CString&, IDevice*) override { return true; }
    bool GetDevice(const CString&, IDevice*) override { return true; }
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override {
        askedName = name;
        askedGost = gost;
        askedDevice = device;
        return key;
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }

    CString key;
    CString askedName;
    CString askedGost;
    IDevice* askedDevice = nullptr;
};

TEST(Armature, StartsEmptyWithTheDefaultView) {
    const CArmature device;
    // Starts non-empty to show that GetKey overwrites the caller's string even when the device has
    // no key.
    CString key = L"x";
    EXPECT_TRUE(device.GetKey(key));
    EXPECT_TRUE(key.IsEmpty());
    EXPECT_EQ(device.GetName(), CString(L"НОВОЕ_ИЗДЕЛИЕ"));
    EXPECT_EQ(device.GetGOST(), CString(L"НОВЫЙ_ГОСТ"));
    EXPECT_EQ(device.GetViewName(), CString(L"НОВЫЙ_ВИД"));
    EXPECT_TRUE(device.GetAnchors().isEmpty());
    EXPECT_TRUE(device.GetOwnHandle().isNull());
    EXPECT_TRUE(device.GetParentHandle().isNull());
    EXPECT_FALSE(device.IsView());
    EXPECT_FALSE(device.AddsAttributes());
    EXPECT_TRUE(device.GetBlockTransform().isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(Armature, InfoMapNamesTheDeviceOverAnyNameParameter) {
    const CArmature device({{L"Name", L"чужое"}, {L"Ду", L"100"}}, ViewOf(L"Отвод"), L"OTV", false);
    // The stale entry must vanish: GetInfoMap replaces the caller's map and does not add to it.
    // The product name then takes the place of the device's own Name parameter.
    ParamMap info{{L"stale", L"1"}};
    device.GetInfoMap(info);
    EXPECT_EQ(info, (ParamMap{{L"Name", L"Отвод"}, {L"Ду", L"100"}}));
}

TEST(Armature, GostComesFromTheParametersBeforeTheView) {
    EXPECT_EQ(CArmature({{L"ГОСТ", L"ТУ 1"}}, ViewOf(L"Отвод"), L"", false).GetGOST(),
              CString(L"ТУ 1"));
    EXPECT_EQ(CArmature({}, ViewOf(L"Отвод"), L"", false).GetGOST(), CString(L"ГОСТ 17375"));
}

TEST(Armature, CollectedParametersAreTheBaseWithTheOwnOnTop) {
    CArmature device({{L"Ду", L"100"}, {L"L", L"5"}}, ViewOf(L"Труба"), L"", false);
    device.SetParamMap({{L"L", L"7"}, {L"Узел", L"3"}});
    ParamMap collected{{L"stale", L"1"}};
    // L is 5 in the base and 7 in the own map, so 7 wins. Ду comes from the base alone and Узел
    // from the own map alone, while the caller's stale entry is dropped.
    device.CollectParams(collected);
    EXPECT_EQ(collected, (ParamMap{{L"L", L"7"}, {L"Ду", L"100"}, {L"Узел", L"3"}}));
}

TEST(Armature, StoringKeepsOnlyWhatDiffersFromTheCatalogue) {
    CArmature device({{L"Ду", L"100"}, {L"L", L"5"}}, ViewOf(L"Труба"), L"", false);
    device.SetParamMap({{L"old", L"1"}});
    // Both values equal the base, so nothing is added, and the entry already in the own map stays.
    device.StoreParams({{L"Ду", L"100"}, {L"L", L"5"}});
    EXPECT_EQ(device.GetParamMap(), (ParamMap{{L"old", L"1"}}));
    // Ду still equals the base and is left out. L differs (6 against 5) and new is unknown to the
    // base, so both join the old entry.
    device.StoreParams({{L"Ду", L"100"}, {L"L", L"6"}, {L"new", L"2"}});
    EXPECT_EQ(device.GetParamMap(), (ParamMap{{L"L", L"6"}, {L"new", L"2"}, {L"old", L"1"}}));
}

TEST(Armature, ASelfStoredDeviceStoresEverything) {
    CArmature device({{L"XDATASAVE", L""}, {L"L", L"5"}}, ViewOf(L"Труба"), L"", false);
    device.SetParamMap({{L"old", L"1"}});
    // The XDATASAVE marker changes both rules of the previous test: L is stored although it equals
    // the base, and the own map is replaced, so the old entry is gone.
    device.StoreParams({{L"L", L"5"}});
    EXPECT_EQ(device.GetParamMap(), (ParamMap{{L"L", L"5"}}));
}

// Either sign is enough: the XDATASAVE parameter, which counts by its presence even with an empty
// value, or the key MAYBEOLD.
TEST(Armature, SelfStoredByMarkerOrByOldKey) {
    EXPECT_TRUE(
        CArmature({{L"XDATASAVE", L""}}, ViewOf(L"Труба"), L"", false).IsExemptFromRegistration());
    CArmature device({}, ViewOf(L"Труба"), L"", false);
    EXPECT_FALSE(device.IsExemptFromRegistration());
    device.SetKey(L"MAYBEOLD");
    EXPECT_TRUE(device.IsExemptFromRegistration());
}

// SetInfoMap succeeds and clears the earlier key without asking the sink, although one is
// registered and would answer K1. The null askedDevice proves that no question was put.
TEST(Armature, ASelfStoredDeviceTakesNoKeyWhateverTheSinkSays) {
    const KeySink sink(L"K1");
    CArmature device({}, ViewOf(L"Отвод"), L"", false);
    device.SetKey(L"old");
    EXPECT_TRUE(device.SetInfoMap({{L"XDATASAVE", L""}}));
    CString key = L"x";
    device.GetKey(key);
    EXPECT_TRUE(key.IsEmpty());
    EXPECT_EQ(sink.askedDevice, nullptr);
}

// The sink is asked with ТУ 2 from the new map and not with the view's ГОСТ 17375, so the new
// parameters already count when the question is put. An empty answer makes SetInfoMap return
// false.
TEST(Armature, ARegisteredDeviceTakesItsKeyFromTheSink) {
    KeySink sink(L"K1");
    CArmature device({}, ViewOf(L"Отвод"), L"", false);
    EXPECT_TRUE(device.SetInfoMap({{L"ГОСТ", L"ТУ 2"}, {L"Ду", L"50"}}));
    CString key;
    device.GetKey(key);
    EXPECT_EQ(key, CString(L"K1"));
    EXPECT_EQ(sink.askedName, CString(L"Отвод"));
    EXPECT_EQ(sink.askedGost, CString(L"ТУ 2"));
    EXPECT_EQ(sink.askedDevice, &device);
    sink.key.Empty();
    EXPECT_FALSE(device.SetInfoMap({{L"Ду", L"80"}}));
}

// No KeySink is alive here, so the call reports failure. The base parameters are replaced all the
// same, which a caller must not take for an untouched device.
TEST(Armature, WithoutASinkTheMapIsTakenButTheKeyIsNot) {
    CArmature device({}, ViewOf(L"Отвод"), L"", false);
    EXPECT_FALSE(device.SetInfoMap({{L"Ду", L"50"}}));
    EXPECT_EQ(device.GetBaseParams(), (ParamMap{{L"Ду", L"50"}}));
}

TEST(Armature, ACopyIsIndependentOfItsOriginal) {
    CArmature original({{L"Ду", L"100"}}, ViewOf(L"Отвод"), L"OTV", true);
    AcArray<AcGePoint3d> anchors;
    anchors.append(AcGePoint3d(1, 2, 3));
    anchors.append(AcGePoint3d(4, 5, 6));
    original.SetAnchors(anchors);
    original.SetParamMap({{L"L", L"1"}});
    original.SetKey(L"K");
    CArmature copy(original);
    // The original is changed only after the copy was made, so any data shared between the two
    // would show up in the checks below.
    original.SetParamMap({});
    original.SetKey(L"other");
    original.SetAnchors(AcArray<AcGePoint3d>());
    EXPECT_EQ(copy.GetParamMap(), (ParamMap{{L"L", L"1"}}));
    EXPECT_EQ(copy.GetAnchors().length(), 2);
    EXPECT_EQ(copy.GetBlockNameBase(), CString(L"OTV"));
    EXPECT_TRUE(copy.AddsAttributes());
    CString key;
    copy.GetKey(key);
    EXPECT_EQ(key, CString(L"K"));
    CArmature assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetBaseParams(), copy.GetBaseParams());
    EXPECT_EQ(assigned.GetViewName(), CString(L"План"));
}

// A product name with the answers expected from IsPointDevice, IsLineDevice and IsNodeDevice.
struct KindCase {
    const wchar_t* name;
    bool point;
    bool line;
    bool node;
};

class DeviceKinds : public testing::TestWithParam<KindCase> {};

TEST_P(DeviceKinds, FollowTheName) {
    const CArmature device({}, ViewOf(GetParam().name), L"", false);
    EXPECT_EQ(device.IsPointDevice(), GetParam().point);
    EXPECT_EQ(device.IsLineDevice(), GetParam().line);
    EXPECT_EQ(device.IsNodeDevice(), GetParam().node);
}

// The node kinds listed are point devices too, while the two supports are points but no nodes.
// Опорная подушка begins much like Опора and still belongs to no kind, so a match on the first
// letters would be too wide. Труба is the one line device.
INSTANTIATE_TEST_SUITE_P(Names, DeviceKinds,
                         testing::Values(KindCase{L"Тройник", true, false, true},
                                         KindCase{L"Отвод", true, false, true},
                                         KindCase{L"Переход", true, false, true},
                                         KindCase{L"Заглушка", true, false, true},
                                         KindCase{L"Узловая единица", true, false, true},
                                         KindCase{L"Сильфонный компенсатор", true, false, true},
                                         KindCase{L"Опора", true, false, false},
                                         KindCase{L"Неподвижная опора", true, false, false},
                                         KindCase{L"Труба", false, true, false},
                                         KindCase{L"Опорная подушка", false, false, false},
                                         KindCase{L"Вентиль", false, false, false}));

// No database is created in this test, so Build has nowhere to draw. It is tried with an empty
// target and with a target of two points, and both must end in the same code, status and text.
TEST(Armature, BuildingWithoutADrawingFailsWithTheStatus) {
    CArmature device({{L"Ду", L"100"}}, ViewOf(L"Отвод"), L"OTV", false);
    CDeviceOpt options;
    AcDbObjectId built;
    for (const bool free : {true, false}) {
        // A new context for each pass, so values left by the first failure cannot satisfy the
        // checks of the second.
        CInstructionContext context;
        AcArray<AcGePoint3d> target;
        if (!free) {
            target.append(AcGePoint3d(0, 0, 0));
            target.append(AcGePoint3d(1, 0, 0));
        }
        EXPECT_FALSE(device.Build(built, AcDbObjectId::kNull, target, AcGeMatrix3d::kIdentity,
                                  options, context));
        EXPECT_TRUE(built.isNull());
        EXPECT_EQ(context.GetCode(), 128);
        EXPECT_EQ(context.status, 3);
        EXPECT_EQ(context.text,
                  CString(L"instruction/object/Ошибка сгенерированная методом AutoCad"));
    }
}

}  // namespace
