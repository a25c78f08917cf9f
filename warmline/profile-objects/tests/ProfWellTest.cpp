// Wells on a profile: the outline from the ground at the station, its default depth, what is
// read back from it, the floor set below the pipes and connections that pass it, the wells
// kept in step with the model, and what the kind's map, description and rows hold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/LayingRules.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CameraInfo;
using wl::CameraType::Form;
using wl::profile::CProfCamera;

// A chamber ("Камера") at the station: round of the radius, or rectangular of width and length.
CameraInfo Record(double station, double depth, Form form = wl::CameraType::kRound,
                  double radius = 1000.0, double width = 0.0, double length = 0.0,
                  const wchar_t* name = L"К-1") {
    // The mark in the position stays 0 because placing replaces it with the ground's mark at the
    // station, 110 at station 100. Radius, width and length are in millimetres, so the default
    // radius of 1000 spans 2 m on the profile, while station and depth are in metres.
    CameraInfo info;
    info.SetName(name);
    info.SetType(wl::CameraType::kCavity);
    info.SetState(wl::CameraType::kProjected);
    info.SetForma(form);
    info.SetRadius(radius);
    info.SetWidth(width);
    info.SetLength(length);
    info.SetDepth(depth);
    info.SetProfPos(CPoint2d(station, 0.0));
    return info;
}

// Draws one frame and gives the host the floor allowances for chambers, so that a test has only to
// add pipes and wells. The draft's collection holds the wells, and the tests reach them through
// plain pointers.
class WellsOnProfile : public tracetest::TraceDrawing {
protected:
    // A fatal assertion cannot stand in a constructor, so a frame that failed to draw shows up as
    // null here and the tests that use it check for that first.
    WellsOnProfile() : frame(Draw()) {
        // The round chamber has two entries, and the floors expected below use the first one's
        // 0.3. Were 0.4 taken instead, the plain case of 3.3 would come out as 3.4.
        rules.pipes[L"Камера"] = {{0.0, 0.3}, {150.0, 0.4}};
        rules.rectPipes[L"Камера"] = {{0.0, 0.35}};
        // The host gets a pointer to the fixture's own rules; the floor cases swap it for null to
        // compute without them.
        host.layingRules = &rules;
    }

    wl::profile::CProfCameraCollection& Wells() { return draft->GetProfCameraCollection(); }

    // Gives back a plain pointer that is good only while the collection holds the well, since the
    // local reference ends here. Once an erase or an update drops the well the pointer must not be
    // used, so tests that go that far keep object ids instead.
    CProfCamera* Place(const CameraInfo& info, wl::profile::CProfObject* on = nullptr) {
        auto well = std::make_shared<CProfCamera>(info);
        // The frame has to be set before CreateObject, which takes the ground's mark and the
        // scales from it to draw the outline.
        well->SetProfile(on != nullptr ? on : frame);
        if (!Wells().CreateObject(well)) return nullptr;
        return well.get();
    }

    // A connection held by the collection at the profile position, not drawn.
    void HeldConnection(wl::profile::CProfObject* on, double station, double mark) {
        wl::ConnectInfo info;
        info.SetProfPos(CPoint2d(station, mark));
        auto& connections = draft->GetProfConnectCollection();
        // A failed assertion leaves this helper only, not the test that called it; the caller
        // would then go on without its connection.
        ASSERT_TRUE(connections.AddCopy(wl::profile::CProfConnect(info)));
        // The temporary had no frame, so the frame is set on the stored copy, which is the last in
        // the list.
        connections.GetObjects().back()->SetProfile(on);
    }

    double H(double metres) { return Info(frame).GetHorDistancePnt(metres); }
    double V(double metres) { return Info(frame).GetVertDistancePnt(metres); }

