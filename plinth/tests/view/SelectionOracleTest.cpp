/*
 * Builds a small drawing, runs the entity searches on it and lets a separate script judge the
 * answers. The fixture fills model and paper space with lines, circles, polylines and a text on
 * layers with awkward names, noting the layout of each entity. The test then runs a table of
 * filter queries and a table of fences and writes each input with the handles found as JSON.
 * Finally it saves the drawing as DXF and passes its path and the JSON to the script, so few
 * expected results stand here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/db/testing/Json.h"
#include "platform/testing/TempFolder.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"
#include "plinth/view/EntitySearch.h"

namespace {

using namespace dbtest::json;
using Names = std::vector<CString>;

std::string Texts(const Names& names) {
    std::vector<std::string> items;
    for (const CString& name : names) items.push_back(Text(name.GetString()));
    return Array(items);
}

// Entities are named by handle because handles are written to the saved drawing, while an
// AcDbObjectId has a meaning only in the running session.
std::string Handle(const AcDbObjectId& id) { return Text(platform::db::HandleText(id.handle())); }

AcDbPolyline* Polyline(const std::vector<AcGePoint2d>& points, bool closed) {
    auto* polyline = new AcDbPolyline();
    // numVerts() is the index just past the last vertex, so each point is appended and the order
    // is kept.
    for (const AcGePoint2d& point : points) polyline->addVertexAt(polyline->numVerts(), point);
    polyline->setClosed(closed);
    return polyline;
}

class SelectionOracle : public DocumentSession {
protected:
    SelectionOracle() {
        // Two names contain @ and #, which are wildcards in AutoCAD patterns: # stands for a
        // digit, so T#2 read as a pattern also covers T12. The near twins Сеть21 and T12 are there
        // to show how such names are treated.
        for (const wchar_t* layer : {L"Сеть@1", L"Сеть21", L"T#2", L"T12", L"TRASSA"})
            platform::db::testing::AddLayer(*db(), layer);
        const AcDbObjectId model = db()->modelSpaceId();
        const AcDbObjectId paper = db()->paperSpaceId();
        add(model, new AcDbLine({0, 0, 0}, {10, 0, 0}), L"Сеть@1", {L"KEST", L"NET"});
        add(model, new AcDbLine({0, 5, 0}, {10, 15, 0}), L"T#2", {});
        add(model, new AcDbCircle({20, 0, 0}, {0, 0, 1}, 4), L"Сеть21", {L"KEST"});
        // The normal points down. DXF stores a circle's centre in the object's own coordinates,
        // where this one has x = -40, so a reader of the file must turn it back to get 40.
        add(model, new AcDbCircle({40, 40, 0}, {0, 0, -1}, 2), L"T12", {L"NET"});
        add(model, Polyline({{30, -10}, {35, -5}, {30, 0}}, false), L"TRASSA", {L"KEST"});
        // Closed, so the edge from (-20, -10) back to (-20, -20) exists without a fifth vertex.
        add(model, Polyline({{-20, -20}, {-10, -20}, {-10, -10}, {-20, -10}}, true), L"T12",
            {L"KEST", L"NET"});
        // Kept because the fence loop asks for this entity by id.
        text =
            add(model, new AcDbText({5, 5, 0}, L"ТК-1", AcDbObjectId::kNull, 2.5, 0), L"T12", {});
        add(paper, new AcDbLine({0, 0, 0}, {2, 0, 0}), L"Сеть21", {L"KEST"});
        add(paper, new AcDbCircle({50, 50, 0}, {0, 0, 1}, 5), L"T#2", {L"NET"});
    }

    // Adds the entity and records its layout name, which ByLayout needs later. Entities have to go
    // through here to be reported under a proper layout.
    AcDbObjectId add(AcDbObjectId space, AcDbEntity* entity, const wchar_t* layer,
                     const std::vector<const wchar_t*>& applications) {
        const AcDbObjectId id =
            platform::db::testing::AddEntity(*db(), space, entity, layer, applications);
        layoutOf[id] = space == db()->modelSpaceId() ? "Model" : "Layout1";
        return id;
    }

    // The handles found, by layout.
    std::string ByLayout(const AcDbObjectIdArray& ids) {
        std::map<std::string, std::vector<std::string>> found;
        // An id that add did not record gets an empty layout name from operator[], so it shows up
        // as a group of its own instead of being lost. Layouts without a hit do not appear at all.
        for (int i = 0; i < ids.length(); ++i) found[layoutOf[ids[i]]].push_back(Handle(ids[i]));
        std::vector<std::pair<std::string, std::string>> members;
        for (const auto& [layout, handles] : found) members.emplace_back(layout, Array(handles));
        return Object(members);
    }

    std::map<AcDbObjectId, std::string> layoutOf;
    AcDbObjectId text;
};

TEST_F(SelectionOracle, FilteredSearchesAndFencesAgreeWithTheIndependentReaders) {
    struct Query {
        Names types;
        Names applications;
        Names layers;
    };
    // An empty list means no filter of that kind. The layer patterns also vary in case, such as
    // t1? against T12, and the last query gives two patterns at once.
    const std::vector<Query> queries = {
        {{}, {}, {}},
        {{L"LINE"}, {}, {}},
        {{L"LINE", L"CIRCLE"}, {L"KEST"}, {}},
        {{}, {L"KEST", L"NET"}, {}},
        {{}, {}, {L"Сеть@1"}},
        {{}, {}, {L"СЕТЬ*"}},
        {{}, {}, {L"T#2", L"t1?"}},
        {{L"LWPOLYLINE"}, {L"NET"}, {L"T*"}},
        {{L"TEXT", L"CIRCLE"}, {}, {L"T?2", L"*21"}},
    };
    std::vector<std::string> queryJson;
    for (const Query& query : queries) {
        AcDbObjectIdArray ids;
        cmnAcadDB::getEntities(query.types, query.applications, query.layers, ids);
        queryJson.push_back(Object({{"types", Texts(query.types)},
                                    {"applications", Texts(query.applications)},
                                    {"layers", Texts(query.layers)},
                                    {"found", ByLayout(ids)}}));
    }

    struct Fence {
        std::vector<AcGePoint3d> points;
        Names types;
        CString layer;
        Names applications;
    };
    // The bent fence passes the circle at (20, 0) with its first leg, which is 5 away against a
    // radius of 4, and cuts it with the second, about 3.5 away. The fence from (-15, -15) to (-14,
    // -14) lies wholly inside the closed square and touches no edge. The last one is far from
    // everything.
    const std::vector<Fence> fences = {
        {{{5, -5, 0}, {5, 20, 0}}, {}, L"", {}},
        {{{-30, -15, 0}, {50, -15, 0}}, {}, L"", {}},
        {{{15, -10, 0}, {15, 10, 0}, {33, -8, 0}, {45, 45, 0}}, {}, L"", {}},
        {{{15, -10, 0}, {15, 10, 0}, {33, -8, 0}, {45, 45, 0}}, {L"CIRCLE"}, L"", {}},
        {{{15, -10, 0}, {15, 10, 0}, {33, -8, 0}, {45, 45, 0}}, {}, L"", {L"KEST"}},
        {{{-50, 3, 0}, {50, 3, 0}}, {L"LINE", L"LWPOLYLINE"}, L"T*", {}},
        {{{-15, -15, 0}, {-14, -14, 0}}, {}, L"", {}},
        {{{100, 100, 0}, {200, 100, 0}}, {}, L"", {}},
    };
    std::vector<std::string> fenceJson;
    for (const Fence& fence : fences) {
        AcArray<AcGePoint3d> points;
        std::vector<std::string> plan;
        for (const AcGePoint3d& point : fence.points) {
            points.append(point);
            plan.push_back(Array({Number(point.x), Number(point.y)}));
        }
        AcDbObjectIdArray ids;
        const bool found = cmnAcadDB::GetIntersectedEntitiesWcs(points, fence.types, fence.layer,
                                                                fence.applications, ids, true);
        // The return value must say the same as the array: true exactly when something was found.
        EXPECT_EQ(found, !ids.isEmpty());
        // A text is met by the outline of its extents.
        EXPECT_EQ(ids.contains(text), &fence == &fences.front());
        std::vector<std::string> handles;
        for (int i = 0; i < ids.length(); ++i) handles.push_back(Handle(ids[i]));
        fenceJson.push_back(Object({{"points", Array(plan)},
                                    {"types", Texts(fence.types)},
                                    {"layer", Text(fence.layer.GetString())},
                                    {"applications", Texts(fence.applications)},
                                    {"found", Array(handles)}}));
    }
    // Must outlive the script call below, which reads the drawing saved in this folder.
    kest::testing::TempFolder folder;
    const std::string drawing = (folder.Path() / "selection.dxf").string();
    ASSERT_EQ(db()->saveAs(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
    plinthtest::ExpectScriptAgrees("selection_oracle.py",
                                   Object({{"drawing", Text(platform::Utf8ToWide(drawing))},
                                           {"queries", Array(queryJson)},
                                           {"fences", Array(fenceJson)}}));
}

}  // namespace
