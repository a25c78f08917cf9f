/*
 * Tests a table that ties DXF group codes to the members of a struct, so that one table serves
 * both writing and reading. A filled sample is written through a collecting filer, and the
 * resulting pairs are checked directly or fed to a second filer that fills a fresh sample. Some
 * tests hand-write the pairs instead, to reach input the writer would not produce.
 */
#include <numbers>
#include <random>

#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::DxfPair;
using platform::db::DxfPairFiler;
using platform::db::DxfPairs;

// One member for each type the table must handle, with two 3D vectors so that the unit form and
// the plain form can be compared.
struct Sample {
    double size = 0.0;
    double angle = 0.0;
    Adesk::Int16 mode = 0;
    AcGePoint2d corner;
    AcGePoint3d origin;
    AcGeVector2d step;
    AcGeVector3d normal;
    AcGeVector3d direction;
};

// The order here is the order of writing, and tests index the written pairs by it. The last entry
// has a function in place of a member, so it can be written but has nowhere to be read into; the
// plus turns the lambda into a function pointer.
constexpr DxfField<Sample> kFields[] = {
    {40, &Sample::size},
    {50, &Sample::angle, DxfForm::kDegrees},
    {70, &Sample::mode},
    {10, &Sample::corner},
    {11, &Sample::origin},
    {14, &Sample::step},
    {210, &Sample::normal, DxfForm::kUnit},
    {16, &Sample::direction},
    {41, +[](const Sample& s) { return s.size * 2.0; }},
};

Sample Filled() {
    Sample s;
    s.size = 2.5;
    s.angle = std::numbers::pi / 2;
    s.mode = -3;
    s.corner.set(1, 2);
    s.origin.set(3, 4, 5);
    s.step.set(0.5, 0.25);
    s.normal.set(0, 0, 1);
    // Length 5, so that any normalising of this field would show.
    s.direction.set(0, 3, 4);
    return s;
}

class DxfFields : public dbtest::DrawingTest {
protected:
    DxfPairs written(const Sample& sample) {
        DxfPairFiler filer(db.get());
        EXPECT_EQ(platform::db::WriteFields(&filer, sample, kFields), Acad::eOk);
        return filer.pairs();
    }
};

TEST_F(DxfFields, WriteEachFieldInTableOrderInItsForm) {
    const DxfPairs pairs = written(Filled());
    std::vector<int> codes;
    for (const DxfPair& pair : pairs) codes.push_back(pair.code);
    // A point or vector takes one group per axis, each code 10 above the last: the 2D corner gives
    // 10 and 20, the 3D origin 11, 21 and 31.
    EXPECT_EQ(codes, (std::vector<int>{40, 50, 70, 10, 20, 11, 21, 31, 14, 24, 210, 220, 230, 16,
                                       26, 36, 41}));
    EXPECT_EQ(pairs[0].text, "2.5");
    double degrees = 0.0;
    ASSERT_TRUE(platform::db::ParseReal(pairs[1].text, degrees));
    EXPECT_NEAR(degrees, 90.0, 1e-12);
    EXPECT_EQ(pairs[2].text, "-3");
    // The computed entry comes last: 2.5 doubled.
    EXPECT_EQ(pairs.back().text, "5.0");
}

TEST_F(DxfFields, ReadBackWhatTheyWrote) {
    DxfPairs pairs = written(Filled());
    DxfPairFiler filer(db.get(), pairs.data(), pairs.data() + pairs.size(), nullptr);
    Sample back;
    // The pairs still hold the computed group 41. With no callback given, reading passes over it
    // and succeeds.
    ASSERT_EQ(platform::db::ReadFields(&filer, back, kFields), Acad::eOk);
    EXPECT_EQ(back.size, 2.5);
    EXPECT_NEAR(back.angle, std::numbers::pi / 2, 1e-15);
    EXPECT_EQ(back.mode, -3);
    EXPECT_EQ(back.corner, AcGePoint2d(1, 2));
    EXPECT_EQ(back.origin, AcGePoint3d(3, 4, 5));
    EXPECT_EQ(back.step, AcGeVector2d(0.5, 0.25));
    EXPECT_EQ(back.normal, AcGeVector3d(0, 0, 1));
    EXPECT_EQ(back.direction, AcGeVector3d(0, 3, 4));
}

// Radians to degrees and back is no fixed point in floating point (about one angle in eighty
// drifts in its last digit): an angle read back from its degrees writes the same degrees.
TEST_F(DxfFields, WriteAnAngleAsDegreesThatReadBackAsTheSame) {
    // A fixed seed repeats the same angles on each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> radians(-20.0, 20.0);
    for (int i = 0; i < 5000; ++i) {
        Sample sample;
        sample.angle = radians(random);
        const DxfPairs once = written(sample);
        DxfPairFiler filer(db.get(), once.data(), once.data() + once.size(), nullptr);
        Sample back;
        ASSERT_EQ(platform::db::ReadFields(&filer, back, kFields), Acad::eOk);
        // Index 1 is the angle, second in the table. The degree texts are compared, not the
        // radians, which may differ in their last digit.
        ASSERT_EQ(written(back)[1].text, once[1].text) << "radians " << sample.angle;
    }
}

// A unit field is made unit length; a plain direction keeps its length.
TEST_F(DxfFields, MakeAUnitFieldUnitLengthOnly) {
    const DxfPairs pairs = {{210, "0"}, {220, "0"}, {230, "2"}, {16, "0"}, {26, "0"}, {36, "2"}};
    DxfPairFiler filer(db.get(), pairs.data(), pairs.data() + pairs.size(), nullptr);
    Sample back;
    ASSERT_EQ(platform::db::ReadFields(&filer, back, kFields), Acad::eOk);
    EXPECT_EQ(back.normal, AcGeVector3d(0, 0, 1));
    EXPECT_EQ(back.direction, AcGeVector3d(0, 0, 2));
}

// A computed group and a group no field names go to the record; reading stops at the next
// subclass marker.
TEST_F(DxfFields, HandOtherGroupsToTheRecordAndStopAtTheNextSubclass) {
    // Groups 41 and 2 go to the callback and 40 sets the size to 1.5. The marker 100 ends the
    // reading, so the second 40 with its 9 must not overwrite that size.
    const DxfPairs pairs = {{41, "7"}, {2, "name"}, {40, "1.5"}, {100, "AcDbNext"}, {40, "9"}};
    DxfPairFiler filer(db.get(), pairs.data(), pairs.data() + pairs.size(), nullptr);
    Sample back;
    std::vector<int> others;
    ASSERT_EQ(platform::db::ReadFields(&filer, back, kFields,
                                       [&](const resbuf& item) { others.push_back(item.restype); }),
              Acad::eOk);
    EXPECT_EQ(others, (std::vector<int>{41, 2}));
    EXPECT_EQ(back.size, 1.5);
    // The marker is still unread after the fields, so the next subclass can begin by asking for
    // it.
    EXPECT_TRUE(filer.atSubclassData(L"AcDbNext"));
}

}  // namespace