    // The expected corners are given as station and mark in metres and turned into drawing points
    // by the fixture's frame, so this serves only wells placed there. They are compared in the
    // outline's own order: top left, bottom left, bottom right, top right.
    void ExpectCorners(const CProfCamera& well, const std::vector<CPoint2d>& expected) {
        const std::vector<AcGePoint2d> corners = Vertices(well.getObjectId());
        ASSERT_EQ(corners.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const AcGePoint2d point = Info(frame).GetProfilePoint(expected[i].x, expected[i].y);
            EXPECT_NEAR(corners[i].x, point.x, 1e-9) << i;
            EXPECT_NEAR(corners[i].y, point.y, 1e-9) << i;
        }
    }

    wl::CLayingRules rules;
    // Options hold no defaults until the schema is built; the name on the ordinate is the
    // default.
    wltest::ScopedOption<bool> ordinateText{L"prof-camera-opt", L"ordinate-text", true};
    // Members are initialised in the order they are declared, so the option above is already in
    // force when the constructor draws this frame.
    wl::profile::CProfObject* frame;
};

// The design line lies at 110 at station 100.
TEST_F(WellsOnProfile, AWellOfNoDepthHangsItsDiameterWide1Point86DeepFromTheGround) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(80.0, 107.0), CPoint2d(120.0, 107.0));
    // A depth of 0 stands for none given: placing writes 1.86 into the record, and the floor comes
    // to 110 - 1.86 = 108.14.
    CProfCamera* well = Place(Record(100.0, 0.0));
    ASSERT_NE(well, nullptr);
    EXPECT_NEAR(well->GetInfo().GetDepth(), 1.86, 1e-12);
    EXPECT_NEAR(well->GetInfo().GetProfPos().y, 110.0, 1e-9);
    // A round well spans twice its radius, not its length of 0.
    ExpectCorners(*well, {{99.0, 110.0}, {99.0, 108.14}, {101.0, 108.14}, {101.0, 110.0}});
    AcDbObjectPointer<AcDbPolyline> outline(well->getObjectId(), AcDb::kForRead);
    ASSERT_EQ(outline.openStatus(), Acad::eOk);
    // The line goes down the left wall, along the floor and up the right wall, leaving the top
    // open at the ground.
    EXPECT_FALSE(outline->isClosed());
    // The floor's note, the depths either side and the ordinate are linked.
    EXPECT_FALSE(well->GetNoteLineId().isNull());
    EXPECT_FALSE(well->GetOrdinateId().isNull());
    EXPECT_FALSE(well->GetRightDepthId().isNull());
}

TEST_F(WellsOnProfile, AReshapedOutlineReadsBackItsDepthSizeAndLinks) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(80.0, 107.0), CPoint2d(120.0, 107.0));
    // The sizes are widths of the outline in metres. Placed, the round well is twice 1000 mm wide
    // and the rectangular one takes its length of 3000 mm, not its width. The size read back is 1
    // m more, half a metre from each side.
    const struct {
        const char* what;
        CameraInfo record;
        double drawnSize;
        double readSize;
    } cases[] = {
        {"round", Record(100.0, 2.5), 2.0, 3.0},
        {"rectangular", Record(150.0, 2.5, wl::CameraType::kRect, 0.0, 2000.0, 3000.0), 3.0, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CProfCamera* well = Place(c.record);
        ASSERT_NE(well, nullptr);
        const double x = c.record.GetProfPos().x;
        const double top = well->GetInfo().GetProfPos().y;
        {
            // Half a metre deeper and half a metre wider on each side.
            AcDbObjectPointer<AcDbPolyline> outline(well->getObjectId(), AcDb::kForWrite);
            // The inner block ends the write access before LoadObject comes to the same outline,
            // since an object open for writing cannot be opened for reading.
            ASSERT_EQ(outline.openStatus(), Acad::eOk);
            const double half = c.readSize / 2.0;
            // The corners keep the outline's vertex order, on which reading depends. For the round
            // well at 100 they give walls at 98.5 and 101.5 and a floor 3.0 under the top instead
            // of 2.5.
            const double corners[4][2] = {
                {x - half, top}, {x - half, top - 3.0}, {x + half, top - 3.0}, {x + half, top}};
            for (unsigned int i = 0; i < 4; ++i)
                outline->setPointAt(i, Info(frame).GetProfilePoint(corners[i][0], corners[i][1]));
        }
        CProfCamera* loaded = nullptr;
        ASSERT_TRUE(Wells().LoadObject(well->getObjectId(), loaded));
        // LoadObject hands out a new object that the collection does not hold, so the test has to
        // free it.
        const std::unique_ptr<CProfCamera> owned(loaded);
        EXPECT_EQ(loaded->GetProfile(), frame);
        EXPECT_NEAR(loaded->GetStation(), x, 1e-9);
        EXPECT_NEAR(loaded->GetInfo().GetProfPos().y, top, 1e-9);
        EXPECT_NEAR(loaded->GetInfo().GetDepth(), 3.0, 1e-9);
        EXPECT_NEAR(wl::profile::OutlineSize(loaded->GetInfo()), c.readSize * 1000.0, 1e-6);
        // The held well still has the sizes it was placed with: reading the changed outline filled
        // the loaded record alone.
        EXPECT_NEAR(wl::profile::OutlineSize(well->GetInfo()), c.drawnSize * 1000.0, 1e-6);
        EXPECT_EQ(loaded->GetOrdinateId(), well->GetOrdinateId());
        EXPECT_EQ(loaded->GetNoteLineId(), well->GetNoteLineId());
        EXPECT_EQ(loaded->GetRightDepthId(), well->GetRightDepthId());
        // No key leads to the masked note.
        EXPECT_TRUE(loaded->GetNoteId().isNull());
        EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"К-1"));
    }
}

