// The strip's kinds drawn into a drawing, read back and drawn again: blocks turned along the
// strip and scaled to the chamber, the turn's arrow with its angular dimension, the
// dimension's text in metres, and the notes of the kinds that carry one.

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Polyline.h"
#include "platform/testing/RunProgram.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "plinth/view/EntitySearch.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-trace/tests/PlanStripDrawing.h"

namespace {

using namespace wl::profile;
using std::numbers::pi;

// Stands for the profile view the objects belong to. These tests pass it as a plain value and do
// not open an object by it.
const AcDbHandle kProfile(0x2A5);

class PlanStripDrivers : public striptest::PlanStripDrawing {
protected:
    // The entities of model space of the class.
    template <class Entity>
    int Count() {
        // An entity counts when it can be opened and cast to the class asked for, so classes
        // derived from it count too. Erased entities fail to open, which lets a test see that an
        // erase has happened.
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk && Entity::cast(entity.object()) != nullptr)
                ++count;
        }
        return count;
    }

    // Searches the drawing itself and not the collection's own list, so a note left over or drawn
    // twice shows up in the length.
    static AcDbObjectIdArray CpNotes() {
        AcDbObjectIdArray notes;
        cmnAcadDB::getEntities(std::vector<CString>{L"KESTMASKTNOTE"},
                               std::vector<CString>{L"WL_PROF_PLAN_CP_NOTE"}, CString(), notes);
        return notes;
    }
};

TEST_F(PlanStripDrivers, ADimensionSpansTheStationsAndReadsTheRealDistance) {
    CProfPLineDimCollection dimensions(cache);
    // Stations 10 m and 22.5 m at 1:500 lie 20 and 45 units along the strip.
    auto dimension = std::make_shared<CProfPLineDim>(AcGePoint2d(20, 0), AcGePoint2d(45, 0),
                                                     kProfile, 0.002, 15.0);
    // The scale 0.002 makes one metre 0.002 * 1000 = 2 drawing units. The span of 45 - 20 = 25
    // units therefore reads as 12.5 m, written with a decimal comma and two places, while
    // measurement() stays in drawing units.
    ASSERT_TRUE(dimensions.CreateObject(dimension));
    auto drawn = Read<AcDbAlignedDimension>(dimension->getObjectId());
    ASSERT_EQ(drawn.openStatus(), Acad::eOk);
    EXPECT_NEAR(drawn->measurement(), 25.0, 1e-9);
    EXPECT_STREQ(drawn->dimensionText(), L"12,50");
    // Below the strip's axis when it runs to the right.
    EXPECT_NEAR(drawn->dimLinePoint().x, 32.5, 1e-9);
    // The dimension line passes through the middle of the span, (20 + 45) / 2 = 32.5, at a
    // distance that follows from the cell height: 15 / 2.2 is about 6.82 units, negative for
    // below.
    EXPECT_NEAR(drawn->dimLinePoint().y, -15.0 / 2.2, 1e-9);
    // UpdateObject has to write to this entity, so the read pointer is given up first.
    drawn.close();

    // Only the object in memory moves here; the drawing follows with the update. From 20 to 70 is
    // 50 units, or 25 m, so the text has to be worked out anew and not kept from the first
    // drawing.
    dimension->endPt = AcGePoint2d(70, 0);
    ASSERT_TRUE(dimensions.UpdateObject(dimension.get()));
    EXPECT_STREQ(Read<AcDbAlignedDimension>(dimension->getObjectId())->dimensionText(), L"25,00");
}

