/*
 * Sets and reads fields of the five heat classes through their typed accessors and checks the text
 * each field takes in a record. Values pass from a setter through RecordOf, which calls Data2Info,
 * to the record key compared at the end. New objects are also checked before any setter runs, so
 * their starting values are pinned here too.
 */
#include <gtest/gtest.h>

#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "converters/zulu/tests/termo/HeatKinds.h"

namespace {

using namespace zuluRunner::termo;
using termo_tests::RecordOf;

// The accessors reach the fields the records carry, as the kinds' own examples tell.
TEST(HeatAccessors, SourceEnumerationsAndThePeriodKey) {
    CTermoSource source;
    EXPECT_EQ(source.GetRegime(), CTermoSource::SwitchedOn);
    EXPECT_EQ(source.GetMode(), CTermoSource::NoMakeUpFixedHead);
    EXPECT_EQ(source.GetWPeriod(), CTermoSource::Below5000Hours);
    source.SetWPeriod(CTermoSource::Above5000Hours);
    source.SetMode(CTermoSource::UnlimitedMakeUp);
    source.SetName(L"Котельная");
    source.SetQmax(180.0);
    const CStringRecord record = RecordOf(source);
    // The key differs from the accessor's name: SetWPeriod lands under "Period", and the count at
    // the end proves that no "WPeriod" key is written beside it.
    EXPECT_EQ(record.at(L"Period"), CString(L"2"));
    EXPECT_EQ(record.at(L"Mode"), CString(L"3"));
    EXPECT_EQ(record.at(L"Name"), CString(L"Котельная"));
    // Reals are written with a decimal comma and keep one digit after it even when whole, so 180.0
    // becomes "180,0".
    EXPECT_EQ(record.at(L"Qmax"), CString(L"180,0"));
    EXPECT_EQ(record.count(L"WPeriod"), 0u);
}

TEST(HeatAccessors, PumpPlantRegimeHasNoChoicesButTravels) {
    CPumpPlant plant(12);
    EXPECT_EQ(plant.GetId(), 12);
    EXPECT_EQ(plant.GetType_pod(), CPumpPlant::ByPressureAfterPump);
    // The cast stores a bare number in the enumeration, and the record must carry that same
    // number.
    plant.SetRegime(static_cast<CPumpPlant::Regime>(2));
    plant.SetType_obr(CPumpPlant::ByCharacteristic);
    plant.SetNobr(3);
    const CStringRecord record = RecordOf(plant);
    EXPECT_EQ(record.at(L"Regime"), CString(L"2"));
    EXPECT_EQ(record.at(L"Type_obr"), CString(L"1"));
    EXPECT_EQ(record.at(L"Type_pod"), CString(L"4"));
    EXPECT_EQ(record.at(L"Nobr"), CString(L"3"));
}

TEST(HeatAccessors, ConsumerKeepsItsAdjustedFlowThroughResetsAndParameterSets) {
    CCustomer consumer;
    EXPECT_EQ(consumer.GetRegul_T(), CCustomer::DrawFromSupply);
    EXPECT_EQ(consumer.GetN_schem(), 1);
    consumer.SetGset_nal(5.5);
    consumer.SetName(L"Дом 3");
    // Gset_nal and the name must outlive each of these three calls, whatever else the calls reset.
    consumer.SetDefParams();
    consumer.ResetResults();
    consumer.SetZeroParams();
    EXPECT_DOUBLE_EQ(consumer.GetGset_nal(), 5.5);
    EXPECT_EQ(consumer.GetName(), CString(L"Дом 3"));
    // A record may hold a value no enumerator names.
    CStringRecord record = RecordOf(consumer);
    // Info2Data must take the number as it is and not reject or replace it, so 7 is still there
    // after the read.
    record[L"Regime"] = L"7";
    ASSERT_TRUE(consumer.Info2Data(record));
    EXPECT_EQ(static_cast<long>(consumer.GetRegime()), 7);
}

TEST(HeatAccessors, SegmentEndsLengthAndMaterial) {
    CTrassSegment segment;
    EXPECT_EQ(segment.GetTubes(), CString(L"Сталь"));
    EXPECT_EQ(segment.GetProklad(), CTrassSegment::UndergroundDuctless);
    EXPECT_EQ(segment.GetNorma(), CTrassSegment::Norms2003);
    // The standard parameters give the segment ends 1 and 2 and a length of 30, which the setters
    // below then replace.
    segment.SetDefParams();
    EXPECT_EQ(segment.GetBegin_uch(), 1);
    EXPECT_EQ(segment.GetEnd_uch(), 2);
    EXPECT_DOUBLE_EQ(segment.GetL(), 30.0);
    segment.SetBegin_uch(17);
    segment.SetL(125.5);
    segment.SetTubes(L"Полиэтилен");
    segment.SetTex_obr(5);
    const CStringRecord record = RecordOf(segment);
    EXPECT_EQ(record.at(L"Begin_uch"), CString(L"17"));
    EXPECT_EQ(record.at(L"L"), CString(L"125,5"));
    EXPECT_EQ(record.at(L"Tubes"), CString(L"Полиэтилен"));
    EXPECT_EQ(record.at(L"Tex_obr"), CString(L"5"));
    // Zeroing puts the material back to its starting text, not to an empty string.
    segment.SetZeroParams();
    EXPECT_EQ(segment.GetTubes(), CString(L"Сталь"));
}

TEST(HeatAccessors, NodeIsABranchingUntilToldOtherwise) {
    CNode node(3);
    EXPECT_EQ(node.GetRegime(), CNode::Branching);
    node.SetRegime(CNode::HeatChamber);
    node.SetH_geo(12.5);
    const CStringRecord record = RecordOf(node);
    EXPECT_EQ(record.at(L"Regime"), CString(L"1"));
    EXPECT_EQ(record.at(L"H_geo"), CString(L"12,5"));
    EXPECT_DOUBLE_EQ(node.GetHstat(), 0.0);
}

}  // namespace