TEST_F(WellsOnProfile, ErasingAWellTakesItsOutlineNoteDepthTextsAndOrdinate) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(80.0, 107.0), CPoint2d(120.0, 107.0));
    // Counted after the frame and the pipe are drawn, so that the difference is the well's own
    // entities.
    const int before = EntitiesInModelSpace();
    CProfCamera* well = Place(Record(100.0, 2.0));
    ASSERT_NE(well, nullptr);
    // A lower bound is enough here, as the exact number of companions is not fixed by this test;
    // the equality after the erase is what shows that none is left behind.
    EXPECT_GT(EntitiesInModelSpace(), before + 3);
    ASSERT_TRUE(Wells().EraseObject(well));
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

// One case of the floor computation on a frame of its own.
struct DepthCase {
    const char* what;
    // Each pipe piece is a start and an end in station and mark, with its way of laying where the
    // case depends on it.
    std::vector<tracetest::TraceValues> traces;
    // Connections held on the frame: station and mark.
    std::vector<CPoint2d> connections;
    CameraInfo well;
    // Without rules the allowance is 0 and the floor lies at the pipe's own mark: 110 - 107 = 3.0.
    bool withRules;
    double depth;
};

// The floor is the lowest mark among the pipes passing under a wall and the connections strictly
// between the walls, less the allowance; the depth is the top less that, as in 110 - (107 - 0.3) =
// 3.3. A channel of either kind adds half a metre, giving 3.8. The sloping pipe ends at 99.5 but
// is carried on to station 100: it falls 1 m in 19.5, so 20 m on it lies at about 105.974 and the
// depth is about 4.326.
TEST_F(WellsOnProfile, TheFloorLiesTheRulesAllowanceBelowTheLowestPipePassingTheWalls) {
    using wl::HeatingMainType::kChannelless;
    using wl::HeatingMainType::kNonThroughChannel;
    using wl::HeatingMainType::kThroughChannel;
    // This pipe passes under both walls of the round chamber, at 99 and 101. Were the lower pieces
    // or connections at 105 counted in the cases that pass them over, the depth would be 5.3, not
    // 3.3.
    const tracetest::TraceValues across{{80.0, 107.0}, {120.0, 107.0}};
    // The top is at 110; the round chamber's allowance is 0.3, the rectangular's 0.35.
    const std::vector<DepthCase> cases = {
        {"a pipe under both walls", {across}, {}, Record(100.0, 1.0), true, 3.3},
        {"without rules", {across}, {}, Record(100.0, 1.0), false, 3.0},
        {"a pipe in a through channel",
         {{{80.0, 107.0}, {120.0, 107.0}, kThroughChannel}},
         {},
         Record(100.0, 1.0),
         true,
         3.8},
        {"a pipe in another channel",
         {{{80.0, 107.0}, {120.0, 107.0}, kNonThroughChannel}},
         {},
         Record(100.0, 1.0),
         true,
         3.8},
        {"a sloping pipe under the left wall is taken at the station",
         {{{80.0, 107.0}, {99.5, 106.0}, kChannelless}},
         {},
         Record(100.0, 1.0),
         true,
         110.0 - (107.0 - 20.0 / 19.5 - 0.3)},
        {"a lower pipe wholly between the walls is passed over",
         {{{80.0, 107.0}, {99.5, 107.0}},
          {{99.5, 105.0}, {100.5, 105.0}},
          {{100.5, 107.0}, {120.0, 107.0}}},
         {},
         Record(100.0, 1.0),
         true,
         3.3},
        {"a connection at a wall is passed over",
         {across},
         {{99.0, 105.0}, {101.0, 105.0}},
         Record(100.0, 1.0),
         true,
         3.3},
        {"a connection between the walls",
         {across},
         {{100.5, 106.0}},
         Record(100.0, 1.0),
         true,
         4.3},
        {"a rectangular chamber 3 m wide reaches 1.5 m",
         {{{80.0, 105.0}, {98.6, 105.0}}, {{98.6, 106.0}, {120.0, 106.0}}},
         {},
         Record(100.0, 1.0, wl::CameraType::kRect, 0.0, 3000.0, 1000.0),
         true,
         110.0 - (105.0 - 0.35)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const DepthCase& c = cases[i];
        SCOPED_TRACE(c.what);
        host.layingRules = c.withRules ? &rules : nullptr;
        // Each case has its own frame, 1000 above the last, starting at 3000. The update is asked
        // for one frame at a time, so the wells left on earlier frames must not raise the count of
        // 1 it reports.
        wl::profile::CProfObject* on =
            Draw(AcGePoint2d(1000.0, 3000.0 + 1000.0 * i), std::to_wstring(i).c_str());
        ASSERT_NE(on, nullptr);
        for (const tracetest::TraceValues& trace : c.traces) Create(on, trace);
        for (const CPoint2d& connection : c.connections)
            HeldConnection(on, connection.x, connection.y);
        CProfCamera* well = Place(c.well, on);
        ASSERT_NE(well, nullptr);
        // Placing may have written to the command line too; clearing it leaves just the update's
        // message to compare.
        platform::ed::clearCommandLine();
        ASSERT_TRUE(Wells().UpdateDepths(on));
        EXPECT_NEAR(well->GetInfo().GetDepth(), c.depth, 1e-9);
        EXPECT_EQ(platform::ed::commandLineText(),
                  std::wstring(L"\nГлубина 1 тепловых узлов успешно обновлена!"));
        // The outline was drawn again to the new depth.
        const std::vector<AcGePoint2d> corners = Vertices(well->getObjectId());
        ASSERT_EQ(corners.size(), 4u);
        // The first two corners are the top and the foot of the left wall, so their distance is
        // the depth at the vertical scale.
        EXPECT_NEAR(corners[0].distanceTo(corners[1]), Info(on).GetVertDistancePnt(c.depth), 1e-9);
    }
}

// Only the design line reaches station 200 of this frame.
TEST_F(WellsOnProfile, AnExistingWellWhereOnlyTheDesignLineLiesStillGetsItsDepth) {
    CProfInfo info = profiletest::GroundProfile();
    info.basePoint = AcGePoint2d(1000.0, 3000.0);
    // The actual ground ends at station 150. At 200 there is only the design line, which falls
    // from 110 at 100 to 108 at 300 and so lies at 109.
    info.SetBlackLineMap({{L"Факт", profiletest::Line({{0, 104}, {150, 106}})}});
    wl::profile::CProfObject* on = DrawProfile(info);
    ASSERT_NE(on, nullptr);
    Create(on, CPoint2d(180.0, 106.0), CPoint2d(220.0, 106.0));
    CameraInfo record = Record(200.0, 1.0);
    record.SetState(wl::CameraType::kExisting);
    CProfCamera* well = Place(record, on);
    ASSERT_NE(well, nullptr);
    ASSERT_TRUE(Wells().UpdateDepths(on));
    const double top = well->GetInfo().GetProfPos().y;
    EXPECT_NEAR(top, 109.0, 1e-9);
    // With the round chamber's 0.3 this comes to 109 - 105.7 = 3.3.
    EXPECT_NEAR(well->GetInfo().GetDepth(), top - (106.0 - 0.3), 1e-9);
}

TEST_F(WellsOnProfile, AWellOnAnotherLayerKeepsItsDepthAndIsNotCounted) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(80.0, 107.0), CPoint2d(160.0, 107.0));
    CProfCamera* other = Place(Record(100.0, 1.0));
    ASSERT_NE(other, nullptr);
    CEntOptItem options;
    options.layer = L"ВЛ_ПРОФИЛЬ_ТЕПЛОВОЙ_УЗЕЛ";
    // The first well is already drawn, so changing the layer option now leaves its outline on the
    // old layer. The update then passes that well over although the same pipe runs beneath it.
    const wltest::ScopedOption<CEntOptItem> layer{L"prof-camera-opt", L"camera-opt", options};
    CProfCamera* counted = Place(Record(140.0, 1.0));
    ASSERT_NE(counted, nullptr);
    platform::ed::clearCommandLine();
    ASSERT_TRUE(Wells().UpdateDepths(frame));
    EXPECT_NEAR(other->GetInfo().GetDepth(), 1.0, 1e-12);
    // At station 140 the design line has fallen to 109.6, so the depth is 109.6 - 106.7 = 2.9.
    EXPECT_NEAR(counted->GetInfo().GetDepth(), counted->GetInfo().GetProfPos().y - (107.0 - 0.3),
                1e-9);
    EXPECT_EQ(platform::ed::commandLineText(),
              std::wstring(L"\nГлубина 1 тепловых узлов успешно обновлена!"));
}

