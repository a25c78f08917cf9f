// Drain and air valves on a profile: the branch line and the block at its end, the line
// drawn again after a user's edit, the read back from the drawing, the valve map's text, and
// what the navigator and the reactor are told.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/RunProgram.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/tests/ValveDrawing.h"
#include "warmline/profile-objects/valve/ValveMapText.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::CValveObject;

// Adds the readers these tests share to the valve drawing: where a station and mark fall on the
// sheet, and where a valve's block stands and how it is turned.
class ValvesOnProfile : public valvetest::ValveDrawing {
protected:
    AcGePoint2d Point(double station, double mark) {
        return Info(frame).GetProfilePoint(station, mark);
    }

    // Opens the block for reading and closes it on return, so a later update can open it for
    // writing. The rotation is written only if a pointer is given and the block could be opened.
    static AcGePoint2d BlockAt(const CValveObject& valve, double* rotation = nullptr) {
        AcDbObjectPointer<AcDbBlockReference> reference(valve.getObjectId(), AcDb::kForRead);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and the next line leaves before the unopened block is touched.
        EXPECT_EQ(reference.openStatus(), Acad::eOk);
        if (reference.openStatus() != Acad::eOk) return {};
        if (rotation != nullptr) *rotation = reference->rotation();
        return AcGePoint2d(reference->position().x, reference->position().y);
    }

    static void ExpectNear(const AcGePoint2d& actual, const AcGePoint2d& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
    }
};

// An air valve stands above the pipe, a drain valve hangs below it, each block at the end of
// its line, turned against the base line above the pipe or along it below.
TEST_F(ValvesOnProfile, TheBranchLineRunsUpForAnAirValveAndDownForADrain) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.5));
    const double along = Info(frame).GetBaseLineVec().angle();
    for (const bool air : {true, false}) {
        SCOPED_TRACE(air ? "air" : "drain");
        CValveObject* valve = Place(*trace, air);
        ASSERT_NE(valve, nullptr);
        // The branch is 0.25 m long, counted from the pipe's end at 104.5: up to 104.75 for an air
        // valve, down to 104.25 for a drain.
        const double end = air ? 104.75 : 104.25;
        const std::vector<AcGePoint2d> line = Vertices(valve->GetPipeId());
        // Fatal, because the two vertices are indexed right after it.
        ASSERT_EQ(line.size(), 2u);
        ExpectNear(line[0], Point(110.0, 104.5));
        ExpectNear(line[1], Point(110.0, end));
        double rotation = 0.0;
        ExpectNear(BlockAt(*valve, &rotation), Point(110.0, end));
        const double expected = air ? along + std::numbers::pi : along;
        // Sine and cosine together compare the angles whatever full turns they differ by. The sine
        // alone would also accept half a turn, which is exactly the difference between an air
        // valve and a drain.
        EXPECT_NEAR(std::sin(rotation - expected), 0.0, 1e-9);
        EXPECT_NEAR(std::cos(rotation - expected), 1.0, 1e-9);
        AcDbObjectId linked;
        // The block carries the link to its line in extended data; it must name the same entity as
        // the object in memory.
        ASSERT_EQ(wl::profile::GetXDataLinkedId(valve->getObjectId(), L"PIPE", linked), Acad::eOk);
        EXPECT_EQ(linked, valve->GetPipeId());
    }
}

