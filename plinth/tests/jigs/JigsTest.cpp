/*
 * Plays cursor moves and picks to each jig and checks what it returns, what it leaves in the
 * drawing and which prompts it showed. In an answer, ~x,y moves the cursor, x,y picks, an empty
 * string is Enter, and ^C or a queue that has run dry cancels. Loops over cases reset the shared
 * Interaction first, so that neither answers nor prompts pass from one case to the next. The tests
 * also fix who owns a result: a reference or polyline that is not in the database belongs to the
 * caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/jigs/BlockJig.h"
#include "plinth/jigs/BlockRefJig.h"
#include "plinth/jigs/PolylineBulgedJig.h"
#include "plinth/jigs/PolylineJig.h"
#include "plinth/jigs/RectJig.h"
#include "plinth/tests/BlockTestDrawing.h"

namespace {

using Answers = std::vector<std::wstring>;

// The prompt a block jig shows by itself.
constexpr const wchar_t* kInsertion = L"\nУкажите точку вставки на рисунке: ";

class JigsTest : public BlockSession {
protected:
    // Must run before the jig starts, because doIt does not return until its input has ended.
    static void Answer(const Answers& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }
    static std::vector<std::wstring> Prompts() {
        return platform::Interaction::instance().ShownPrompts();
    }
    // Model space's entities of a kind; erased ones only when asked.
    template <class Entity>
    std::vector<AcDbObjectId> InModelSpace(bool erased = false) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
        std::vector<AcDbObjectId> found;
        for (const AcDbObjectId& id : space->entityIds()) {
            // Selects by equality, so a call returns either the live or the erased entities, not
            // both together.
            if (id.isErased() != erased) continue;
            // The last argument allows erased entities to be opened; without it the search for
            // them would find nothing.
            const AcDbEntityPointer entity(id, AcDb::kForRead, true);
            if (entity.openStatus() == Acad::eOk && Entity::cast(entity.object()) != nullptr)
                found.push_back(id);
        }
        return found;
    }
    // A UCS turned a quarter to the left about Z with its origin at (10, 0, 0).
    static void TurnUcs() {
        AcGeMatrix3d ucs;
        // UCS (x, y) lies at world (10 - y, x), so (3, 4) is (6, 3).
        ucs.setCoordSystem(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                           AcGeVector3d::kZAxis);
        // A failed ASSERT leaves just this helper; the test that called it runs on.
        ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    }
};

struct BlockCase {
    const char* name;
    Answers answers;
    std::optional<AcGePoint3d> placed;  // none: the jig gives nothing back
};

TEST_F(JigsTest, TheBlockJigPlacesANewReferenceAtThePickedPoint) {
    // A pick where the cursor already stands brings no new position but must still end the jig. A
    // pick at the origin must count as a point and not as missing input. Enter gives nothing, even
    // after the cursor has moved.
    const BlockCase cases[] = {
        {"moves then a pick", {L"~1,1", L"~2,2", L"3,4"}, AcGePoint3d(3, 4, 0)},
        {"a pick where the cursor was", {L"~3,4", L"3,4"}, AcGePoint3d(3, 4, 0)},
        {"a pick at the origin", {L"0,0"}, AcGePoint3d(0, 0, 0)},
        {"a 3D pick", {L"1,2,3"}, AcGePoint3d(1, 2, 3)},
        {"Enter", {L"~5,5", L""}, std::nullopt},
        {"cancel", {L"~5,5", L"^C"}, std::nullopt},
        {"no input", {}, std::nullopt},
    };
    for (const BlockCase& item : cases) {
        SCOPED_TRACE(item.name);
        platform::Interaction::instance().Reset();
        Answer(item.answers);
        CBlockJig jig(well, 2.0);
        // Has no effect here: the loop at the end expects the built-in prompt each time. The
        // reference jig, tested further down, does show the caller's text.
        jig.setDispPrompt(L"\nCaller's prompt: ");
        AcGePoint3d point(-1, -1, -1);
        // The caller owns this reference, which is in no database, as the check below confirms.
        std::unique_ptr<AcDbBlockReference> reference(jig.doIt(point));
        ASSERT_EQ(reference != nullptr, item.placed.has_value());
        // Position and prompts are examined for placed blocks only.
        if (!reference) continue;
        EXPECT_EQ(reference->position(), *item.placed);
        EXPECT_EQ(point, *item.placed);
        EXPECT_EQ(reference->scaleFactors().sx, 2.0);
        EXPECT_EQ(reference->blockTableRecord(), well);
        EXPECT_EQ(reference->database(), nullptr);
        for (const std::wstring& prompt : Prompts()) EXPECT_EQ(prompt, kInsertion);
    }
}

TEST_F(JigsTest, AnInvalidBlockGivesNothingAndAsksNothing) {
    // An answer is ready, so the empty prompt list proves that the jig gave up before asking.
    Answer({L"1,1"});
    CBlockJig jig(AcDbObjectId::kNull, 1.0);
    AcGePoint3d point;
    EXPECT_EQ(jig.doIt(point), nullptr);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(JigsTest, ABlockAppendedUnderATurnedUcsLandsAtThePickedPointInTheWorld) {
    TurnUcs();
    Answer({L"~1,1", L"3,4"});
    CBlockJig jig(well, 1.0);
    AcDbObjectId id;
    // This form of doIt puts the reference into the drawing and hands back its id, so nothing is
    // deleted here and the result is read through the id.
    ASSERT_NE(jig.doIt(id), nullptr);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    // (3, 4) of the UCS: 10 − 4 along the world X, 3 along the world Y.
    EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(6, 3, 0)));
    // The block takes on the quarter turn of the UCS.
    EXPECT_NEAR(reference->rotation(), std::numbers::pi / 2, 1e-12);
}

TEST_F(JigsTest, TheGuidedBlockFollowsOnlyWithinOneUnitOfThePolyline) {
    // The guide runs along the X axis, so the cursor's y is its distance from it.
    auto* guide = new AcDbPolyline;
    guide->addVertexAt(0, AcGePoint2d(0, 0));
    guide->addVertexAt(1, AcGePoint2d(10, 0));
    const AcDbObjectId guideId = addEntity(guide);
    struct Case {
        Answers answers;
        AcGePoint3d placed;
    } cases[] = {
        // Half a unit off: the block sits at the cursor, not on the polyline.
        {{L"~2,0.5", L"5,0.5"}, AcGePoint3d(5, 0.5, 0)},
        // One and a half off: it stays where it was.
        {{L"~5,0.5", L"~5,1.5", L"7,1.5"}, AcGePoint3d(5, 0.5, 0)},
        {{L"~5,1"}, AcGePoint3d(5, 1, 0)},
    };
    // Completes the third case: a cursor exactly one unit away still counts as near, so the block
    // goes to (5, 1).
    cases[2].answers.push_back(L"5,1");
    for (const Case& item : cases) {
        platform::Interaction::instance().Reset();
        Answer(item.answers);
        AcDbObjectId block = well;
        // A pick too far away still ends the jig. In the second case (7, 1.5) finishes it, with
        // the block left at (5, 0.5), the last place within reach.
        CBlockByLineJig jig(block, guideId, 1.0);
        AcGePoint3d point;
        std::unique_ptr<AcDbBlockReference> reference(jig.doIt(point));
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->position(), item.placed);
    }
}

TEST_F(JigsTest, TheReferenceJigMovesTheReferenceWithItsAttributesAndKeepsTheCallersPrompt) {
    AcDbObjectId id;
    ASSERT_TRUE(cmnAcadDB::createBlockRef(L"", L"KW", AcGePoint3d(1, 1, 0), id));
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
    // Kept from before the jig, to be compared with the moved attributes afterwards.
    std::vector<AcGePoint3d> before;
    for (const AcDbObjectId& attribute : reference->attributeIds()) {
        AcDbObjectPointer<AcDbAttribute> text(attribute, AcDb::kForRead);
        before.push_back(text->position());
    }
    ASSERT_EQ(before.size(), 2u);
    Answer({L"~4,4", L"6,5"});
    CBlockRefJig jig(reference.object());
    jig.setDispPrompt(L"\nУкажите точку вставки:");
    AcGePoint3d untouched(7, 7, 7);
    // The jig works on the caller's own reference and returns the same pointer, so there is no new
    // object to delete. The point passed in is not written.
    EXPECT_EQ(jig.doIt(untouched), reference.object());
    EXPECT_EQ(untouched, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(reference->position(), AcGePoint3d(6, 5, 0));
    // Closed here so that the reference can be opened again for reading.
    reference.close();
    AcDbObjectPointer<AcDbBlockReference> moved(id, AcDb::kForRead);
    for (size_t i = 0; i < before.size(); ++i) {
        AcDbObjectPointer<AcDbAttribute> text(moved->attributeIds()[i], AcDb::kForRead);
        // From (1, 1) to (6, 5) is a shift of (5, 4), which each attribute must follow.
        EXPECT_TRUE(text->position().isEqualTo(before[i] + AcGeVector3d(5, 4, 0)));
    }
    for (const std::wstring& prompt : Prompts()) EXPECT_EQ(prompt, L"\nУкажите точку вставки:");
}

TEST_F(JigsTest, TheReferenceJigGivesNothingOnCancel) {
    // Not in a database, so it stays with this unique_ptr even though the jig gives back null.
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(1, 1, 0), well);
    Answer({L"~4,4", L"^C"});
    CBlockRefJig jig(reference.get());
    AcGePoint3d point;
    EXPECT_EQ(jig.doIt(point), nullptr);
    // No prompt was set, so the built-in one appears.
    EXPECT_EQ(Prompts().front(), kInsertion);
    // A null reference is allowed and also gives null.
    CBlockRefJig none(nullptr);
    EXPECT_EQ(none.doIt(point), nullptr);
}

struct PolylineCase {
    const char* name;
    Answers answers;
    // False tells of a cancel, not of missing points: the points picked so far can still be
    // fetched.
    bool result;
    std::vector<AcGePoint2d> points;
};

TEST_F(JigsTest, ThePolylineJigCollectsPointsWithUndoAndEnter) {
    // Enter ends the jig once there are two points; with one point it is passed over and the next
    // pick counts. Undo does not remove the start point, so (0, 0) survives it. In the fifth case
    // (5, 0) is taken back and (3, 3) takes its place.
    const PolylineCase cases[] = {
        {"three points", {L"0,0", L"5,0", L"5,5", L""}, true, {{0, 0}, {5, 0}, {5, 5}}},
        {"moves between picks", {L"~1,1", L"0,0", L"~2,2", L"5,0", L""}, true, {{0, 0}, {5, 0}}},
        {"Enter before the second point", {L"0,0", L"", L"5,0", L""}, true, {{0, 0}, {5, 0}}},
        {"undo of the start point", {L"0,0", L"О", L"5,0", L""}, true, {{0, 0}, {5, 0}}},
        {"undo of the last point", {L"0,0", L"5,0", L"_u", L"3,3", L""}, true, {{0, 0}, {3, 3}}},
        {"cancel keeps the points", {L"0,0", L"5,0", L"^C"}, false, {{0, 0}, {5, 0}}},
        {"no input", {}, false, {}},
    };
    for (const PolylineCase& item : cases) {
        SCOPED_TRACE(item.name);
        platform::Interaction::instance().Reset();
        Answer(item.answers);
        CPolylineJig jig;
        EXPECT_EQ(jig.doIt(), item.result);
        AcArray<AcGePoint2d> points;
        jig.getPoints(points);
        // Fatal, so that the loop below does not read past the expected points.
        ASSERT_EQ(points.length(), static_cast<int>(item.points.size()));
        for (int i = 0; i < points.length(); ++i) EXPECT_EQ(points[i], item.points[i]);
        // The temporary lines are gone again.
        EXPECT_TRUE(InModelSpace<AcDbLine>().empty());
        const auto prompts = Prompts();
        // front() needs at least one prompt.
        if (!prompts.empty()) {
            EXPECT_EQ(prompts.front(), languagePack::StartPointText.str());
        }
    }
}

TEST_F(JigsTest, APolylineJigWithAStartPointAsksForTheNextPointAtOnce) {
    Answer({L"4,0", L"4,4", L""});
    // The given start is the first vertex, so two picks make the three vertices counted below.
    CPolylineJig jig(AcGePoint2d(0, 0));
    AcDbObjectId id;
    ASSERT_TRUE(jig.doIt(id));
    EXPECT_EQ(Prompts().front(), languagePack::NextPointText.str());
    // A temporary line for each pick, both erased.
    EXPECT_EQ(InModelSpace<AcDbLine>(true).size(), 2u);
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    ASSERT_EQ(polyline->numVerts(), 3u);
    AcGePoint2d last;
    polyline->getPointAt(2, last);
    EXPECT_EQ(last, AcGePoint2d(4, 4));
}

TEST_F(JigsTest, ThePolylineJigsPointsComeBackInTheUcs) {
    TurnUcs();
    Answer({L"1,1", L"2,3", L""});
    CPolylineJig jig;
    AcDbObjectId id;
    ASSERT_TRUE(jig.doIt(id));
    AcArray<AcGePoint2d> points;
    jig.getPoints(points);
    ASSERT_EQ(points.length(), 2);
    // getPoints answers in the UCS, as typed, while the polyline in the drawing is in world
    // coordinates: (2, 3) is (10 - 3, 2), or (7, 2).
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(2, 3)));
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    AcGePoint2d world;
    polyline->getPointAt(1, world);
    EXPECT_TRUE(world.isEqualTo(AcGePoint2d(7, 2)));
}

TEST_F(JigsTest, TheThreeDPolylineJigNeedsOneSegment) {
    // Here Enter after the start point ends the jig with false, where the 2D jig asks again. The
    // points stay empty because this loop checks just the result and the temporary lines.
    const PolylineCase cases[] = {
        {"two segments", {L"0,0,0", L"1,1,1", L"2,0,3", L""}, true, {}},
        {"only the start point", {L"0,0,0", L""}, false, {}},
        {"no input", {}, false, {}},
    };
    for (const PolylineCase& item : cases) {
        SCOPED_TRACE(item.name);
        platform::Interaction::instance().Reset();
        Answer(item.answers);
        C3dPolylineJig jig;
        EXPECT_EQ(jig.doIt(), item.result);
        EXPECT_TRUE(InModelSpace<AcDbLine>().empty());
    }
    AcArray<AcGePoint3d> points;
    platform::Interaction::instance().Reset();
    // Turned after the loop, so the cases above run in world coordinates.
    TurnUcs();
    Answer({L"0,0,0", L"1,2,3", L""});
    C3dPolylineJig jig;
    ASSERT_TRUE(jig.doIt());
    jig.getPoints(points);
    ASSERT_EQ(points.length(), 2);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(1, 2, 3)));
    // Three prompts for two points: the last one was answered with Enter.
    EXPECT_EQ(Prompts(), (std::vector<std::wstring>{L"\nУкажите начальную точку линии",
                                                    L"\nУкажите конечную точку сегмента",
                                                    L"\nУкажите конечную точку сегмента"}));
}

struct BulgedCase {
    const char* name;
    Answers answers;
    std::vector<AcGePoint2d> vertices;  // empty: false and no polyline
    // One per vertex. Each belongs to the segment that starts there, so the last one bends nothing
    // in an open polyline.
    std::vector<double> bulges;
};

TEST_F(JigsTest, TheBulgedJigDrawsLinesAndTangentArcs) {
    // A bulge is the tangent of a quarter of the arc's angle: 90 / 4 = 22.5 degrees, about 0.414.
    const double quarter = std::tan(std::numbers::pi / 8);  // a quarter circle
    // The arc leaves (10, 0) in the direction of the line before it, along X, and ends at (20,
    // 10); that is a quarter circle of radius 10 about (10, 10). The last vertex is expected to
    // carry the same bulge. A target straight ahead has no such arc, so its bulge stays 0.
    const BulgedCase cases[] = {
        {"lines", {L"0,0", L"10,0", L"10,10", L""}, {{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}},
        {"an arc after a line",
         {L"0,0", L"10,0", L"Д", L"~15,3", L"20,10", L""},
         {{0, 0}, {10, 0}, {20, 10}},
         {0, quarter, quarter}},
        {"straight ahead leaves the arc as it was",
         {L"0,0", L"10,0", L"Д", L"20,0", L""},
         {{0, 0}, {10, 0}, {20, 0}},
         {0, 0, 0}},
        {"undo with only the start point", {L"1,1", L"О", L"5,5", L""}, {{1, 1}, {5, 5}}, {0, 0}},
        {"undo of the last vertex", {L"0,0", L"5,0", L"О", L"0,5", L""}, {{0, 0}, {0, 5}}, {0, 0}},
        {"Enter with one vertex", {L"0,0", L""}, {}, {}},
        {"cancel", {L"0,0", L"5,5", L"^C"}, {}, {}},
    };
    for (const BulgedCase& item : cases) {
        SCOPED_TRACE(item.name);
        platform::Interaction::instance().Reset();
        Answer(item.answers);
        CPolylineBulgedJig jig;
        // A marker that is never read through. doIt must overwrite it even when it gives nothing,
        // because the unique_ptr below takes over whatever is left in it.
        AcDbPolyline* drawn = reinterpret_cast<AcDbPolyline*>(1);
        // Success and a polyline go together, so an empty vertex list also means false.
        EXPECT_EQ(jig.doIt(drawn, 3), !item.vertices.empty());
        std::unique_ptr<AcDbPolyline> polyline(drawn);
        if (item.vertices.empty()) {
            EXPECT_EQ(polyline, nullptr);
            continue;
        }
        ASSERT_NE(polyline, nullptr);
        ASSERT_EQ(polyline->numVerts(), item.vertices.size());
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d vertex;
            double bulge = 0;
            polyline->getPointAt(i, vertex);
            polyline->getBulgeAt(i, bulge);
            EXPECT_TRUE(vertex.isEqualTo(item.vertices[i])) << i;
            // With a tolerance, as the bulge comes out of trigonometry.
            EXPECT_NEAR(bulge, item.bulges[i], 1e-9) << i;
        }
    }
}

TEST_F(JigsTest, TheBulgedJigsPromptsFollowTheMode) {
    // In arc mode the line keyword switches back.
    Answer({L"0,0", L"Д", L"5,5", L"Л", L""});
    CPolylineBulgedJig jig;
    AcDbPolyline* drawn = nullptr;
    ASSERT_TRUE(jig.doIt(drawn, 0));
    // The polyline belongs to the caller here too.
    delete drawn;
    // One prompt for each of the five answers. A pick in arc mode does not leave that mode, so the
    // fourth prompt still offers the line keyword, and the fifth follows the switch back.
    EXPECT_EQ(Prompts(), (std::vector<std::wstring>{L"\nНачальная точка: ",
                                                    L"\nСледующая точка или [Дуга/Отменить]: ",
                                                    L"\nСледующая точка или [Линейный/Отменить]: ",
                                                    L"\nСледующая точка или [Линейный/Отменить]: ",
                                                    L"\nСледующая точка или [Дуга/Отменить]: "}));
}

}  // namespace

// Stands outside the unnamed namespace, whose names can still be used in the same source file.
TEST_F(JigsTest, TheRectangleJigGivesTheCornersPickedUntilACancel) {
    const struct {
        const char* name;
        Answers answers;
        std::vector<AcGePoint3d> corners;
    } cases[] = {
        {"both corners", {L"10,20", L"4,2"}, {{10, 20, 0}, {4, 2, 0}}},
        {"second cancelled", {L"10,20", L"^C"}, {{10, 20, 0}}},
        {"first cancelled", {L"^C"}, {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        platform::Interaction::instance().Reset();
        Answer(item.answers);
        AcGePoint3dArray corners;
        // This earlier entry must be gone afterwards: after a cancel at the first corner the array
        // is empty.
        corners.append(AcGePoint3d(1, 1, 1));
        // Returns no status here; the number of corners tells how far the user came, from 0 to 2.
        // They stay in the order picked and are not sorted, so (10, 20) comes before (4, 2).
        AsdkRectangleJig::doRectangle(L"\nПервый угол:", L"\nВторой угол:", corners);
        ASSERT_EQ(corners.length(), static_cast<int>(item.corners.size()));
        for (int i = 0; i < corners.length(); ++i) EXPECT_EQ(corners[i], item.corners[i]);
        const auto prompts = Prompts();
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.front(), L"\nПервый угол:");
        // The second prompt is checked where both corners were given.
        if (item.corners.size() == 2) {
            ASSERT_EQ(prompts.size(), 2u);
            EXPECT_EQ(prompts[1], L"\nВторой угол:");
        }
    }
}