TEST_F(WellsOnProfile, WithoutTracesOrWellsTheDepthsAreLeftSilently) {
    ASSERT_NE(frame, nullptr);
    platform::ed::clearCommandLine();
    // No well: true, nothing said.
    EXPECT_TRUE(Wells().UpdateDepths(frame));
    auto trace = Create(frame, CPoint2d(80.0, 107.0), CPoint2d(120.0, 107.0));
    CProfCamera* well = Place(Record(100.0, 1.0));
    ASSERT_NE(well, nullptr);
    // With a well but no pipe there is nothing to set the floor by: the update answers false and
    // the depth of 1 stays.
    ASSERT_TRUE(Traces().EraseObject(trace.get()));
    EXPECT_FALSE(Wells().UpdateDepths(frame));
    EXPECT_NEAR(well->GetInfo().GetDepth(), 1.0, 1e-12);
    EXPECT_FALSE(Wells().UpdateDepths(nullptr));
    // The command line was cleared once, before the first update, so this covers the three calls
    // together.
    EXPECT_EQ(platform::ed::commandLineText(), std::wstring());
}

TEST_F(WellsOnProfile, TheModelsWellsUpdateInPlaceReplaceMovedOnesAndSayWhichFailed) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(20.0, 104.0), CPoint2d(280.0, 104.0));
    CProfCamera* first =
        Place(Record(100.0, 1.0, wl::CameraType::kRound, 1000.0, 0.0, 0.0, L"К-1"));
    ASSERT_NE(first, nullptr);
    CProfCamera* second =
        Place(Record(100.0, 1.0, wl::CameraType::kRound, 1000.0, 0.0, 0.0, L"К-2"));
    ASSERT_NE(second, nullptr);
    CameraInfo found;
    // A station 5e-7 away still counts as the same one, and of two wells there the one placed
    // first is found.
    ASSERT_TRUE(Wells().FindByProfPos(frame, found, 100.0 + 5e-7));
    EXPECT_EQ(CString(found.GetName()), CString(L"К-1"));
    // Ids are kept instead of the wells' pointers, since the update may drop the wells themselves
    // while an id can still tell whether its entity was erased.
    const AcDbObjectId kept = first->getObjectId(), untaken = second->getObjectId();
    platform::ed::clearCommandLine();
    // The one record at 100 takes the first well there, and no record the second. Beyond the
    // profile's 300 m there is no ground to hang a well from.
    ASSERT_TRUE(Wells().UpdateProfileObjects(
        frame, {Record(100.0 + 5e-7, 1.0, wl::CameraType::kRound, 1000.0, 0.0, 0.0, L"К-3"),
                Record(400.0, 1.0, wl::CameraType::kRound, 1000.0, 0.0, 0.0, L"К-9")}));
    std::vector<std::shared_ptr<CProfCamera>> held;
    ASSERT_TRUE(Wells().GetProfileObjects(frame, nullptr, &held));
    ASSERT_EQ(held.size(), 1u);
    // The record was matched by station, so the entity stays the same while the name in it changes
    // to the record's.
    EXPECT_EQ(held[0]->getObjectId(), kept);
    EXPECT_EQ(CString(held[0]->GetInfo().GetName()), CString(L"К-3"));
    EXPECT_TRUE(untaken.isErased());
    // The depths follow the pipe at 104 with the round chamber's 0.3.
    EXPECT_NEAR(held[0]->GetInfo().GetDepth(), held[0]->GetInfo().GetProfPos().y - 103.7, 1e-9);
    EXPECT_EQ(platform::ed::commandLineText(),
              std::wstring(L"\nНе удалось синхронизировать колодец \"К-9\" в ординате 400.00"
                           L"\nГлубина 1 тепловых узлов успешно обновлена!"));
    // No record lies at 100 any more, so the well there is erased and a new one is made at 150.
    ASSERT_TRUE(Wells().UpdateProfileObjects(frame, {Record(150.0, 1.0)}));
    EXPECT_TRUE(kept.isErased());
    platform::ed::clearCommandLine();
    ASSERT_TRUE(Wells().UpdateProfileObjects(frame, {}));
    held.clear();
    // The empty list took the last well away without a message, and a frame with no wells answers
    // false.
    EXPECT_FALSE(Wells().GetProfileObjects(frame, nullptr, &held));
    EXPECT_EQ(platform::ed::commandLineText(), std::wstring());
}

