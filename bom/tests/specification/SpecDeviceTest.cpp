/*
 * Checks how a CSpecDevice combines its own parameters with those of the drawn device under it,
 * and how it behaves once it is tied to a drawing. The first tests build devices in memory with
 * ByHand. The fixture tests place devices in a drawing through SpecDrawing and read them back, so
 * ids, anchors and quantities come from entities.
 */
#include <gtest/gtest.h>

#include "bom/tests/specification/SpecFixtures.h"
#include "platform/db/entities/Line.h"
#include "platform/ge/Matrix3d.h"

namespace {

using spec::CSpecDevice;
using spec_testing::ByHand;
using spec_testing::Drawn;

TEST(SpecDeviceTest, WithoutBranchTheDeviceGivesNoNetworkData) {
    CSpecDevice device = ByHand(L"Задвижка", L"ГОСТ", {});
    device.SetSystem(L"Т1");
    device.SetNet(L"Сеть 1");
    ParamMap data{{L"Ду", L"100"}};
    // System and net are set already, yet nothing is added while the branch is empty.
    device.GetSpecData(data);
    EXPECT_EQ(data, (ParamMap{{L"Ду", L"100"}}));
    device.SetBranch(L"В1");
    // The branch lets all five network entries in, the unset description and number as empty
    // strings. Ду, which was in the map before, stays.
    device.GetSpecData(data);
    EXPECT_EQ(data, (ParamMap{{L"Ду", L"100"},
                              {CSpecDevice::s_Branch, L"В1"},
                              {CSpecDevice::s_Description, L""},
                              {CSpecDevice::s_Net, L"Сеть 1"},
                              {CSpecDevice::s_SpecNum, L""},
                              {CSpecDevice::s_System, L"Т1"}}));
}

TEST(SpecDeviceTest, OwnParametersOverrideTheBaseOnesInTheDeviceInfo) {
    // The fourth argument holds the base parameters. The number 1 in it gives way to the 3 set
    // below, while its ГОСТ entry wins over the "ГОСТ вида" of the device itself.
    CSpecDevice device = ByHand(L"Задвижка", L"ГОСТ вида", {},
                                {{CSpecDevice::s_SpecNum, L"1"}, {L"ГОСТ", L"ГОСТ 5762"}});
    device.SetSpecNum(L"3");
    EXPECT_EQ(device.GetSpecNum(), CString(L"3"));
    CString name;
    // The GOST and the parameters are optional outputs and can be left out.
    device.GetDeviceInfo(name);
    EXPECT_EQ(name, CString(L"Задвижка"));
    CString gost = L"не тронут";
    ParamMap params;
    device.GetDeviceInfo(name, &gost, &params);
    EXPECT_EQ(gost, CString(L"ГОСТ 5762"));
    EXPECT_EQ(params[CSpecDevice::s_SpecNum], CString(L"3"));
    // The addresses are compared: an absent name gives a reference to the shared empty string, not
    // to a new one.
    EXPECT_EQ(&device.GetDeviceParam(L"нет такого"), &CSpecDevice::s_EmptyStr);
}

TEST(SpecDeviceTest, KindsFollowTheName) {
    struct Case {
        const wchar_t* name;
        bool node;
        bool line;
        bool point;
    };
    // The kinds are not exclusive: the tee is a node and a point at once, a support is a point
    // only, and the valve is none of the three.
    for (const Case& test :
         {Case{L"Тройник", true, false, true}, Case{L"Опора", false, false, true},
          Case{L"Неподвижная опора", false, false, true}, Case{L"Труба", false, true, false},
          Case{L"Задвижка", false, false, false}}) {
        const CSpecDevice device = ByHand(test.name, L"ГОСТ", {});
        EXPECT_EQ(device.IsNodeDevice(), test.node) << platform::WideToUtf8(test.name);
        EXPECT_EQ(device.IsLineDevice(), test.line) << platform::WideToUtf8(test.name);
        EXPECT_EQ(device.IsPointDevice(), test.point) << platform::WideToUtf8(test.name);
    }
}

class PlacedSpecDeviceTest : public spec_testing::SpecDrawing {};

TEST_F(PlacedSpecDeviceTest, ACopyIsAValueWithTheEntityAndTheMark) {
    CSpecDevice device = placed(L"Задвижка", L"ГОСТ", {{CSpecDevice::s_Branch, L"В1"}});
    device.SetVisited(true);
    CSpecDevice copy = device;
    EXPECT_EQ(copy.GetDraftDeviceId(), device.GetDraftDeviceId());
    EXPECT_TRUE(copy.IsVisited());
    copy.SetNet(L"другая");
    EXPECT_EQ(device.GetNet(), CString());
    // Replacing the drawn device leaves the entity id as it was; the two are set independently.
    copy.SetDraftDevice(Drawn(L"Кран", L"ГОСТ", {}));
    EXPECT_EQ(copy.GetDraftDeviceId(), device.GetDraftDeviceId());
    EXPECT_EQ(copy.GetDraftDevice().GetName(), CString(L"Кран"));
    // Clearing the id of the copy must not reach the original, which still refers to its entity.
    copy.SetDraftDeviceIdNULL();
    EXPECT_TRUE(copy.GetDraftDeviceId().isNull());
    EXPECT_FALSE(device.GetDraftDeviceId().isNull());
}

TEST_F(PlacedSpecDeviceTest, OnlyAReferenceOfADeviceWithBranchLoads) {
    CSpecDevice device;
    // A refused load leaves the id null. The cases are a device without a branch, a plain line,
    // and an entity placed without device data.
    EXPECT_FALSE(device.LoadDevice(placeDevice(Drawn(L"Задвижка", L"ГОСТ", {{L"Ду", L"50"}}))));
    EXPECT_TRUE(device.GetDraftDeviceId().isNull());
    EXPECT_FALSE(device.LoadDevice(append(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 1, 0)))));
    EXPECT_FALSE(device.LoadDevice(place(AcGePoint3d())));
    EXPECT_TRUE(device.GetDraftDeviceId().isNull());
    const AcDbObjectId reference =
        placeDevice(Drawn(L"Задвижка", L"ГОСТ", {{CSpecDevice::s_Branch, L"В1"}}));
    // The same object is used again, so the refusals before do not hinder a later load.
    ASSERT_TRUE(device.LoadDevice(reference));
    EXPECT_EQ(device.GetDraftDeviceId(), reference);
    EXPECT_EQ(device.GetBranch(), CString(L"В1"));
    EXPECT_EQ(device.GetDraftDevice().GetGOST(), CString(L"ГОСТ"));
}

