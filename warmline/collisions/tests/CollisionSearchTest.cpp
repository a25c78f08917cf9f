// The collision search on ezdxf plans written by the plan fixture, held against the shapely
// oracle (collision_oracle.py): zones, the points of exploded lines, polylines, blocks,
// circles and texts, channel limits and the clear distance as measured from the trace cut.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/RunProgram.h"
#include "plinth/database/Layers.h"
#include "warmline/collisions/CollisionSearch.h"
#include "warmline/collisions/CollisionZone.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-model/tests/ProjectHost.h"
#include "warmline/trace-cuts/TraceCutNet.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace {

// One rule set as plain data. The same values build the sets given to the search and the
// description given to the oracle, so both work from the same limits and objects.
struct Rule {
    std::string name;
    double channel;
    double channelless;
    std::vector<int> objects;  // indices among the plan's objects
};

// One trace segment as an item of the plan's JSON. A laying of 0 gives a channelless segment and 1
// a channel one; section is the number of its trace cut, empty for none.
std::string Trace(double x1, double y1, double x2, double y2, int laying,
                  const std::string& section = "") {
    std::ostringstream item;
    item << R"({"entity": "line", "points": [[)" << x1 << ", " << y1 << "], [" << x2 << ", " << y2
         << R"(]], "code": 100, "map": {"hm_layout": )" << laying << R"(, "hm_sec": ")" << section
         << R"(", "hm_sec-dir": 1, "hm_confirm": 0, "hm_isDrainage": 0,
         "hm_drainageSide": 0, "hm_supsOffset": 150.0, "hm_supsStep": 5.0,
         "hm_wallSupsSide": 0, "hm_profIdent": ""}})";
    return item.str();
}

class CollisionSearch : public drafttest::DraftDrawing {
protected:
    ~CollisionSearch() override {
        // The session host still points at project, a member that is destroyed after this body.
        // The draft is dropped first, while its host is alive, and then the fixture's own host is
        // put back, so no pointer to project is left behind.
        DropDraft();
        wl::SetSessionHost(&host);
    }

    // The plan of the objects at the scale, the project's only drawing; the rule sets over
    // its objects.
    void Plan(int scale, const std::vector<std::string>& objects, const std::vector<Rule>& rules) {
        std::string description = "{\"scale\": " + std::to_string(scale) + ", \"objects\": [";
        for (std::size_t i = 0; i < objects.size(); ++i)
            description += (i > 0 ? ", " : "") + objects[i];
        description += "]}";
        const std::filesystem::path json = folder.Path() / "plan.json";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the Python program reads it.
        std::ofstream(json) << description;
        const std::string written =
            Python({KEST_PLAN_FIXTURE, "write", drawing.string(), json.string()});
        // The fixture prints one handle per line in the order of the objects. An index in a rule
        // therefore counts the traces too: after two traces, the first checked object is 2.
        std::istringstream lines(written);
        handles.clear();
        for (std::string handle; std::getline(lines, handle);) handles.push_back(handle);
        // The order matters: the draft is loaded from the drawing just opened, and the project
        // must serve that draft before it becomes the session host that the model builder works
        // with.
        OpenFile(drawing);
        project.ServeOnly(LoadDraft());
        wl::SetSessionHost(&project);
        scaleN = scale;
        sets.clear();
        this->rules = rules;
        for (const Rule& rule : rules) {
            wl::CollisionRuleSet set;
            set.name = platform::Utf8ToWide(rule.name).c_str();
            set.objectType = L"Водопровод";
            set.channelDistance = rule.channel;
            set.channellessDistance = rule.channelless;
            for (const int index : rule.objects) {
                AcDbObjectId id;
                // The handle is what links an object written by the fixture to its id in the
                // opened drawing, since ids exist only once the file is loaded.
                EXPECT_EQ(cmnAcadDB::getObjectId(
                              AcDbHandle(platform::Utf8ToWide(handles[index]).c_str()), id),
                          Acad::eOk);
                set.objects.append(id);
            }
            sets.push_back(set);
        }
    }