TEST_F(WellsOnProfile, TheDescriptionGivesTheSizesOfTheWellsForm) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(20.0, 104.0), CPoint2d(280.0, 104.0));
    // A depth of 0 becomes 1.86 here and is shown as 2, as is the 2.4 of the round well: the
    // description rounds to the nearest whole metre.
    CProfCamera* rect = Place(Record(100.0, 0.0, wl::CameraType::kRect, 0.0, 2000.0, 3000.0));
    CProfCamera* round = Place(Record(200.0, 2.4, wl::CameraType::kRound, 1000.0));
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(round, nullptr);
    CString text = L"unchanged";
    ASSERT_TRUE(Wells().GetObjectHint(rect->getObjectId(), text));
    EXPECT_EQ(text, CString(L"Колодец:\tК-1\nТип:\tКамера\nФорма:\tПрямоугольная\nШирина:\t2000\n"
                            L"Длина:\t3000\nГлубина:\t2\n"));
    ASSERT_TRUE(Wells().GetObjectHint(round->getObjectId(), text));
    EXPECT_EQ(text, CString(L"Колодец:\tК-1\nТип:\tКамера\nФорма:\tКруглая\nДиаметр:\t2000\n"
                            L"Глубина:\t2\n"));
    text = L"unchanged";
    // The frame is not one of the wells, so the answer is false and the caller's text is left as
    // it was.
    EXPECT_FALSE(Wells().GetObjectHint(frame->getObjectId(), text));
    EXPECT_EQ(text, CString(L"unchanged"));
    EXPECT_EQ(Wells().GetClassName(), CString(L"CProfWellCollection"));
    EXPECT_EQ(rect->GetObjectCode(), 109);
    EXPECT_EQ(rect->GetTreeFiller()->GetTypeName(), CString(L"Камера"));
    EXPECT_EQ(rect->GetTreeFiller()->GetItemName(), CString(L"К-1"));
}

