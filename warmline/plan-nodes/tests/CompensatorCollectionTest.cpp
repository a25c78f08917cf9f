// Compensators drawn from the data folder's dynamic blocks: what they write into the block
// and the extended data, what a reread takes back, how their blocks swap in place, their
// numbering, their move with the trace and their order along a path.

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/entities/BlockReference.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/plan-nodes/tests/CompensatorTesting.h"

namespace {

using comptest::Bellows;
using comptest::CompensatorDrawing;
using comptest::Loop;
using comptest::Property;
using comptest::Side;
using comptest::Type;

// The move and line lookups take polylines, so a single trace segment is given as one of two
// vertices.
geometry::polyline2d Line(const AcGePoint2d& from, const AcGePoint2d& to) {
    AcGePoint2dArray points;
    points.append(from);
    points.append(to);
    return geometry::polyline2d(points);
}

TEST_F(CompensatorDrawing, ALeftLoopsSizesGoIntoItsBlockInDrawingUnitsUnscaled) {
    wl::plan::CCompensator* loop = Create(Loop(L"К-1", 10, 10, Side::kLeft, 1.5, 2.0));
    ASSERT_NE(loop, nullptr);
    // 1 m is 2 drawing units at 1:500.
    EXPECT_DOUBLE_EQ(Property(loop->getObjectId(), L"Высота"), 3.0);
    // The width of 2.0 m becomes 4.0 units by the same factor.
    EXPECT_DOUBLE_EQ(Property(loop->getObjectId(), L"Ширина"), 4.0);
    AcDbObjectPointer<AcDbBlockReference> reference(loop->getObjectId(), AcDb::kForRead);
    // Unit scale factors show that the size is carried by the dynamic properties alone; a scaled
    // reference would enlarge the loop a second time.
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 1.0);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sy, 1.0);
    // Closed by hand before the reread, because an object still open for read refuses to be opened
    // for write.
    reference.close();
    const wl::CompensatorInfo& reread = Reread(*loop);
    // The sizes must come back in metres, 3.0 units as 1.5 and 4.0 units as 2.0, with a tolerance
    // for the conversion there and back.
    EXPECT_NEAR(reread.GetHeight(), 1.5, 1e-12);
    EXPECT_NEAR(reread.GetWidth(), 2.0, 1e-12);
    EXPECT_EQ(CString(reread.GetName()), CString(L"К-1"));
}