TEST_F(PlanStripDrivers, ChambersAreScaledToTheirSizeAndReadBack) {
    CProfPLineTermalUnitCollection units(cache);
    // At 2 units per metre the round chamber takes its diameter on both axes, 1.5 * 2 * 2 = 6. The
    // rectangular one takes its width across x, 2 * 2 = 4, and its length across y, 3 * 2 = 6.
    const struct {
        const wchar_t* block;
        double radius;
        AcGeScale3d scale;
    } cases[] = {
        {striptest::kRoundChamber, 1.5, AcGeScale3d(6, 6, 1)},
        {striptest::kRectChamber, 0.0, AcGeScale3d(4, 6, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.block));
        auto unit =
            std::make_shared<CProfPLineTermalUnit>(AcGePoint2d(10, 0), AcGeVector2d(1, 0), kProfile,
                                                   2.0, c.block, L"ТК-1", 3.0, 2.0, c.radius, 15.0);
        ASSERT_TRUE(units.CreateObject(unit));
        const AcGeScale3d scale = Read<AcDbBlockReference>(unit->getObjectId())->scaleFactors();
        EXPECT_NEAR(scale.sx, c.scale.sx, 1e-9);
        EXPECT_NEAR(scale.sy, c.scale.sy, 1e-9);
        EXPECT_NEAR(scale.sz, 1.0, 1e-9);

        // LoadObject hands back a new object through a raw pointer, and the caller owns it; the
        // unique_ptr takes it over at once so that a failed check below does not leak it.
        CProfPLineTermalUnit* read = nullptr;
        ASSERT_TRUE(units.LoadObject(unit->getObjectId(), read));
        const std::unique_ptr<CProfPLineTermalUnit> owned(read);
        EXPECT_EQ(read->blockName, c.block);
        // The size comes back from the block's scale divided by the profile's scale, not from the
        // constructor's arguments. The round chamber, built with a width of 2, reads back 6 / 2 =
        // 3; the rectangular one, built with radius 0, reads back 2 / 2 = 1.
        EXPECT_NEAR(read->width, c.scale.sx / 2.0, 1e-9);
        EXPECT_NEAR(read->length, c.scale.sy / 2.0, 1e-9);
        EXPECT_NEAR(read->radius, read->width / 2.0, 1e-9);
    }
}

TEST_F(PlanStripDrivers, ASupportsAngleAndAFallingDropKeepTheirTurnThroughAReadAndAStore) {
    CProfPLineSLSupCollection supports(cache);
    CProfPLineOverfallCollection drops(cache);
    // The direction (0, 2) is a quarter turn and deliberately not of unit length: the rotation
    // depends on where it points, not on how long it is.
    auto support = std::make_shared<CProfPLineSLSup>(AcGePoint2d(5, 0), AcGeVector2d(0, 2),
                                                     kProfile, L"ВЛ_ОПОРА", pi);
    auto falling = std::make_shared<CProfPLineOverfall>(AcGePoint2d(8, 0), AcGeVector2d(0, 2),
                                                        kProfile, false);
    auto rising =
        std::make_shared<CProfPLineOverfall>(AcGePoint2d(9, 0), AcGeVector2d(0, 2), kProfile, true);
    ASSERT_TRUE(supports.CreateObject(support));
    ASSERT_TRUE(drops.CreateObject(falling));
    ASSERT_TRUE(drops.CreateObject(rising));
    const auto rotation = [](const AcDbObjectId& id) {
        return Read<AcDbBlockReference>(id)->rotation();
    };
    // The support adds its own angle to the strip's direction, pi / 2 + pi = 1.5 pi. A falling
    // drop gets the same half turn from its false flag, while a rising one stays at pi / 2.
    EXPECT_NEAR(rotation(support->getObjectId()), 1.5 * pi, 1e-9);
    EXPECT_NEAR(rotation(falling->getObjectId()), 1.5 * pi, 1e-9);
    EXPECT_NEAR(rotation(rising->getObjectId()), 0.5 * pi, 1e-9);

    // Reading has to take the extra half turn out again, so that dirX is the strip's direction, y
    // = +1. Were it left in, dirX would point down and the next store would add the half turn
    // twice, ending at 0.5 pi.
    ASSERT_TRUE(supports.UpdateData(support->getObjectId()));
    ASSERT_TRUE(drops.UpdateData(falling->getObjectId()));
    EXPECT_NEAR(support->dirX.normal().y, 1.0, 1e-9);
    EXPECT_NEAR(falling->dirX.normal().y, 1.0, 1e-9);
    EXPECT_NEAR(rotation(support->getObjectId()), 1.5 * pi, 1e-9);
    EXPECT_NEAR(rotation(falling->getObjectId()), 1.5 * pi, 1e-9);
}