TEST_F(WellsOnProfile, ACopyStartsBareAndAnAssignmentTakesTheFrameAndCompanions) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(80.0, 107.0), CPoint2d(120.0, 107.0));
    CProfCamera* well = Place(Record(100.0, 2.0));
    ASSERT_NE(well, nullptr);
    // Copying by constructor keeps the entity's id but neither the frame nor the links to the
    // companions.
    CProfCamera copy(*well);
    EXPECT_EQ(copy.getObjectId(), well->getObjectId());
    EXPECT_EQ(copy.GetProfile(), nullptr);
    EXPECT_TRUE(copy.GetOrdinateId().isNull());
    CProfCamera assigned;
    // Assignment, unlike the copy above, carries the frame and the links over, so both objects
    // then refer to the same companions.
    assigned = *well;
    EXPECT_EQ(assigned.GetProfile(), frame);
    EXPECT_EQ(assigned.GetOrdinateId(), well->GetOrdinateId());
    EXPECT_EQ(assigned.GetNoteLineId(), well->GetNoteLineId());
    EXPECT_EQ(assigned.GetLeftDepthId(), well->GetLeftDepthId());
}

// A key left out: the values read before it stay, the sizes asked by the form read.
TEST(WellData, EachValueIsSetAsItIsReadAndTheSizesFollowTheForm) {
    // The flag is what Map2Data must answer once the key is gone: false for a value it requires,
    // true for the plan point, which may be missing.
    const struct {
        const char* what;
        Form form;
        const wchar_t* missing;
        bool read;
    } cases[] = {
        {"name", wl::CameraType::kRound, L"name", false},
        {"radius of a round well", wl::CameraType::kRound, L"Радиус", false},
        {"length of a rectangular well", wl::CameraType::kRect, L"Длина", false},
        {"plan point", wl::CameraType::kRect, L"COORD", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraInfo record = Record(100.0, 2.0, c.form, 700.0, 2000.0, 3000.0, L"К-7");
        record.SetManHole(L"Люк");
        CoreMap map;
        CProfCamera(record).Data2Map(map, CKestObject::eXData);
        // Only the sizes of the well's own form are written: a round one has no width in its map
        // and a rectangular one no radius.
        EXPECT_EQ(map.count(L"Радиус"), c.form == wl::CameraType::kRound ? 1u : 0u);
        EXPECT_EQ(map.count(L"Ширина"), c.form == wl::CameraType::kRect ? 1u : 0u);
        // Erasing must remove exactly one entry, so a key that was never written cannot pass for
        // one left out.
        ASSERT_EQ(map.erase(c.missing), 1u);
        CProfCamera read;
        EXPECT_EQ(read.Map2Data(map, CKestObject::eXData), c.read);
        // The manhole is read before any of the keys removed here and so survives a read that ends
        // in false.
        EXPECT_EQ(CString(read.GetInfo().GetManHole()), CString(L"Люк"));
        if (c.read) {
            EXPECT_EQ(read.GetInfo().GetLength(), 3000.0);
        }
    }
    CoreMap graphics;
    CProfCamera().Data2Map(graphics, CKestObject::eGrafix);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_EQ(graphics.count(L"nafig"), 1u);
}

}  // namespace
