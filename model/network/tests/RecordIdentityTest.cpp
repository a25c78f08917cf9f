// What every model object shares: its kind, its identity and its link to a route model.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/network/HeatMainSegment.h"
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

// Shows the route-model link through the protected conversion.
template <class T>
struct Probe : T {
    // The base class depends on T, so without this-> the inherited name would not be looked up in
    // it.
    double Metres(double length) const { return this->AcadKestToMeter(length); }
};

template <class T>
class RecordIdentity : public ::testing::Test {
protected:
    // The two scales give different answers for the same length: 10 drawing units are 5 m at 500
    // and 10 m at 1000. A test can therefore tell from Metres(10.0) which model a record is linked
    // to.
    RecordIdentity() {
        halfMetre.SetScale(500);
        fullMetre.SetScale(1000);
    }
    CTraceModel halfMetre;
    CTraceModel fullMetre;
};

using RecordKinds = ::testing::Types<CHeatMainSegment, AbonentInfo, CameraInfo, CharPointInfo,
                                     CompensatorInfo, ConnectInfo, FixedSupportInfo, IntersectInfo,
                                     OverfallInfo, ProfValveInfo, PumpPlantInfo, SLSupportInfo>;
TYPED_TEST_SUITE(RecordIdentity, RecordKinds);

// Numbers are handed out consecutively, so the second record must be created straight after the
// first. A record made between the two would break the +1.
TYPED_TEST(RecordIdentity, NewRecordsAreUnlinkedWithNewNumbers) {
    const Probe<TypeParam> first;
    const Probe<TypeParam> second;
    EXPECT_EQ(first.Id().Type(), TypeParam::kKind);
    EXPECT_EQ(second.Id().Id(), first.Id().Id() + 1);
    EXPECT_EQ(first.Metres(10.0), kNoLength);
}

TYPED_TEST(RecordIdentity, ACopyIsANewRecordOnTheSameRouteModel) {
    Probe<TypeParam> source;
    EXPECT_TRUE(source.AddToModel(this->halfMetre));
    EXPECT_DOUBLE_EQ(source.Metres(10.0), 5.0);
    // Created between the source and the copy. A copy numbered above this record must have drawn
    // its number when it was copied, not derived it from the source.
    const Probe<TypeParam> newer;

    const Probe<TypeParam> copy(source);
    EXPECT_EQ(copy.Id().Type(), TypeParam::kKind);
    EXPECT_GT(copy.Id().Id(), newer.Id().Id());
    EXPECT_DOUBLE_EQ(copy.Metres(10.0), 5.0);
}

// Unlike copy construction, assignment changes neither the target's number nor its link. Had the
// link come over from the source, the target would answer 5.0 for 10 units instead of 10.0.
TYPED_TEST(RecordIdentity, AssignmentKeepsTheTargetsNumberAndLink) {
    Probe<TypeParam> source;
    source.AddToModel(this->halfMetre);
    Probe<TypeParam> target;
    target.AddToModel(this->fullMetre);
    const int number = target.Id().Id();

    target = source;
    EXPECT_EQ(target.Id().Id(), number);
    EXPECT_EQ(target.Id().Type(), TypeParam::kKind);
    EXPECT_DOUBLE_EQ(target.Metres(10.0), 10.0);

    // The same rule holds for a target without a link: a linked source does not link it.
    Probe<TypeParam> unlinked;
    unlinked = source;
    EXPECT_EQ(unlinked.Metres(10.0), kNoLength);
}

TYPED_TEST(RecordIdentity, RelinkingTakesTheNewRouteModel) {
    Probe<TypeParam> record;
    record.AddToModel(this->halfMetre);
    record.AddToModel(this->fullMetre);
    EXPECT_DOUBLE_EQ(record.Metres(10.0), 10.0);
}

// The vector starts without reserved room, so it reallocates while growing and has to move its
// elements. A move must keep the number, whereas a copy takes a new one. std::vector copies
// instead of moving when a copyable type's move constructor may throw, so losing noexcept there
// would change the numbers.
TYPED_TEST(RecordIdentity, RecordsKeepTheirNumbersWhereverAVectorMovesThem) {
    std::vector<TypeParam> records;
    std::vector<int> numbers;
    for (int i = 0; i < 50; ++i) {
        records.emplace_back();
        numbers.push_back(records.back().Id().Id());
    }
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].Id().Id(), numbers[i]);

    // Erasing shifts the later elements down by move assignment, which therefore has to carry the
    // number along, unlike the copy assignment tested above.
    records.erase(records.begin() + 10);
    numbers.erase(numbers.begin() + 10);
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].Id().Id(), numbers[i]);
}

TYPED_TEST(RecordIdentity, AMovedFromRecordCanBeAssignedAgain) {
    Probe<TypeParam> source;
    Probe<TypeParam> moved(std::move(source));
    const Probe<TypeParam> fresh;
    // fresh is const, so this is a copy assignment into the moved-from record. The copy taken
    // afterwards shows that the record still has its kind.
    source = fresh;
    const Probe<TypeParam> copy(source);
    EXPECT_EQ(copy.Id().Type(), TypeParam::kKind);
    EXPECT_NE(moved.Id(), fresh.Id());
}

// The expected kinds are plain integers, so reordering or renumbering the enumerators fails here
// even if the classes still agree with them.
TEST(RecordKinds, EachClassHasItsKind) {
    const struct {
        KestId::ObjType kind;
        int expected;
    } cases[] = {
        {CHeatMainSegment().Id().Type(), 1}, {AbonentInfo().Id().Type(), 3},
        {CharPointInfo().Id().Type(), 4},    {SLSupportInfo().Id().Type(), 5},
        {FixedSupportInfo().Id().Type(), 6}, {PumpPlantInfo().Id().Type(), 7},
        {CompensatorInfo().Id().Type(), 8},  {IntersectInfo().Id().Type(), 9},
        {ConnectInfo().Id().Type(), 10},     {CameraInfo().Id().Type(), 11},
        {OverfallInfo().Id().Type(), 12},    {ProfValveInfo().Id().Type(), 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(c.kind, c.expected);
    }
}

}  // namespace
}  // namespace wl
