/*
 * Covers the records that place devices in a drawing: the defaults of new ones, the step from
 * GDevice to PointDevice, and DeviceOnNet built either from a device or as a casing by CreateCase.
 * A DeviceOnNet holds its own named device beside its position, end points and values, so the
 * tests read both the outer fields and the inner record.
 */
#include <gtest/gtest.h>

#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "bom/tracing/devices/Placements.h"

namespace {

using namespace tracing;

TEST(Placements, NewRecordsCountOneAndStandAtTheOrigin) {
    const GDevice device;
    EXPECT_EQ(device.count, 1);
    const PointDevice point;
    EXPECT_EQ(point.count, 1);
    EXPECT_TRUE(point.pos.isEqualTo(AcGePoint3d::kOrigin));
    const LineDevice line;
    EXPECT_EQ(line.count, 1);
    EXPECT_TRUE(line.start.isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(line.end.isEqualTo(AcGePoint3d::kOrigin));
}

TEST(Placements, PointDeviceTakesAGeneralDeviceAndComparesByKind) {
    GDevice device;
    device.name = SCompensatorInfo::s_DevName;
    device.key = L"К-1";
    device.count = 3;
    device.params[L"Длинна"] = L"400";
    const PointDevice point(device);
    EXPECT_EQ(point.key, L"К-1");
    EXPECT_EQ(point.count, 3);
    EXPECT_EQ(point.params.at(L"Длинна"), L"400");
    EXPECT_TRUE(point == SCompensatorInfo::s_DevName);
    // Comparison with a text looks at the name, not the key: "К-1" is this point's key and still
    // does not match.
    EXPECT_FALSE(point == CString(L"К-1"));
}

TEST(Placements, DeviceOnNetFromAnEmptyDeviceHoldsOnlyItsName) {
    const SupportInfo support;
    const DeviceOnNet onNet(support, L"Опора", AcGePoint3d(1, 2, 3));
    EXPECT_EQ(onNet.name, L"Опора");
    EXPECT_EQ(onNet.type, L"Опора");
    EXPECT_TRUE(onNet.pos.isEqualTo(AcGePoint3d(1, 2, 3)));
    EXPECT_EQ(onNet.device.GetName(), L"Опора");
    ParamMap inner;
    onNet.device.GetInfoMap(inner);
    // The name is the single entry: a device that was given no row adds no parameters of its own.
    EXPECT_EQ(inner, (ParamMap{{L"Name", L"Опора"}}));
    EXPECT_TRUE(onNet.points.empty());
    EXPECT_TRUE(onNet.values.empty());
}

TEST(Placements, DeviceOnNetCopiesTheDevicesNamedParameters) {
    FixedSupportInfo support;
    // Accepted without bound instructions, so the fixed support does not need a readable size the
    // way a cover does.
    ASSERT_TRUE(support.SetInfoMap({{L"ГОСТ", L"Серия 4.903"}, {L"Ду", L"50"}}));
    const DeviceOnNet onNet(support, L"Неподвижная опора", AcGePoint3d(5, 0, 0));
    EXPECT_EQ(onNet.device.GetName(), L"Неподвижная опора");
    EXPECT_EQ(onNet.device.GetGOST(), L"Серия 4.903");
    EXPECT_EQ(onNet.device.GetParam(L"Ду"), L"50");
    // A copy is whole and apart from the original.
    DeviceOnNet copy = onNet;
    // Renaming the device inside the copy must not reach the one inside the original.
    copy.device.SetName(L"другое");
    EXPECT_EQ(onNet.device.GetName(), L"Неподвижная опора");
}

TEST(Placements, CaseIsAStretchOfPipeWithItsEnds) {
    DeviceOnNet casing;
    casing.CreateCase({{L"ГОСТ", L"ГОСТ 10704"}, {L"Dн", L"159"}}, AcGePoint3d(5, 0, 0),
                      AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 2.5);
    // A casing is a pipe by name and a "Футляр" by type, so code that looks at the name alone
    // takes it for an ordinary pipe.
    EXPECT_EQ(casing.name, PipeInfo::s_DevName);
    EXPECT_EQ(casing.type, L"Футляр");
    // The length is the last argument written with two decimals, 2.5 as "2,50". It is not worked
    // out from the ends, which lie 10 apart.
    EXPECT_EQ(casing.values.at(L"Длинна"), L"2,50");
    EXPECT_TRUE(casing.pos.isEqualTo(AcGePoint3d(5, 0, 0)));
    EXPECT_TRUE(casing.points.at(L"Начало").isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(casing.points.at(L"Конец").isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(casing.device.GetParam(L"Dн"), L"159");
    // The inner device keeps the name it had: none yet.
    EXPECT_EQ(casing.device.GetParam(L"Name"), L"");
    EXPECT_EQ(casing.device.GetParam(L"Name"), casing.device.GetName());
}

}  // namespace