TEST_F(PlacedSpecDeviceTest, AnchorsComeInDrawingCoordinates) {
    CArmature drawn = Drawn(L"Задвижка", L"ГОСТ", {{CSpecDevice::s_Branch, L"В1"}});
    AcArray<AcGePoint3d> anchors;
    anchors.append(AcGePoint3d(0, 0, 0));
    anchors.append(AcGePoint3d(2, 0, 0));
    drawn.SetAnchors(anchors);
    CSpecDevice device;
    // Anchors are stored relative to the insertion point. With the device placed at (10, 20, 0),
    // the anchor (2, 0, 0) is found at (12, 20, 0).
    ASSERT_TRUE(device.LoadDevice(placeDevice(drawn, AcGePoint3d(10, 20, 0))));
    AcArray<AcGePoint3d> found;
    // This point must not survive: GetAnchors replaces the content of the array.
    found.append(AcGePoint3d(99, 99, 99));
    device.GetAnchors(found);
    ASSERT_EQ(found.length(), 2);
    EXPECT_EQ(found[0], AcGePoint3d(10, 20, 0));
    EXPECT_EQ(found[1], AcGePoint3d(12, 20, 0));
}

TEST_F(PlacedSpecDeviceTest, QuantitiesComeFromTheInstructions) {
    const CSpecDevice device =
        placed(L"Задвижка", L"ГОСТ", {{CSpecDevice::s_Branch, L"В1"}, {L"M", L"12,5"}},
               {{L"Lст", L"250"}});
    // M is written with a decimal comma, "12,5"; the quantity comes out as text with a point and
    // eight decimals, and as the number 12.5.
    EXPECT_EQ(device.GetDraftDeviceParam(L"Масса"), CString(L"12.50000000"));
    EXPECT_DOUBLE_EQ(device.GetDraftDeviceParamDouble(L"Масса"), 12.5);
    EXPECT_DOUBLE_EQ(device.GetDraftDeviceParamDouble(L"Длинна"), 250.0);
    // A quantity with no data behind it is an empty string, not a zero.
    EXPECT_EQ(device.GetDraftDeviceParam(L"Угол"), CString());
}

}  // namespace
