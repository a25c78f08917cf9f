/*
 * Exercises the collection of profile frames on a drawing: storing a frame with its code and
 * horizon note, finding frames by point, distance, name, id and handle, erasing them, and reading
 * them again after a move. Where frames overlap, the one drawn first answers, so the order of
 * drawing matters to the expected results. Point lookups are repeated after LoadedInDrawing() and
 * DrawingLoaded(), because filing the frames must not change an answer. Two tests pass their data
 * to Python scripts, which give an independent result to compare with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/RunProgram.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"

namespace {

using proftest::ProfileDrawing;
using wl::profile::CProfObject;

// Looks in the entity's KEST_WL data for an integer item (type 1070) holding 7500 and takes the
// integer from the item after it. Without such a pair the result is 0, and with several the last
// one wins, as the loop runs on.
int CodeOf(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    resbuf* data = entity->xData(L"KEST_WL");
    int code = 0;
    // Stops before the last item, which has no successor to read the code from.
    for (resbuf* item = data; item != nullptr && item->rbnext != nullptr; item = item->rbnext)
        if (item->restype == 1070 && item->resval.rint == 7500) code = item->rbnext->resval.rint;
    // The caller owns the list that xData returns, so it is released here, after the last read
    // from it.
    acutRelRb(data);
    return code;
}

TEST_F(ProfileDrawing, ADrawnFrameCarriesItsCodeAndItsHorizonNote) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getObjectId(), frame->GetProfView()->getObjectId());
    EXPECT_EQ(CodeOf(frame->getObjectId()), 102);
    EXPECT_TRUE(utlXData::checkEntity(frame->getObjectId(), L"KEST_PROFILE"));
    AcDbObjectId noteLine;
    // The note is reached through the link stored with the frame's entity, and has to be the same
    // line that the view holds in memory.
    EXPECT_EQ(wl::profile::GetXDataLinkedId(frame->getObjectId(), L"NOTE_LINE", noteLine),
              Acad::eOk);
    EXPECT_FALSE(noteLine.isNull());
    EXPECT_EQ(noteLine, frame->GetProfView()->GetHorizonNoteId());
}

TEST_F(ProfileDrawing, AnErasedHorizonNoteIsDrawnAgainOnTheNextStore) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const AcDbObjectId first = frame->GetProfView()->GetHorizonNoteId();
    {
        // The inner scope closes the line before the frame is stored, so the store does not meet
        // an entity still open for write.
        AcDbObjectPointer<AcDbEntity> line(first, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    ASSERT_TRUE(Frames().UpdateObject(frame));
    AcDbObjectId again;
    EXPECT_EQ(wl::profile::GetXDataLinkedId(frame->getObjectId(), L"NOTE_LINE", again), Acad::eOk);
    // The store draws a new line and rewrites the link to it; the erased one is not brought back
    // under its old id.
    EXPECT_NE(again, first);
    EXPECT_FALSE(again.isErased());
}

TEST_F(ProfileDrawing, WithTheHorizonOffNoNoteIsDrawn) {
    CProfInfo info = profiletest::GroundProfile();
    // The switch has to be off before CreateObject runs, as the note is drawn when the frame is
    // stored. Afterwards neither the view nor the stored link may know a note.
    info.SetShowHorizon(false);
    auto frame = std::make_shared<CProfObject>();
    ASSERT_TRUE(frame->Set(info, wl::GetProfOpt()));
    frame->GetProfView()->SetDezudi(nullptr);
    ASSERT_TRUE(Frames().CreateObject(frame));
    EXPECT_TRUE(frame->GetProfView()->GetHorizonNoteId().isNull());
    AcDbObjectId noteLine;
    EXPECT_NE(wl::profile::GetXDataLinkedId(frame->getObjectId(), L"NOTE_LINE", noteLine),
              Acad::eOk);
}

// Three frames: A and B overlap over 300 units, C stands alone further on.
class ThreeFrames : public ProfileDrawing {
protected:
    // Drawn in the order a, b, c, which is the collection order the tests rely on. Two frames
    // share the name Б to give a lookup by name two candidates. A constructor cannot hold a gtest
    // ASSERT, so the tests using this fixture begin by checking c, the last one drawn.
    ThreeFrames() {
        a = Draw({1000.0, 2000.0}, L"Б");
        b = Draw({1300.0, 2000.0}, L"А");
        c = Draw({3000.0, 2000.0}, L"Б");
    }
    CProfObject* a = nullptr;
    CProfObject* b = nullptr;
    CProfObject* c = nullptr;
};

TEST_F(ThreeFrames, TheLookupsGiveTheFirstFrameInCollectionOrder) {
    ASSERT_NE(c, nullptr);
    struct Case {
        AcGePoint2d point;
        CProfObject* byPoint;
    };
    // The frames are 600 units wide, so A spans 1000 to 1600 and B 1300 to 1900. Thus 1400 lies in
    // both and A answers, 1700 lies in B alone, and (1000, 2000) is A's corner, which counts as
    // inside. The point (3100, 2500) is within C's width but above its top.
    const std::vector<Case> cases = {{{1400.0, 2100.0}, a},
                                     {{1700.0, 2100.0}, b},
                                     {{1000.0, 2000.0}, a},
                                     {{2500.0, 2100.0}, nullptr},
                                     {{3100.0, 2500.0}, nullptr}};
    // As the drawing's open files the frames for the kinds loaded after them, and after.
    for (const char* state : {"walked", "filed", "loaded"}) {
        // The states build on one another, so "loaded" is reached after "filed". The std::string
        // makes this a comparison of text; two const char pointers would compare addresses.
        if (state == std::string("filed")) Frames().LoadedInDrawing();
        if (state == std::string("loaded")) Frames().DrawingLoaded();
        for (const Case& test : cases)
            EXPECT_EQ(Frames().FindByPoint(test.point), test.byPoint)
                << state << " " << test.point.x << " " << test.point.y;
        // An object already on B keeps it where B overlaps A.
        EXPECT_EQ(Frames().FindByPoint({1400.0, 2100.0}, b), b) << state;
        // C does not contain the point, so the preferred frame is passed over and the first in
        // order answers.
        EXPECT_EQ(Frames().FindByPoint({1400.0, 2100.0}, c), a) << state;
    }
    EXPECT_EQ(Frames().FindByName(L"Б"), a);
    // Names are matched with regard to case.
    EXPECT_EQ(Frames().FindByName(L"б"), nullptr);
    EXPECT_EQ(Frames().FindById(b->getObjectId()), b);
    EXPECT_EQ(Frames().FindByHandle(c->getObjectId().handle()), c);
    std::vector<CString> names{L"старое"};
    // The list passed in is replaced, so старое is gone. The names come sorted, and the Б shared
    // by two frames appears once.
    EXPECT_TRUE(Frames().GetProfileNames(names));
    EXPECT_EQ(names, (std::vector<CString>{L"А", L"Б"}));
}

// A frame drawn while the frames are filed is not in the filing, and is found all the same.
TEST_F(ThreeFrames, AFrameDrawnWhileTheFramesAreFiledIsFound) {
    ASSERT_NE(c, nullptr);
    Frames().LoadedInDrawing();
    CProfObject* d = Draw({5000.0, 2000.0}, L"В");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Frames().FindByPoint({5100.0, 2100.0}), d);
    // The filed frames must still answer beside the new one.
    EXPECT_EQ(Frames().FindByPoint({1700.0, 2100.0}), b);
}

TEST_F(ThreeFrames, TheNearestFrameCountsOnlyDistancesBelowTheLimit) {
    ASSERT_NE(c, nullptr);
    // From (2500, 2100): B's right side 600 away, C's left side 500.
    EXPECT_EQ(Frames().FindNearest({2500.0, 2100.0}, 1000.0), c);
    // C's left side is exactly 500 away (3000 - 2500), and the limit is strict, so an equal
    // distance is refused.
    EXPECT_EQ(Frames().FindNearest({2500.0, 2100.0}, 500.0), nullptr);
    // B's right side at 1900 is 100 away and C's left side at 3000 is 1000 away.
    EXPECT_EQ(Frames().FindNearest({2000.0, 2100.0}, 1000.0), b);
    // Inside a frame the limit does not count.
    EXPECT_EQ(Frames().FindNearest({1400.0, 2100.0}, 0.0), a);
}

// Frames of a seeded table, turned and scaled each its own way, and points about them: the
// frame found for each is the one shapely finds from the frames' values.
TEST_F(ProfileDrawing, TheNearestFrameIsTheOneShapelyFinds) {
    // The fixed seed makes the table repeatable. Frames and points draw from this one generator in
    // turn, so an added draw shifts everything after it.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> across(0.0, 4000.0), up(0.0, 2000.0), turn(-0.7, 0.7);
    const double horScales[] = {0.001, 0.002, 0.005};
    const double vertScales[] = {0.01, 0.02};
    std::vector<CProfObject*> frames;
    std::vector<std::string> command = {
        "/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py",
        "nearest"};
    const auto number = [](double value) {
        // Seventeen significant digits bring a double back to exactly the same value. With fewer,
        // the script would get slightly different corners, and points on an outline could change
        // sides. The longest such text has 24 characters, so 32 are enough.
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        return std::string(text);
    };
    for (int i = 0; i < 6; ++i) {
        CProfInfo info = profiletest::GroundProfile();
        info.basePoint = AcGePoint2d(across(random), up(random));
        info.horScale = horScales[random() % 3];
        info.vertScale = vertScales[random() % 2];
        CProfObject* frame = DrawProfile(info);
        ASSERT_NE(frame, nullptr) << i;
        frames.push_back(frame);
        // Its block turned, and the axes it stores with it.
        const double angle = turn(random);
        {
            // The rotation is set on the block and the axes are set on the record below. Both must
            // state the same angle, as the frame is stored from one while its entity carries the
            // other.
            AcDbObjectPointer<AcDbBlockReference> block(frame->getObjectId(), AcDb::kForWrite);
            ASSERT_EQ(block.openStatus(), Acad::eOk);
            block->setRotation(angle);
        }
        CProfInfo& turned = frame->GetProfView()->GetProfInfo4M();
        turned.baseLineVec = AcGeVector2d(std::cos(angle), std::sin(angle));
        // The ordinate axis is the base line turned a quarter to the left: an angle of 0 gives (1,
        // 0) and (0, 1).
        turned.ordinateVec = AcGeVector2d(-std::sin(angle), std::cos(angle));
        ASSERT_TRUE(Frames().UpdateObject(frame));
        // The script gets the values read back from the view after the store, not the ones set
        // above, so both sides work from what the frame now holds.
        const CProfInfo& held = frame->GetProfView()->GetProfInfo();
        const AcGeVector2d along = held.GetBaseLineVec();
        command.insert(
            command.end(),
            {"frame", number(held.GetBasePoint().x), number(held.GetBasePoint().y),
             number(std::atan2(along.y, along.x) * 180.0 / std::numbers::pi),
             number(held.GetHorScale()), number(held.GetVertScale()), number(held.GetProfLength()),
             number(held.GetHorizon()), number(held.GetMaxMark())});
    }
    std::vector<AcGePoint2d> points;
    std::uniform_real_distribution<double> x(-500.0, 5000.0), y(-500.0, 2500.0);
    for (int i = 0; i < 300; ++i) points.emplace_back(x(random), y(random));
    // The corners, as the frames hold them: on the outline counts as in the frame.
    for (CProfObject* frame : frames) {
        AcGePoint2dArray corners;
        frame->GetProfView()->GetProfInfo().GetProfPolygon(corners);
        for (const AcGePoint2d& corner : corners) points.push_back(corner);
    }
    // Limits are dealt out by index, so point 5 gets 100.0. The lambda below has to use the same i
    // % 4, or it would ask a different question from the script's.
    const double limits[] = {0.0, 100.0, 400.0, 1e9};
    for (std::size_t i = 0; i < points.size(); ++i)
        command.insert(command.end(),
                       {"point", number(points[i].x), number(points[i].y), number(limits[i % 4])});
    // Writes one line per point with the frame's index in drawing order. A null result is not in
    // frames, so find() gives end() and the line becomes -1, the script's text for no frame.
    const auto ours = [&] {
        std::string found;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto at = std::find(frames.begin(), frames.end(),
                                      Frames().FindNearest(points[i], limits[i % 4]));
            found += std::to_string(at == frames.end() ? -1 : at - frames.begin()) + "\n";
        }
        return found;
    };
    const auto read = kest::testing::RunProgram(command);
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(ours(), read.output);
    // The frames filed as the drawing's open files them give the same answers.
    Frames().LoadedInDrawing();
    EXPECT_EQ(ours(), read.output);
    // The table reaches every frame and points near none.
    for (const char* answer : {"-1\n", "0\n", "1\n", "2\n", "3\n", "4\n", "5\n"})
        EXPECT_NE(read.output.find(answer), std::string::npos) << answer;
}

TEST_F(ThreeFrames, TheReactorListsTheFramesFromTheLastAndNamesThem) {
    ASSERT_NE(c, nullptr);
    AcDbObjectIdArray ids;
    // A null id is put in first to show that the call replaces the array: three ids come back, not
    // four.
    ids.append(AcDbObjectId::kNull);
    Frames().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], c->getObjectId());
    EXPECT_EQ(ids[2], a->getObjectId());
    // Adding a frame that is already held succeeds and leaves the count at 3.
    EXPECT_TRUE(Frames().AddData(b->getObjectId()));
    EXPECT_EQ(Frames().GetCount(), 3u);
    CString hint = L"прежний";
    EXPECT_TRUE(Frames().GetObjectHint(a->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Профиль"));
    EXPECT_FALSE(Frames().GetObjectHint(AcDbObjectId::kNull, hint));
    EXPECT_EQ(Frames().GetClassName(), CString(L"CProfObjectCollection"));
    EXPECT_FALSE(Frames().HasData(a->getObjectId()));
    // A frame's edit is its properties dialog, cancelled here as nothing answers it.
    EXPECT_TRUE(Frames().EditObject(a->getObjectId()));
    EXPECT_FALSE(Frames().EditObject(AcDbObjectId::kNull));
}

TEST_F(ThreeFrames, AnErasedFrameLeavesTheCollectionWithItsEntity) {
    ASSERT_NE(c, nullptr);
    // Both ids are copied before the erase, because b is not to be used once its frame has left
    // the collection.
    const AcDbObjectId id = b->getObjectId();
    const AcDbObjectId note = b->GetProfView()->GetHorizonNoteId();
    ASSERT_TRUE(Frames().EraseData(id));
    EXPECT_EQ(Frames().GetCount(), 2u);
    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(note.isErased());
    // The frame is no longer held, so a second erase of the same id is refused.
    EXPECT_FALSE(Frames().EraseData(id));
}

TEST_F(ProfileDrawing, AnEmptyCollectionFindsNothing) {
    EXPECT_EQ(Frames().FindByPoint({1000.0, 2000.0}), nullptr);
    EXPECT_EQ(Frames().FindNearest({1000.0, 2000.0}, 1e9), nullptr);
    EXPECT_EQ(Frames().FindByName(L""), nullptr);
    std::vector<CString> names;
    // With no frames this reports false, while GetObjectIds below reports nothing and leaves an
    // empty array.
    EXPECT_FALSE(Frames().GetProfileNames(names));
    AcDbObjectIdArray ids;
    Frames().GetObjectIds(ids);
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(ProfileDrawing, AFrameMovedByTheUserIsReadAgain) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    {
        AcDbObjectPointer<AcDbBlockReference> reference(frame->getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(reference->setPosition(AcGePoint3d(1100.0, 2050.0, 0.0)), Acad::eOk);
    }
    // UpdateData reads the entity into the object, the opposite direction to UpdateObject, which
    // stores the object in the drawing.
    ASSERT_TRUE(Frames().UpdateData(frame->getObjectId()));
    const AcGePoint2d base = frame->GetProfView()->GetProfInfo().GetBasePoint();
    EXPECT_NEAR(base.x, 1100.0, 1e-9);
    EXPECT_NEAR(base.y, 2050.0, 1e-9);
    // The lookup must use the new base: with a width of 600, as in the three-frame tests, the
    // right side is now at 1700, so 1650 falls inside.
    EXPECT_EQ(Frames().FindByPoint({1650.0, 2100.0}), frame);
}

}  // namespace

namespace {

TEST_F(ProfileDrawing, TheNavigatorShowsTheNameHorizonAndScales) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTreeFiller()->GetTypeName(), L"Профиль");
    EXPECT_EQ(frame->GetTreeFiller()->GetItemName(), L"Профиль 1");
    EXPECT_EQ(frame->GetPropFiller()->GetObjectId(), frame->getObjectId());
    CMFCPropertyGridCtrl grid;
    frame->GetPropFiller()->FillProperties(&grid);
    // The counts are asserted before the rows are fetched by index.
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    const CMFCPropertyGridProperty* general = grid.GetProperty(0);
    EXPECT_STREQ(general->GetName(), L"Общие");
    ASSERT_EQ(general->GetSubItemsCount(), 2);
    EXPECT_EQ(CString(general->GetSubItem(1)->GetValue().bstrVal), L"100,00");
    EXPECT_FALSE(general->GetSubItem(1)->IsAllowEdit());
    const CMFCPropertyGridProperty* scales = grid.GetProperty(1);
    EXPECT_STREQ(scales->GetName(), L"Масштабы");
    // The scale is shown as a ratio, so a stored 0.002 reads as 1:500.
    EXPECT_EQ(CString(scales->GetSubItem(0)->GetValue().bstrVal), L"1:500");
    EXPECT_EQ(CString(scales->GetSubItem(1)->GetValue().bstrVal), L"1:50");
}

}  // namespace

namespace {

// Another reader, ezdxf, finds the frame's code under the product's mark and its parameters
// under "KEST_PROFILE".
TEST_F(ProfileDrawing, EzdxfReadsTheFrameItsCodeAndItsParameters) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path saved = folder / "frame.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const std::filesystem::path oracle =
        (std::filesystem::path(KEST_TEST_DATA) / "../../../../profile/tests/profile_oracle.py")
            .lexically_normal();
    // The handle is passed because it is saved with the entity, while an object id holds for the
    // running session.
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", oracle.string(), "frame", saved.string(),
         platform::WideToUtf8(platform::db::HandleText(frame->getObjectId().handle())), "KEST_WL"});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // output begins with the code line.
    EXPECT_EQ(read.output.rfind("code 102\n", 0), 0u) << read.output;
    EXPECT_NE(read.output.find("attrib НАЗВАНИЕ 1 Профиль 1"), std::string::npos) << read.output;
}

}  // namespace