TEST_F(ValvesOnProfile, AnEditedBranchLineIsResetAndAnErasedOneDrawnAnew) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.0));
    CValveObject* valve = Place(*trace, true);
    ASSERT_NE(valve, nullptr);
    {
        // The inner scope closes the line before the update, which has to open it for writing
        // itself. The two added vertices make four, and the update must bring them back to two.
        AcDbObjectPointer<AcDbPolyline> line(valve->GetPipeId(), AcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        line->addVertexAt(1, Point(112.0, 103.0));
        line->addVertexAt(2, Point(115.0, 101.0));
    }
    ASSERT_TRUE(Valves().UpdateObject(valve));
    EXPECT_EQ(Vertices(valve->GetPipeId()).size(), 2u);

    // Kept because the update puts the new line's id in its place.
    const AcDbObjectId old = valve->GetPipeId();
    {
        AcDbObjectPointer<AcDbPolyline> line(old, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    ASSERT_TRUE(Valves().UpdateObject(valve));
    EXPECT_NE(valve->GetPipeId(), old);
    const std::vector<AcGePoint2d> line = Vertices(valve->GetPipeId());
    ASSERT_EQ(line.size(), 2u);
    // The trace is level at 104.0 here, so the air valve's line ends at 104.25.
    ExpectNear(line[1], Point(110.0, 104.25));
    AcDbObjectId linked;
    // The stored link has to follow the new line. If it still named the erased one, a valve read
    // back later would lose its branch.
    ASSERT_EQ(wl::profile::GetXDataLinkedId(valve->getObjectId(), L"PIPE", linked), Acad::eOk);
    EXPECT_EQ(linked, valve->GetPipeId());

    const int before = EntitiesInModelSpace();
    ASSERT_TRUE(Valves().EraseObject(valve));
    // Two entities go: the block and its branch line.
    EXPECT_EQ(EntitiesInModelSpace(), before - 2);
}

// Wherever its block was moved, a valve read back stands at the end of its trace segment.
TEST_F(ValvesOnProfile, ReadBackAValveStandsAtTheEndOfItsTraceWithItsMap) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.5));
    CValveObject* valve = Place(*trace, false);
    ASSERT_NE(valve, nullptr);
    // The map is changed in memory first; only the update that follows writes it to the drawing,
    // where the load will look for it.
    valve->GetInfo().GetValveMap4M() = {{L"Т1", {L"Труба;ГОСТ;32;3", L"Вентиль;;В-32"}}};
    ASSERT_TRUE(Valves().UpdateObject(valve));
    {
        AcDbObjectPointer<AcDbBlockReference> reference(valve->getObjectId(), AcDb::kForWrite);
        // Well away from the segment's end at 110, so a load that trusted the block's position
        // would give another station and mark.
        const AcGePoint2d moved = Point(100.0, 106.0);
        reference->setPosition(AcGePoint3d(moved.x, moved.y, 0.0));
    }
    CValveObject* loaded = nullptr;
    ASSERT_TRUE(Valves().LoadObject(valve->getObjectId(), loaded));
    // The loaded valve is a separate object that the caller owns; the collection keeps its own.
    const std::unique_ptr<CValveObject> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    EXPECT_NEAR(loaded->GetStation(), 110.0, 1e-9);
    // The profile position is the point on the pipe, 104.5, not the end of the drain's branch at
    // 104.25.
    EXPECT_NEAR(loaded->GetInfo().GetProfPos().y, 104.5, 1e-9);
    EXPECT_FALSE(loaded->IsAir());
    EXPECT_EQ(loaded->GetPipeId(), valve->GetPipeId());
    EXPECT_EQ(loaded->GetTraceHandle(), trace->getObjectId().handle());
    EXPECT_EQ(loaded->GetInfo().GetValveMap().at(L"Т1").valve, L"Вентиль;;В-32");
}

TEST_F(ValvesOnProfile, AValveWhoseTraceIsGoneDoesNotLoad) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.5));
    CValveObject* valve = Place(*trace, true);
    ASSERT_NE(valve, nullptr);
    // The frame's handle names no trace.
    valve->GetTraceHandle() = frame->getObjectId().handle();
    // Storing does not object to the handle; the valve is refused only when it is read.
    ASSERT_TRUE(Valves().UpdateObject(valve));
    CValveObject* loaded = nullptr;
    EXPECT_FALSE(Valves().LoadObject(valve->getObjectId(), loaded));
    // The load failed, but it may have left an object in the pointer, which then belongs to the
    // caller. Deleting null does nothing.
    delete loaded;
}