TEST_F(CompensatorDrawing, ANewSideOrTypeSwapsTheBlockOfTheSameEntity) {
    wl::plan::CCompensator* compensator = Create(Loop(L"К-1", 0, 0));
    ASSERT_NE(compensator, nullptr);
    const AcDbObjectId id = compensator->getObjectId();
    EXPECT_EQ(DefinitionOf(id), CString(L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО"));
    const struct {
        Type type;
        Side side;
        const wchar_t* block;
    } steps[] = {
        {Type::kUShaped, Side::kDown, L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ"},
        {Type::kUShaped, Side::kRight, L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО"},
        {Type::kBellows, Side::kRight, L"ВЛ_СКОМПЕНСАТОР"},
        {Type::kUShaped, Side::kUp, L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ"},
    };
    // Each step starts from the state the last one left. The first two change only the side, the
    // third only the type with the side still right, and the fourth both at once. An unchanged
    // object id means that links to the entity survive the swap.
    for (const auto& step : steps) {
        SCOPED_TRACE(platform::WideToUtf8(step.block));
        wl::CompensatorInfo info = compensator->GetInfo();
        info.SetType(step.type);
        info.SetSide(step.side);
        ASSERT_TRUE(Compensators().UpdateInfo(*compensator, info));
        EXPECT_EQ(compensator->getObjectId(), id);
        EXPECT_EQ(DefinitionOf(id), CString(step.block));
    }
    // A swap that created a second compensator would show here, even if the first kept its id.
    EXPECT_EQ(Compensators().GetObjects().size(), 1u);
}

TEST_F(CompensatorDrawing, UpAndDownLoopsKeepTheirReachInTheDataAlone) {
    for (const Side side : {Side::kUp, Side::kDown}) {
        // The second loop stands at x = 10, so the two rounds do not share a point.
        wl::plan::CCompensator* loop =
            Create(Loop(L"К-1", side == Side::kUp ? 0.0 : 10.0, 0, side, 2.5, 3.0));
        ASSERT_NE(loop, nullptr);
        // Property gives NaN here, the sign that the block has no reach to set. The reach of 2.5
        // checked below can therefore come back only from the stored data, while the width still
        // goes into the block as 3.0 * 2 = 6.0.
        EXPECT_TRUE(std::isnan(Property(loop->getObjectId(), L"Высота")));
        EXPECT_DOUBLE_EQ(Property(loop->getObjectId(), L"Ширина"), 6.0);
        const wl::CompensatorInfo& reread = Reread(*loop);
        EXPECT_DOUBLE_EQ(reread.GetHeight(), 2.5);
        EXPECT_NEAR(reread.GetWidth(), 3.0, 1e-12);
    }
}

TEST_F(CompensatorDrawing, ALeftBlockWithoutTheReachPropertyKeepsTheReachOfTheData) {
    // The drawing's own left loop shows its back alone.
    {
        // The definition is added before the first loop is created, so the drawing already has a
        // block of this name. The inner braces end the smart pointers' lives, and so close the
        // table and the record before Create needs them.
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbBlockTableRecord> record;
        record.create();
        record->setName(L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО");
        AcDbObjectId id;
        ASSERT_EQ(table->add(id, record.object()), Acad::eOk);
        AcDbObjectPointer<AcDbEntity> leg;
        AcDbEntity* made = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2, 0));
        // The pointer takes over the new line, so it is closed when the scope ends, and once
        // appended the line belongs to the database.
        leg.acquire(made);
        ASSERT_EQ(record->appendAcDbEntity(leg.object()), Acad::eOk);
        // Only the width is defined as a dynamic property, which leaves the loop's reach of 1.5 no
        // place in the block.
        ASSERT_EQ(platform::db::SetDynamicProperties(*record.object(),
                                                     {{L"Ширина", AcDbEvalVariant(2.0)}}),
                  Acad::eOk);
    }
    wl::plan::CCompensator* loop = Create(Loop(L"К-1", 0, 0, Side::kLeft, 1.5, 2.0));
    ASSERT_NE(loop, nullptr);
    EXPECT_DOUBLE_EQ(Reread(*loop).GetHeight(), 1.5);
    // And the next store writes it again.
    EXPECT_DOUBLE_EQ(Reread(*loop).GetHeight(), 1.5);
}

TEST_F(CompensatorDrawing, ABellowsKeepsItsLengthAndItsBlocksOneProperty) {
    wl::plan::CCompensator* bellows = Create(Bellows(L"К-2", 5, 5, 0.8));
    ASSERT_NE(bellows, nullptr);
    EXPECT_EQ(DefinitionOf(bellows->getObjectId()), CString(L"ВЛ_СКОМПЕНСАТОР"));
    // The bellows block is checked for a fixed property, while its length is checked through the
    // record on the next line.
    EXPECT_DOUBLE_EQ(Property(bellows->getObjectId(), L"bugFix"), 1.0);
    EXPECT_DOUBLE_EQ(Reread(*bellows).GetWidth(), 0.8);
}

TEST_F(CompensatorDrawing, AddedDataWithEmptyKeysAndValuesComesBackUnchanged) {
    // The cases cover an empty key, an empty value, values that contain semicolons themselves, and
    // no entries at all. Storing must tell an empty string from a missing entry and must not split
    // a value at its semicolons.
    const std::map<std::wstring, std::wstring> cases[] = {
        {{L"", L"x"}, {L"Сеть 1", L"A;B;C"}},
        {{L"Т1", L""}, {L"Т2", L"K;L;M"}},
        {},
    };
    // Each round adds another compensator with the same marking at the same point; creation must
    // not refuse either repetition.
    for (const auto& added : cases) {
        wl::CompensatorInfo info = Bellows(L"К-1", 1, 1);
        info.GetAddDataMap4M() = added;
        wl::plan::CCompensator* bellows = Create(info);
        ASSERT_NE(bellows, nullptr);
        EXPECT_EQ(Reread(*bellows).GetAddDataMap(), added);
    }
}

TEST_F(CompensatorDrawing, TheNextNameCountsEveryDigitWhateverThePrefix) {
    CString name;
    // With no compensators the greatest number is 0, so the first name offered is 1.
    Compensators().GetNextName(name);
    EXPECT_EQ(name, CString(L"К-1"));
    ASSERT_NE(Create(Loop(L"К-2", 0, 0)), nullptr);
    ASSERT_NE(Create(Loop(L"А-10", 5, 0)), nullptr);
    ASSERT_NE(Create(Loop(L"без номера", 9, 0)), nullptr);
    // The three markings contribute 2, 10 and nothing. The greatest is 10 although its prefix is a
    // different letter, and a comparison as text would have put 2 above it. The next name takes 11
    // with the usual prefix.
    EXPECT_EQ(Compensators().GetMaxNumber(), 10);
    Compensators().GetNextName(name);
    EXPECT_EQ(name, CString(L"К-11"));
}

TEST_F(CompensatorDrawing, ALoopTurnedAgainstItsTraceStaysSoWhenTheTraceTurns) {
    wl::plan::CCompensator* along = Create(Loop(L"К-1", 4, 0, Side::kLeft, 1.5, 2.0, 0.0));
    wl::plan::CCompensator* against =
        Create(Loop(L"К-2", 6, 0, Side::kLeft, 1.5, 2.0, std::numbers::pi));
    ASSERT_NE(along, nullptr);
    ASSERT_NE(against, nullptr);
    // The line turns from the x axis to the y axis, a quarter turn. The loop at angle 0 goes to pi
    // / 2, and the one at pi keeps its half turn against the trace and goes to pi / 2 + pi = 3 *
    // pi / 2. A loop 6 units from the start stays 6 units along, at (0, 6).
    ASSERT_TRUE(Compensators().MoveToLine(Line({0, 0}, {10, 0}), Line({0, 0}, {0, 10})));
    EXPECT_NEAR(along->GetInfo().GetAngle(), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(against->GetInfo().GetAngle(), 3 * std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(against->GetInfo().GetPos().y, 6.0, 1e-9);
    AcDbObjectPointer<AcDbBlockReference> reference(against->getObjectId(), AcDb::kForRead);
    // The remainder folds the difference into half a turn either way, so a rotation stored as -pi
    // / 2 passes as equal to 3 * pi / 2.
    EXPECT_NEAR(
        std::remainder(reference->rotation() - 3 * std::numbers::pi / 2, 2 * std::numbers::pi), 0.0,
        1e-9);
}

TEST_F(CompensatorDrawing, TwoAtOnePointGiveOneRecordAlongThePath) {
    // К-1 and К-2 share the point (5, 0), К-3 lies nearer the start at x = 2, and К-4 is 3 units
    // off the path.
    ASSERT_NE(Create(Loop(L"К-1", 5, 0)), nullptr);
    ASSERT_NE(Create(Bellows(L"К-2", 5, 0)), nullptr);
    ASSERT_NE(Create(Loop(L"К-3", 2, 0)), nullptr);
    ASSERT_NE(Create(Loop(L"К-4", 2, 3)), nullptr);
    AcGePoint2dArray path;
    path.append(AcGePoint2d(0, 0));
    path.append(AcGePoint2d(10, 0));
    std::vector<wl::CompensatorInfo> records;
    ASSERT_TRUE(Compensators().GetRecordsOnPath(path, records));
    // Records follow the path rather than the order of creation, so К-3 comes first. At the shared
    // point the one created first, К-1, stands for both.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(CString(records[0].GetName()), CString(L"К-3"));
    EXPECT_EQ(CString(records[1].GetName()), CString(L"К-1"));
    std::vector<wl::plan::CCompensatorCollection::Pointer> objects;
    ASSERT_TRUE(Compensators().GetObjectsOnPath(path, objects));
    EXPECT_EQ(objects.size(), 2u);
    std::vector<wl::plan::CCompensatorCollection::Pointer> onLine;
    EXPECT_TRUE(Compensators().GetObjectsOnLine(Line({0, 0}, {10, 0}), onLine));
    // The lookup along a line does not merge, so both compensators at x = 5 are returned together
    // with К-3.
    EXPECT_EQ(onLine.size(), 3u);
}

TEST_F(CompensatorDrawing, EveryCompensatorIsHintedAsAUShapedOne) {
    wl::plan::CCompensator* loop = Create(Loop(L"К-1", 0, 0));
    wl::plan::CCompensator* bellows = Create(Bellows(L"К-2", 5, 0));
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(bellows, nullptr);
    // The hint is the same text for both types, so it cannot be used to tell a bellows from a
    // loop.
    for (const wl::plan::CCompensator* compensator : {loop, bellows}) {
        CString hint;
        ASSERT_TRUE(Compensators().GetObjectHint(compensator->getObjectId(), hint));
        EXPECT_EQ(hint, CString(L"П-образный компенсатор"));
    }
    EXPECT_EQ(Compensators().GetClassName(), CString(L"CPCompensatorCollection"));
}

}  // namespace
