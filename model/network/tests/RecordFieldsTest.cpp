/*
 * Checks the network's record classes as holders of data: their defaults, the few values they
 * compute, and their ownership of texts, points and maps. The copy tests share one pattern: fill a
 * record, copy or assign it, change one side, then read the other. Both ways of copying matter,
 * since a field can be lost in one and kept in the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/ConnectInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/OverfallInfo.h"
#include "model/network/records/ProfValveInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "platform/testing/TableRow.h"

namespace wl {
namespace {

TEST(RecordDefaults, NewRecords) {
    const AbonentInfo consumer;
    // Starts at -1, unlike the number of an unset KestId, which is 0.
    EXPECT_EQ(consumer.GetConnectionObjectId(), -1);
    EXPECT_EQ(consumer.GetProfileType(), ProfInfoType::kDesignSurface);
    EXPECT_EQ(consumer.GetDepthHeightMark(), ProfInfoType::kDepth);
    EXPECT_FALSE(consumer.IsSource());
    EXPECT_STREQ(consumer.GetName(), L"");

    const CameraInfo chamber;
    EXPECT_EQ(chamber.GetState(), CameraType::kProjected);
    EXPECT_EQ(chamber.GetType(), CameraType::kCavity);

    const IntersectInfo crossing;
    // Crossings start on the existing surface, whereas consumers above start on the design
    // surface.
    EXPECT_EQ(crossing.GetProfileType(), ProfInfoType::kExistingSurface);
    EXPECT_FALSE(crossing.GetTraceIsInCanal());

    // A new connection is channelless, while a new CHeatMainSegment has no laying at all.
    EXPECT_EQ(ConnectInfo().GetLaying(), HeatingMainType::kChannelless);
    EXPECT_FALSE(OverfallInfo().GetDirection());
    EXPECT_FALSE(ProfValveInfo().IsAir());
    EXPECT_EQ(CharPointInfo().GetInsType(), 0);
    // Only an upper bound is fixed: the default height must not exceed 1e-6, and its exact value
    // is left open.
    EXPECT_LE(SLSupportInfo().GetDeviceHeight(), 1e-6);
}

TEST(NameNumber, DigitsOfTheName) {
    // All digits of the name are joined and the rest skipped, so "Н2-14" gives 214, not 14. A name
    // without digits gives 0, leading zeros drop out, and a number too large for int stops at the
    // largest int.
    const struct {
        std::wstring name;
        int number;
    } cases[] = {
        {L"К-12", 12}, {L"Н2-14", 214}, {L"НО", 0},
        {L"", 0},      {L"007", 7},     {L"99999999999", std::numeric_limits<int>::max()},
    };
    // Both classes must follow the same rule. The objects are reused, so the number has to follow
    // the latest name.
    CompensatorInfo compensator;
    FixedSupportInfo support;
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        compensator.SetName(c.name.c_str());
        support.SetName(c.name.c_str());
        EXPECT_EQ(compensator.GetNumber(), c.number);
        EXPECT_EQ(support.GetNumber(), c.number);
    }
}

TEST(CameraVisibleRadius, LargerOfHalfWidthAndRadiusInMetres) {
    const double nan = std::nan("");
    // Radius and width are in millimetres, the result in metres. For 800 and 2000 the half width
    // 1000 wins and gives 1.0; for 800 and 1200 the radius beats 600 and gives 0.8.
    const struct {
        double radius;
        double width;
        double visible;
    } cases[] = {
        {800.0, 2000.0, 1.0},
        {800.0, 1200.0, 0.8},
        {500.0, 1000.0, 0.5},
        {nan, 1000.0, 0.5},
    };
    CameraInfo chamber;
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        chamber.SetRadius(c.radius);
        chamber.SetWidth(c.width);
        EXPECT_DOUBLE_EQ(chamber.GetVisibleRadius(), c.visible);
    }
    // NaN is not treated alike on both sides: a NaN radius gives way to the half width, but a NaN
    // width makes the result NaN. Comparisons with NaN are false, so swapping the operands of the
    // maximum could change this.
    chamber.SetRadius(500.0);
    chamber.SetWidth(nan);
    // NaN is not equal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(chamber.GetVisibleRadius()));
}

TEST(CrossingTexts, TheTypeCodeIsTheOrdinateText) {
    IntersectInfo crossing;
    crossing.SetIntersectType(L"WL");
    // Set after the type code on purpose: the getter must still return the code and not this text.
    crossing.SetOrdinateText(L"другое");
    EXPECT_STREQ(crossing.GetOrdinateText(), L"WL");
    EXPECT_TRUE(crossing.IsProjectState());
    // The match is exact: lower case, a trailing space, an empty code and a Cyrillic one all fail.
    for (const wchar_t* code : {L"wl", L"WL ", L"", L"ВЛ"}) {
        crossing.SetIntersectType(code);
        EXPECT_FALSE(crossing.IsProjectState()) << "code";
    }
}

TEST(SlidingSupport, TheMarkingAndTheBlockNameAreKeptApart) {
    SLSupportInfo support;
    support.SetBlockName(L"ВЛ_НИЗКАЯ_ОПОРА");
    // Set after the block name, so storage shared by the two would show as an overwritten block
    // name.
    support.SetName(L"ОП-2");
    EXPECT_STREQ(support.GetBlockName(), L"ВЛ_НИЗКАЯ_ОПОРА");
    EXPECT_STREQ(support.GetName(), L"ОП-2");
    const SLSupportInfo copy(support);
    EXPECT_STREQ(copy.GetBlockName(), L"ВЛ_НИЗКАЯ_ОПОРА");
    // The type stays 0: it is not worked out from the block name.
    EXPECT_EQ(support.GetType(), 0);
}

TEST(SlidingSupport, DeviceHeightTravelsWithTheRecord) {
    SLSupportInfo support;
    support.SetDeviceHeight(0.35);
    const SLSupportInfo copy(support);
    SLSupportInfo assigned;
    assigned = support;
    EXPECT_EQ(copy.GetDeviceHeight(), 0.35);
    EXPECT_EQ(assigned.GetDeviceHeight(), 0.35);
}

TEST(RecordMaps, CopiesOwnTheirMaps) {
    ProfValveInfo valves;
    valves.GetValveMap4M()[L"T1"] = {L"108x4", L"Задвижка"};
    ProfValveInfo copy(valves);
    copy.GetValveMap4M()[L"T2"] = {L"89x4", L"Кран"};
    // Changes an entry that both records have. The size check alone would only notice the added
    // T2.
    copy.GetValveMap4M()[L"T1"].valve = L"Кран";
    EXPECT_EQ(valves.GetValveMap().size(), 1u);
    EXPECT_EQ(valves.GetValveMap().at(L"T1").valve, L"Задвижка");
    EXPECT_EQ(copy.GetValveMap().size(), 2u);

    CompensatorInfo compensator;
    compensator.GetAddDataMap4M()[L"вылет"] = L"2.5";
    CompensatorInfo assigned;
    assigned = compensator;
    compensator.GetAddDataMap4M().clear();
    EXPECT_EQ(assigned.GetAddDataMap().at(L"вылет"), L"2.5");

    FixedSupportInfo support;
    support.GetSupportMap4M()[L"усилие"] = L"12";
    const FixedSupportInfo supportCopy(support);
    support.GetSupportMap4M()[L"усилие"] = L"13";
    EXPECT_EQ(supportCopy.GetSupportMap().at(L"усилие"), L"12");
}

TEST(RecordTexts, GettersReturnTheRecordsOwnCharacters) {
    std::wstring name = L"Абонент 1";
    AbonentInfo consumer;
    consumer.SetName(name.c_str());
    // Alters the caller's buffer after the call; a record that kept the pointer would now return a
    // name starting with X.
    name[0] = L'X';
    EXPECT_STREQ(consumer.GetName(), L"Абонент 1");
    consumer.SetName(nullptr);
    EXPECT_STREQ(consumer.GetName(), L"");
}

TEST(RecordPoints, CopyGettersAreSnapshotsReferenceGettersLive) {
    AbonentInfo consumer;
    consumer.SetPos({1.0, 2.0});
    consumer.SetCoord({3.0, 4.0});
    // This reference shows whether the getter is live. If GetPos returned by value, it would be
    // bound to a temporary that still held 1.0 after SetPos.
    const kest::geometry::CPoint2d& pos = consumer.GetPos();
    const kest::geometry::CPoint2d coord = consumer.GetCoord();
    // Passes the record's own point back to its setter, which must cope with an argument that
    // refers to the field it writes.
    consumer.SetPos(consumer.GetPos());
    consumer.SetPos({5.0, 6.0});
    consumer.SetCoord({7.0, 8.0});
    EXPECT_EQ(pos.x, 5.0);
    EXPECT_EQ(coord.x, 3.0);

    ConnectInfo connection;
    connection.SetCoord({1.0, 1.0});
    // Here GetCoord must give a live reference: the value has to follow the next SetCoord.
    const kest::geometry::CPoint2d& live = connection.GetCoord();
    connection.SetCoord({2.0, 2.0});
    EXPECT_EQ(live.y, 2.0);
}

TEST(RecordAssignment, CopiesAllData) {
    CameraInfo chamber;
    chamber.SetName(L"УТ-3");
    chamber.SetManHole(L"Л1");
    chamber.SetSeria(L"3.006");
    chamber.SetLength(2500.0);
    chamber.SetDepth(2.1);
    chamber.SetPos({10.0, 20.0});
    CameraInfo target;
    target = chamber;
    // Clearing the source's name afterwards proves that the target holds its own text.
    chamber.SetName(L"");
    EXPECT_STREQ(target.GetName(), L"УТ-3");
    EXPECT_STREQ(target.GetManHole(), L"Л1");
    EXPECT_STREQ(target.GetSeria(), L"3.006");
    EXPECT_EQ(target.GetLength(), 2500.0);
    EXPECT_EQ(target.GetDepth(), 2.1);
    EXPECT_EQ(target.GetPos().y, 20.0);

    PumpPlantInfo pump;
    // The two pressures differ, so a copy that swapped them would fail.
    pump.SetPodPress(60.0);
    pump.SetObrPress(30.0);
    const PumpPlantInfo pumpCopy(pump);
    EXPECT_EQ(pumpCopy.GetPodPress(), 60.0);
    EXPECT_EQ(pumpCopy.GetObrPress(), 30.0);
}

}  // namespace
}  // namespace wl