// The collection takes a reported entity in as a copy; its next update must write the trace
// handle back, or the load after it would drop the valve.
TEST_F(ValvesOnProfile, ACopyKeepsTheTraceHandleAndAnAssignmentItsOwn) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.5));
    CValveObject* valve = Place(*trace, true);
    ASSERT_NE(valve, nullptr);
    const CValveObject copy(*valve);
    EXPECT_EQ(copy.GetTraceHandle(), trace->getObjectId().handle());
    EXPECT_EQ(copy.getObjectId(), valve->getObjectId());
    CValveObject assigned;
    // A value unlike the trace's handle, so it shows whether the assignment overwrote it. The
    // profile is taken over by the same assignment, the handle is not.
    assigned.GetTraceHandle() = AcDbHandle(0x77);
    assigned = *valve;
    EXPECT_EQ(assigned.GetTraceHandle(), AcDbHandle(0x77));
    EXPECT_EQ(assigned.GetProfile(), frame);

    CoreMap written;
    copy.Data2Map(written, CKestObject::eXData);
    CString handle;
    ASSERT_TRUE(GetDataFromCoreMap(written, L"trace-handle", handle));
    // The handle travels as text, so it is turned back into a handle before comparing.
    EXPECT_EQ(utlXData::strToHandle(handle), trace->getObjectId().handle());
}

TEST_F(ValvesOnProfile, TheKindIsNamedOnlyForItsOwnValvesAndShowsAsAConsumer) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.5));
    CValveObject* air = Place(*trace, true);
    CValveObject* drain = Place(*trace, false);
    ASSERT_NE(air, nullptr);
    ASSERT_NE(drain, nullptr);
    CString hint;
    ASSERT_TRUE(Valves().GetObjectHint(air->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Спускник/воздушник"));
    // The trace is in the same drawing but not in this collection, so it gets no hint.
    EXPECT_FALSE(Valves().GetObjectHint(trace->getObjectId(), hint));
    EXPECT_EQ(Valves().GetClassName(), CString(L"CProfValveCollection"));
    EXPECT_EQ(air->GetTreeFiller()->GetTypeName(), CString(L"Абонент"));
    EXPECT_EQ(air->GetTreeFiller()->GetItemName(), CString(L"Воздушник"));
    EXPECT_EQ(drain->GetTreeFiller()->GetItemName(), CString(L"Спускник"));
    EXPECT_EQ(air->GetObjectCode(), 150);
}

// Each missing key fails the read; without the trace handle the map and the kind are read all
// the same.
TEST(ValveData, TheExtendedDataNeedsTheMapItsRootTheKindAndTheTraceHandle) {
    // An air valve with one net is written, because a fresh valve is a drain without nets. Each
    // part that was read can then be told from one left at its default.
    CValveObject written;
    written.GetInfo().SetAir(true);
    written.GetInfo().GetValveMap4M() = {{L"Т1", {L"p", L"v"}}};
    written.GetTraceHandle() = AcDbHandle(0x2A);
    CoreMap full;
    written.Data2Map(full, CKestObject::eXData);
    CString text;
    ASSERT_TRUE(GetDataFromCoreMap(full, L"trace-handle", text));
    // Handles are written in hexadecimal, with capital letters and no prefix.
    EXPECT_EQ(text, CString(L"2A"));

    const struct {
        const char* what;
        const wchar_t* dropped;
        const wchar_t* valveMap;
        // The first flag is the result of the read, the other two tell which parts had arrived by
        // then. They show the order: the map comes first, so without it the kind is not read, and
        // the handle comes last.
        bool loads;
        bool mapRead;
        bool airRead;
    } cases[] = {
        {"complete", nullptr, nullptr, true, true, true},
        {"no map", L"valve-map", nullptr, false, false, false},
        {"another root", nullptr, L"<valve><valve-item net=\"Т1\"/></valve>", false, false, false},
        {"no kind", L"valve-type", nullptr, false, true, false},
        {"no trace handle", L"trace-handle", nullptr, false, true, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Each case spoils its own copy of the complete map and reads it into a new valve, so
        // nothing carries over between cases.
        CoreMap map = full;
        if (entry.dropped != nullptr) map.erase(entry.dropped);
        if (entry.valveMap != nullptr) SetDataToCoreMap(map, L"valve-map", entry.valveMap);
        CValveObject read;
        EXPECT_EQ(read.Map2Data(map, CKestObject::eXData), entry.loads);
        EXPECT_EQ(read.GetInfo().GetValveMap().count(L"Т1"), entry.mapRead ? 1u : 0u);
        EXPECT_EQ(read.IsAir(), entry.airRead);
    }
    CoreMap graphics;
    written.Data2Map(graphics, CKestObject::eGrafix);
    EXPECT_EQ(graphics.count(L"nafig"), 1u);
    CValveObject untouched;
    // The graphic part asks for no key at all: even an empty map is accepted.
    EXPECT_TRUE(untouched.Map2Data(CoreMap(), CKestObject::eGrafix));
}

// Python's ElementTree reads the text: no declaration, the root without attributes or text,
// the items in net order with their three attributes in order.
TEST(ValveMapText, ElementTreeReadsTheItemsInNetOrder) {
    CString xml;
    // The nets are given in reverse and must come out sorted. Each item has one empty side, which
    // must still be written as an attribute with an empty value.
    wl::profile::WriteValveMap(xml, {{L"Т2", {L"Труба;ГОСТ;57;3", L""}}, {L"Т1", {L"", L"В-32"}}});
    const std::string text = platform::WideToUtf8(xml.GetString());
    EXPECT_EQ(text.rfind("<valves", 0), 0u) << text;
    // The script prints the root's tag, attribute count and text, then for each item the attribute
    // names joined by commas and the values by bars. An empty pipe thus shows as two bars in a
    // row: "Т1||В-32".
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as ET\n"
         "root = ET.fromstring(sys.argv[1])\n"
         "print(root.tag, len(root.attrib), repr((root.text or '').strip()))\n"
         "for item in root:\n"
         "    print(item.tag, ','.join(item.attrib), '|'.join(item.attrib.values()))\n",
         text});
    // Text that is not well formed makes the parser raise an error and the exit code differ from
    // 0; the message is then shown.
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output,
              "valves 0 ''\n"
              "valve-item net,pipe,valve Т1||В-32\n"
              "valve-item net,pipe,valve Т2|Труба;ГОСТ;57;3|\n");
}