    // The search's results as the oracle prints its own.
    std::string Found(const wl::CPlanModel& model) {
        std::vector<wl::CollisionResult> results;
        wl::FindCollisions(model, sets, results);
        std::vector<std::string> lines;
        for (const wl::CollisionResult& found : results) {
            char line[256];
            // The text has to match the oracle's to the character: six decimals, then Да for a
            // channel segment or Нет for a channelless one.
            std::snprintf(line, sizeof line, " %.6f %.6f %.6f %.6f ", found.x, found.y,
                          found.limitDistance, found.realDistance);
            lines.push_back(platform::WideToUtf8(found.ruleSetName.GetString()) + line +
                            (found.channel ? "Да" : "Нет"));
        }
        // Sorted so that the order in which the search meets segments and sets does not affect the
        // comparison.
        std::sort(lines.begin(), lines.end());
        std::string joined;
        for (const std::string& line : lines) joined += line + "\n";
        return joined;
    }

    // halfWidths is a JSON object from trace cut number to half-width in metres, such as {"1":
    // 0.5}. The default names none, so distances are measured from the axis.
    std::string Oracle(const std::string& halfWidths = "{}") {
        std::string description = "{\"scale\": " + std::to_string(scaleN) +
                                  ", \"halfwidths\": " + halfWidths + ", \"sets\": [";
        for (std::size_t s = 0; s < rules.size(); ++s) {
            const Rule& rule = rules[s];
            description += (s > 0 ? ", " : "") + std::string("{\"name\": \"") + rule.name +
                           "\", \"channel\": " + std::to_string(rule.channel) +
                           ", \"channelless\": " + std::to_string(rule.channelless) +
                           ", \"handles\": [";
            // The oracle gets the objects by handle and reads their geometry from the same drawing
            // file, not from the opened database.
            for (std::size_t i = 0; i < rule.objects.size(); ++i)
                description += (i > 0 ? ", \"" : "\"") + handles[rule.objects[i]] + "\"";
            description += "]}";
        }
        description += "]}";
        const std::filesystem::path json = folder.Path() / "case.json";
        std::ofstream(json) << description;
        return Python({std::string(KEST_COLLISION_TESTS) + "/collision_oracle.py",
                       std::filesystem::path(KEST_PLAN_FIXTURE).parent_path().string(),
                       drawing.string(), json.string()});
    }

    static std::string Python(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "/usr/bin/python3");
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(arguments, std::chrono::seconds(120));
        // A failed program fails the test with its error text, but the output is still returned,
        // so the comparison that follows may fail too.
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    wl::CPlanModel Objects() {
        // Collects just the plan's objects. The model has no trace cuts until a test puts them in.
        wl::CPlanModel model;
        EXPECT_TRUE(wl::CPlanModelBuilder().CollectObjects(model));
        return model;
    }

    planmodeltest::ProjectHost project;
    std::filesystem::path drawing = folder.Path() / "plan.dxf";
    std::vector<std::string> handles;
    std::vector<Rule> rules;
    std::vector<wl::CollisionRuleSet> sets;
    int scaleN = 0;
};