TEST_F(PlanStripDrivers, ATurnGetsItsArrowAndAnAngularDimensionOffRightAngles) {
    CProfPLineTurnCollection turns(cache);
    // Multiples of a right angle get no dimension, and 1e-7 off a right angle still counts as one,
    // so the comparison works with a tolerance. A negative angle is dimensioned like a positive
    // one.
    const struct {
        double angle;
        bool dimensioned;
    } cases[] = {{pi / 4, true}, {pi / 2, false},        {pi, false},
                 {0.0, false},   {pi / 2 + 1e-7, false}, {-pi / 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        auto turn = std::make_shared<CProfPLineTurn>(AcGePoint2d(100, 0), c.angle,
                                                     AcGeVector2d(1, 0), kProfile, 16.0);
        ASSERT_TRUE(turns.CreateObject(turn));
        auto arrow = Read<AcDbPolyline>(turn->getObjectId());
        ASSERT_EQ(arrow.openStatus(), Acad::eOk);
        // Three vertices: the turn's point, the base of the arrow head and its tip.
        ASSERT_EQ(arrow->numVerts(), 3u);
        AcGePoint2d head;
        AcGePoint2d tip;
        arrow->getPointAt(1, head);
        arrow->getPointAt(2, tip);
        // Three eighths of half the cell, then the head of one eighth.
        EXPECT_NEAR(head.x, 100 + 6 * std::cos(c.angle), 1e-9);
        EXPECT_NEAR(tip.y, 8 * std::sin(c.angle), 1e-9);
        double start = 0.0;
        double end = 0.0;
        // Widths belong to the segment that starts at the given vertex, so index 1 is the head:
        // about 0.6 wide at its base and zero at the tip.
        arrow->getWidthsAt(1, start, end);
        EXPECT_NEAR(start, 8.0 / 13.3332, 1e-12);
        EXPECT_EQ(end, 0.0);
        arrow.close();

        AcDbObjectId linked;
        // The link is looked up in the drawing and then compared with the list the object keeps in
        // memory; both must agree on whether there is a dimension.
        const bool hasLink = GetXDataLinkedId(turn->getObjectId(), L"DIM", linked) == Acad::eOk;
        EXPECT_EQ(hasLink, c.dimensioned);
        EXPECT_EQ(turn->getObjectIdArray().length(), c.dimensioned ? 1 : 0);
        if (!hasLink) continue;
        auto dimension = Read<AcDb3PointAngularDimension>(linked);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        // The dimension measures the size of the angle without its sign, so -pi / 4 also reads as
        // pi / 4. Its centre is the turn's own point.
        EXPECT_NEAR(dimension->measurement(), std::abs(c.angle), 1e-9);
        EXPECT_NEAR(dimension->centerPoint().distanceTo(AcGePoint3d(100, 0, 0)), 0.0, 1e-9);
    }
}

TEST_F(PlanStripDrivers, StoringABranchAgainLeavesOneAngularDimensionLinkedUnderItsKey) {
    CProfPLineConnectionCollection branches(cache);
    auto branch = std::make_shared<CProfPLineConnection>(AcGePoint2d(0, 0), pi / 4,
                                                         AcGeVector2d(1, 0), kProfile, 1, 16.0);
    ASSERT_TRUE(branches.CreateObject(branch));
    // Storing draws the angular dimension anew or changes the old one; either way a second one
    // must not stay behind, and the link and the object's list must name the one that remains.
    ASSERT_TRUE(branches.UpdateObject(branch.get()));
    EXPECT_EQ(Count<AcDb3PointAngularDimension>(), 1);
    AcDbObjectId linked;
    ASSERT_EQ(GetXDataLinkedId(branch->getObjectId(), L"DimAngMarkKey", linked), Acad::eOk);
    ASSERT_EQ(branch->getObjectIdArray().length(), 1);
    EXPECT_EQ(branch->getObjectIdArray()[0], linked);
    // A tick keeps the polyline's plain widths.
    double start = 1.0;
    // Both start at 1.0 so that a zero afterwards can only come from the polyline.
    double end = 1.0;
    Read<AcDbPolyline>(branch->getObjectId())->getWidthsAt(1, start, end);
    EXPECT_EQ(start, 0.0);

    // Read back, the object knows its dimension, which its erase takes along.
    CProfPLineConnection* read = nullptr;
    ASSERT_TRUE(branches.LoadObject(branch->getObjectId(), read));
    const std::unique_ptr<CProfPLineConnection> owned(read);
    // The tick is drawn at pi / 4 to the strip, yet dirX comes back as the strip's own direction:
    // the angle is taken out again on reading.
    EXPECT_NEAR(read->dirX.normal().x, 1.0, 1e-9);
    ASSERT_EQ(read->getObjectIdArray().length(), 1);
    // Erasing goes through the first object, not the copy just read. The linked dimension has to
    // go with the branch, or it would stay in the drawing with nothing pointing to it.
    ASSERT_TRUE(branches.EraseObject(branch.get()));
    EXPECT_EQ(Count<AcDb3PointAngularDimension>(), 0);
}

TEST_F(PlanStripDrivers, ANoteLeadsFromThePointAndItsShelfRunsAlongTheStrip) {
    CProfPLineCPCollection points(cache);
    // The second direction has length 3, so the shelf is checked for its direction alone and the
    // leader's 5 units must not grow with the vector.
    const AcGeVector2d directions[] = {AcGeVector2d(1, 0), AcGeVector2d(0, 3)};
    for (const AcGeVector2d& direction : directions) {
        SCOPED_TRACE(direction.y);
        auto point = std::make_shared<CProfPLineCP>(AcGePoint2d(40, 10), direction, kProfile,
                                                    L"ВЛ_ХТ", L"ХТ-7", 15.0);
        ASSERT_TRUE(points.CreateObject(point));
        const AcDbObjectIdArray notes = CpNotes();
        ASSERT_FALSE(notes.isEmpty());
        // Takes the last note found as the one just drawn, since the first pass leaves its note in
        // the drawing for the second.
        auto note = Read<KestMaskTNote>(notes[notes.length() - 1]);
        ASSERT_EQ(note.openStatus(), Acad::eOk);
        // contents() returns a string the caller has to free, which the wrapper does at the end of
        // the expression.
        EXPECT_NE(CString(cmnSP::CAcadStringAutoPtr(note->contents())).Find(L"ХТ-7"), -1);
        EXPECT_TRUE(note->GetFirstPoint().isEqualTo(AcGePoint2d(40, 10)));
        EXPECT_NEAR(note->GetFirstPoint().distanceTo(note->GetMidPoint()), 5.0, 1e-9);
        const AcGeVector2d shelf = note->GetLastPoint() - note->GetMidPoint();
        EXPECT_TRUE(shelf.isCodirectionalTo(direction));
    }
    // Stored again, the one note is updated.
    ASSERT_TRUE(points.UpdateObject(points.GetObjects().front().get()));
    // Two points were drawn, so two notes are right; a third would mean the update had added a
    // note in place of changing the one there.
    EXPECT_EQ(CpNotes().length(), 2);
}

TEST_F(PlanStripDrivers, ABlockThatCannotBeDressedIsErasedAgain) {
    // A layer name may contain neither an asterisk nor a vertical bar, so the layer cannot be
    // created and dressing fails after the block has gone in.
    const wltest::ScopedOption<CEntOptItem> badLayer(
        L"prof-plan-line", L"fixSup-opt",
        pointtest::FromText<CEntOptItem>(L"<ent-layer>слой*с|ошибкой</ent-layer>"));
    CProfPLineFixSupCollection supports(cache);
    auto support = std::make_shared<CProfPLineFixSup>(AcGePoint2d(5, 0), AcGeVector2d(1, 0),
                                                      kProfile, L"НО-1", 15.0);
    EXPECT_FALSE(supports.CreateObject(support));
    // The block was inserted and its options refused.
    EXPECT_NE(CommandLine().find(L"Не удалось создать слой"), std::wstring::npos);
    EXPECT_EQ(supports.GetCount(), 0u);
    EXPECT_EQ(EntitiesInModelSpace(), 0);
}

// A kind's options are dressed on as they stand when its object is drawn, once: an option
// changed between two objects gives the second its new layer and colour, the first keeps its.
TEST_F(PlanStripDrivers, EachObjectIsDressedWithItsKindsOptionsAsTheyStandWhenDrawn) {
    const auto dressing = [](const wchar_t* layer, int color) {
        const std::wstring text = std::wstring(L"<ent-layer>") + layer +
                                  L"</ent-layer><ent-color>" + std::to_wstring(color) +
                                  L"</ent-color>";
        return pointtest::FromText<CEntOptItem>(text.c_str());
    };
    CProfPLineCPCollection points(cache);
    CProfPLineCustomerCollection customers(cache);
    CProfPLineDimCollection dimensions(cache);
    const auto drawAll = [&](double station) {
        std::vector<AcDbObjectId> ids;
        // An ASSERT leaves just the lambda it stands in, so a failed object does not stop drawAll.
        // It adds no id instead, and the check for three ids further down catches it.
        const auto add = [&](auto& collection, const auto& object) {
            ASSERT_TRUE(collection.CreateObject(object));
            ids.push_back(object->getObjectId());
        };
        add(points, std::make_shared<CProfPLineCP>(AcGePoint2d(station, 0), AcGeVector2d(1, 0),
                                                   kProfile, L"ВЛ_ХТ", L"ХТ-1", 15.0));
        add(customers, std::make_shared<CProfPLineCustomer>(AcGePoint2d(station, 0),
                                                            AcGeVector2d(1, 0), kProfile));
        add(dimensions,
            std::make_shared<CProfPLineDim>(AcGePoint2d(station, 0), AcGePoint2d(station + 25, 0),
                                            kProfile, 0.002, 15.0));
        return ids;
    };
    // The three options live until this lambda returns, so the drawing has to happen inside it.
    // The colour also sets the station, 300 and 500, which keeps the two rounds apart on the
    // strip.
    const auto dressedAs = [&](const wchar_t* layer, int color) {
        const wltest::ScopedOption<CEntOptItem> point(L"prof-plan-line", L"charPoint-opt",
                                                      dressing(layer, color));
        const wltest::ScopedOption<CEntOptItem> customer(L"prof-plan-line", L"customer-opt",
                                                         dressing(layer, color));
        const wltest::ScopedOption<CEntOptItem> dimension(
            L"prof-plan-line", L"plan-line-lineDim-entity-opt", dressing(layer, color));
        return drawAll(color * 100.0);
    };
    const std::vector<AcDbObjectId> first = dressedAs(L"ВЛ_Р_ПЕРВЫЙ", 3);
    const std::vector<AcDbObjectId> second = dressedAs(L"ВЛ_Р_ВТОРОЙ", 5);
    // Both rounds are checked after the second has been drawn, so the first objects are also shown
    // to have kept their layer and colour. The collections are the same in both rounds; one that
    // held on to its first options would fail here.
    for (const auto& [ids, layer, color] :
         {std::tuple{first, L"ВЛ_Р_ПЕРВЫЙ", 3}, std::tuple{second, L"ВЛ_Р_ВТОРОЙ", 5}}) {
        ASSERT_EQ(ids.size(), 3u);
        for (const AcDbObjectId& id : ids) {
            const auto entity = Read<AcDbEntity>(id);
            ASSERT_EQ(entity.openStatus(), Acad::eOk);
            EXPECT_EQ(std::wstring(entity->layer().kwszPtr()), layer);
            EXPECT_EQ(entity->colorIndex(), color);
        }
    }
}

// A line or a dimension is dressed before model space takes it: options that cannot be
// applied leave nothing drawn, and say so once.
TEST_F(PlanStripDrivers, ALineOrADimensionThatCannotBeDressedIsNotDrawn) {
    const auto badLayer =
        pointtest::FromText<CEntOptItem>(L"<ent-layer>слой*с|ошибкой</ent-layer>");
    const auto messages = [&] {
        const std::wstring text = CommandLine();
        const std::wstring message = L"Не удалось создать слой";
        int count = 0;
        // Each search resumes behind the match just found, so that every message is counted once
        // and the loop comes to an end.
        for (auto at = text.find(message); at != std::wstring::npos;
             at = text.find(message, at + message.size()))
            ++count;
        return count;
    };
    const auto refused = [&](const wchar_t* option, auto& collection, const auto& object) {
        const wltest::ScopedOption<CEntOptItem> options(L"prof-plan-line", option, badLayer);
        // The command line keeps the text of earlier calls, so the count is taken before and
        // after, and the difference must be exactly one.
        const int before = messages();
        EXPECT_FALSE(collection.CreateObject(object));
        EXPECT_EQ(messages(), before + 1);
        EXPECT_EQ(collection.GetCount(), 0u);
        EXPECT_EQ(EntitiesInModelSpace(), 0);
    };
    CProfPLineTraceCollection traces(cache);
    // The option spoiled here has to be the one the object picks: a trace with laying 0 reads the
    // underground options.
    refused(L"trace-underground-opt", traces,
            std::make_shared<CProfPLineTrace>(AcGePoint2d(0, 0), AcGePoint2d(10, 0), kProfile, 0));
    CProfPLineDimCollection dimensions(cache);
    refused(L"plan-line-lineDim-entity-opt", dimensions,
            std::make_shared<CProfPLineDim>(AcGePoint2d(20, 0), AcGePoint2d(45, 0), kProfile, 0.002,
                                            15.0));
}

// Another reader finds the strip as drawn: the dimension's text and points, the chamber's
// scale and the turn's arrow with the link to its angular dimension.
TEST_F(PlanStripDrivers, EzdxfReadsTheStripsEntitiesBack) {
    CProfPLineDimCollection dimensions(cache);
    CProfPLineTermalUnitCollection units(cache);
    CProfPLineTurnCollection turns(cache);
    // The objects are handed over as temporaries, because the check works from the saved file and
    // has no further use for them.
    ASSERT_TRUE(dimensions.CreateObject(std::make_shared<CProfPLineDim>(
        AcGePoint2d(20, 0), AcGePoint2d(45, 0), kProfile, 0.002, 15.0)));
    ASSERT_TRUE(units.CreateObject(std::make_shared<CProfPLineTermalUnit>(
        AcGePoint2d(10, 0), AcGeVector2d(1, 0), kProfile, 2.0, striptest::kRoundChamber, L"ТК-1",
        3.0, 2.0, 1.5, 15.0)));
    ASSERT_TRUE(turns.CreateObject(std::make_shared<CProfPLineTurn>(
        AcGePoint2d(100, 0), pi / 4, AcGeVector2d(1, 0), kProfile, 16.0)));
    const std::filesystem::path saved = folder / "strip.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    // The script's directory comes from a macro that has to be defined as a string literal when
    // the test is built. The script gets the saved path as its one argument, and its error text is
    // shown if it fails.
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_TRACE_TESTS) + "/plan_strip.py",
         saved.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // Each line begins with the kind's stored code. The values follow from the arguments above:
    // 1.5 * 2 * 2 = 6 for the chamber's scale, and 100 + 8 * cos(pi / 4) = 105.657 for the arrow's
    // tip.
    EXPECT_EQ(read.output,
              "141 dimension '12,50' from 20.000 0.000 to 45.000 0.000 span 25.000\n"
              "129 block ВЛ_КАМЕРА_КРУГЛАЯ at 10.000 0.000 turn 0.000 scale 6.000 6.000 1.000\n"
              "134 polyline 100.000 0.000, 104.243 4.243, 105.657 5.657 links DIMENSION None\n");
}

}  // namespace