TEST(ValveMapText, ReadingReplacesTheNetsItNamesAndRefusesAnotherRoot) {
    using Map = wl::ProfValveInfo::ValveMap;
    // Every case starts from a map that holds Т3, which no text names. It must survive a
    // successful read and a refused one alike. A repeated net replaces the whole entry: the second
    // Т1 has no valve attribute, so the earlier "b" becomes empty.
    const struct {
        const char* what;
        const wchar_t* xml;
        bool read;
        Map expected;
    } cases[] = {
        {"repeated net keeps the last",
         L"<valves><valve-item net=\"Т1\" pipe=\"a\" valve=\"b\"/>"
         L"<valve-item net=\"Т1\" pipe=\"c\"/></valves>",
         true,
         {{L"Т1", {L"c", L""}}, {L"Т3", {L"old", L"old"}}}},
        {"no items", L"<valves/>", true, {{L"Т3", {L"old", L"old"}}}},
        {"another root",
         L"<valve><valve-item net=\"Т1\" pipe=\"a\"/></valve>",
         false,
         {{L"Т3", {L"old", L"old"}}}},
        {"not a text of elements", L"valves", false, {{L"Т3", {L"old", L"old"}}}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        Map map{{L"Т3", {L"old", L"old"}}};
        EXPECT_EQ(wl::profile::ReadValveMap(map, entry.xml), entry.read);
        // Equal sizes together with at(), which throws for a missing net, prove that the two maps
        // hold the same nets and no extra ones.
        ASSERT_EQ(map.size(), entry.expected.size());
        for (const auto& [net, valve] : entry.expected) {
            EXPECT_EQ(map.at(net).pipe, valve.pipe);
            EXPECT_EQ(map.at(net).valve, valve.valve);
        }
    }
}

}  // namespace