TEST_F(CollisionSearch, LinesPolylinesBlocksCirclesAndTextsAgreeWithShapely) {
    Plan(500,
         {Trace(0, 0, 100, 0, 0), Trace(100, 0, 100, 100, 1),
          // Channel-less segment: limit 2 m, zone 4 units.
          R"({"entity": "line", "points": [[10, 3], [30, 3]]})",
          R"({"entity": "polyline", "points": [[40, -8], [50, -3], [60, -8]]})",
          R"({"entity": "insert", "points": [[70, 5]], "block": "КОЛОДЕЦ"})",
          R"({"entity": "text", "points": [[102, -1]], "text": "за концом"})",
          R"({"entity": "line", "points": [[20, 9], [30, 9]]})",
          // Channel segment: limit 1 m, zone 2 units.
          R"({"entity": "text", "points": [[98.5, 20]], "text": "колодец"})",
          R"({"entity": "circle", "points": [[104, 50]], "radius": 1.0})",
          R"({"entity": "circle", "points": [[102.5, 80]], "radius": 1.0})"},
         {{"Набор1", 1.0, 2.0, {2, 3, 4, 5, 6, 7, 8, 9}}, {"Набор2", 0.0, 3.0, {7, 9}}});
    // At 1:500 a drawing unit is 0.5 m, so a limit of 2 m reaches 4 units and one of 1 m reaches
    // 2. The line at y = 3 is thus 1.5 m away. The oracle checks the whole output; the lines below
    // hold single results to figures worked out by hand.
    const std::string found = Found(Objects());
    EXPECT_EQ(found, Oracle());
    // Three points of the line tie at 1.5 m: the last, its end, is reported.
    EXPECT_NE(found.find("Набор1 30.000000 3.000000 2.000000 1.500000 Нет"), std::string::npos)
        << found;
    // The block's lowest quadrant lies on the zone's edge, 2 m away: it counts.
    EXPECT_NE(found.find("Набор1 70.000000 4.000000 2.000000 2.000000 Нет"), std::string::npos)
        << found;
    // A point beyond the end is measured to the end.
    EXPECT_NE(found.find("Набор1 102.000000 -1.000000 2.000000 1.118034 Нет"), std::string::npos)
        << found;
    // The text stands 1.5 units to the left of the channel segment at x = 100, which is 0.75 m.
    EXPECT_NE(found.find("Набор1 98.500000 20.000000 1.000000 0.750000 Да"), std::string::npos)
        << found;
    // No channel limit: the channel segment is not checked for the second set.
    EXPECT_EQ(found.find("Набор2 98.500000"), std::string::npos) << found;
    // The circle's nearest point is at x = 103, 3 units from the segment and outside the 2-unit
    // zone. The line at y = 9 is likewise beyond the 4 units of the channelless one.
    EXPECT_EQ(found.find("Набор1 104."), std::string::npos) << found;
    EXPECT_EQ(found.find("Набор1 20.000000 9"), std::string::npos) << found;
}

TEST_F(CollisionSearch, TheTraceCutsHalfWidthWidensTheZoneAndIsLeftOutOfTheDistance) {
    Plan(500,
         {Trace(0, 0, 100, 0, 0, "1"), R"({"entity": "text", "points": [[50, 4]], "text": "a"})",
          R"({"entity": "text", "points": [[20, 8]], "text": "b"})",
          R"({"entity": "text", "points": [[80, 0.5]], "text": "c"})"},
         {{"Набор1", 2.0, 2.0, {1, 2, 3}}});
    wl::CPlanModel model = Objects();
    // Without trace cuts the clear distance is measured from the axis.
    EXPECT_EQ(Found(model), Oracle());
    wl::CTraceCutProject cut;
    cut.SetProjectNumber(L"1");
    wl::TraceCutNetProp net;
    net.SetLeft(250.0);
    net.SetRight(250.0);
    cut.AppendNet(net);
    // The model gets a bare pointer to a local object. The list is emptied again below, before the
    // cut and the model are destroyed, so the model does not end up holding a dead pointer.
    model.GetTraceCuts().push_back(&cut);
    // The cuts were put in by hand, not by the builder, so the state that marks them as present is
    // set by hand too.
    model.SetState(wl::CPlanModel::kTraceCuts);
    EXPECT_DOUBLE_EQ(wl::GetTraceCutHalfWidth(model, L"1"), 0.5);
    // A number no cut has gives zero, which leaves the zone and the distance as they are without a
    // cut.
    EXPECT_DOUBLE_EQ(wl::GetTraceCutHalfWidth(model, L"2"), 0.0);
    const std::string found = Found(model);
    model.GetTraceCuts().clear();
    EXPECT_EQ(found, Oracle(R"({"1": 0.5})"));
    // 4 units at 1:500 less the half-width is 1.5 m; 8 units lie outside the 5-unit zone; a
    // point inside the cut is at no clear distance.
    EXPECT_EQ(found,
              "Набор1 50.000000 4.000000 2.000000 1.500000 Нет\n"
              "Набор1 80.000000 0.500000 2.000000 0.000000 Нет\n");
}

TEST_F(CollisionSearch, ErasedObjectsAndSetsWithoutObjectsGiveNothing) {
    Plan(1000,
         {Trace(0, 0, 100, 0, 0), R"({"entity": "line", "points": [[10, 1], [20, 1]]})",
          R"({"entity": "line", "points": [[30, 1], [40, 1]]})"},
         {{"Набор1", 2.0, 2.0, {1, 2}}, {"Набор2", 2.0, 2.0, {}}});
    {
        // Erasing happens in a block of its own, so the line is closed before the search opens the
        // objects.
        AcDbObjectPointer<AcDbEntity> line(sets[0].objects[0], AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    // At 1:1000 a unit is 1 m, so the remaining line lies 1 m away along its whole length. Its
    // points tie and the last one, at x = 40, is reported. The second set has no objects and adds
    // no line.
    EXPECT_EQ(Found(Objects()), "Набор1 40.000000 1.000000 2.000000 1.000000 Нет\n");
}

TEST(CollisionZone, TheRingExtendsTheDistanceOnBothSidesAndBeyondBothEnds) {
    const wl::CHeatMainSegment segment(wl::HeatingMainType::kChannelless, {0.0, 0.0}, {10.0, 0.0});
    AcGePoint2dArray ring;
    ASSERT_TRUE(wl::BuildCollisionZone(2.0, segment, ring));
    // The ring starts at the corner behind the start on the right and runs up the left side. The
    // points at x = 0 and 10 are level with the segment's ends, and those at -2 and 12 lie the
    // distance of 2 beyond them.
    const double expected[][2] = {{-2, -2}, {-2, 2},  {0, 2},   {10, 2},
                                  {12, 2},  {12, -2}, {10, -2}, {0, -2}};
    ASSERT_EQ(ring.length(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(ring[i].x, expected[i][0], 1e-12) << i;
        EXPECT_NEAR(ring[i].y, expected[i][1], 1e-12) << i;
    }
    // A segment of no length has no direction to build on.
    const wl::CHeatMainSegment point(wl::HeatingMainType::kChannelless, {5.0, 5.0}, {5.0, 5.0});
    EXPECT_FALSE(wl::BuildCollisionZone(2.0, point, ring));
}

TEST(CollisionZone, APolylineCornerIsMitred) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
        points.append(p);
    AcGePoint2dArray left;
    // The path runs right and then turns up, so its left side is the inside of the corner. Offset
    // by 1, the two sides are y = 1 and x = 9, and they meet in the single point (9, 1); there is
    // one offset point for each point given.
    ASSERT_TRUE(wl::OffsetPolyline(std::numbers::pi / 2, 1.0, points, left));
    ASSERT_EQ(left.length(), 3);
    EXPECT_NEAR(left[0].y, 1.0, 1e-12);
    EXPECT_NEAR(left[1].x, 9.0, 1e-12);
    EXPECT_NEAR(left[1].y, 1.0, 1e-12);
    EXPECT_NEAR(left[2].x, 9.0, 1e-12);
    AcGePoint2dArray one;
    one.append(AcGePoint2d(0, 0));
    // One point gives no direction to offset along, so the call reports false.
    EXPECT_FALSE(wl::OffsetPolyline(std::numbers::pi / 2, 1.0, one, left));
}

}  // namespace
