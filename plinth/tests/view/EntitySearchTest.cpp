#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/EntitySearch.h"

namespace {

using Ids = std::vector<AcDbObjectId>;
using Names = std::vector<CString>;

class EntitySearch : public DocumentSession {
protected:
    EntitySearch() {
        for (const wchar_t* layer : {L"Сеть@1", L"Сеть21", L"T#2", L"T12"})
            platform::db::testing::AddLayer(*db(), layer);
        both = add(db()->modelSpaceId(), new AcDbLine({0, 0, 0}, {1, 0, 0}), L"Сеть@1",
                   {L"KEST", L"NET"});
        kest = add(db()->modelSpaceId(), new AcDbCircle({0, 0, 0}, {0, 0, 1}, 1), L"Сеть21",
                   {L"KEST"});
        plain = add(db()->modelSpaceId(), new AcDbLine({0, 0, 0}, {0, 1, 0}), L"T#2", {});
        other =
            add(db()->modelSpaceId(), new AcDbCircle({5, 0, 0}, {0, 0, 1}, 1), L"T12", {L"NET"});
        paper = add(db()->paperSpaceId(), new AcDbLine({0, 0, 0}, {2, 0, 0}), L"0", {});
    }

    AcDbObjectId add(AcDbObjectId space, AcDbEntity* entity, const wchar_t* layer,
                     const std::vector<const wchar_t*>& applications) {
        return platform::db::testing::AddEntity(*db(), space, entity, layer, applications);
    }

    static Ids Of(const AcDbObjectIdArray& ids) {
        Ids found;
        for (int i = 0; i < ids.length(); ++i) found.push_back(ids[i]);
        return found;
    }

    AcDbObjectId both, kest, plain, other, paper;
};

TEST_F(EntitySearch, EmptyInputsFindEveryEntityOfEveryLayout) {
    AcDbObjectIdArray ids;
    ASSERT_TRUE(cmnAcadDB::getEntities(Names{}, CString(), CString(), ids));
    EXPECT_EQ(Of(ids), (Ids{both, kest, plain, other, paper}));
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(EntitySearch, TypesApplicationsAndLayers) {
    struct Case {
        Names types;
        CString application;
        CString layer;
        Ids expected;
    };
    const std::vector<Case> cases = {
        {{L"LINE"}, L"", L"", {both, plain, paper}},
        {{L"CIRCLE", L"line"}, L"KEST", L"", {both, kest}},
        {{}, L"NET", L"", {both, other}},
        {{}, L"", L"Сеть@1", {both}},
        {{}, L"", L"T#2", {plain}},
        {{}, L"", L"СЕТЬ*", {both, kest}},
        {{}, L"", L"T?2", {plain, other}},
        {{}, L"", L"T#*", {plain}},
        {{L"ARC"}, L"", L"", {}},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray ids;
        ids.append(paper);
        EXPECT_EQ(cmnAcadDB::getEntities(c.types, c.application, c.layer, ids), !c.expected.empty())
            << c.layer;
        Ids expected{paper};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(Of(ids), expected) << c.layer;
    }
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(EntitySearch, ListsOfApplicationsAllHoldAndLayerNamesAreTrimmed) {
    AcDbObjectIdArray ids;
    ASSERT_TRUE(cmnAcadDB::getEntities(Names{}, Names{L"KEST", L"NET"}, CString(), ids));
    EXPECT_EQ(Of(ids), (Ids{both}));

    ids.removeAll();
    ASSERT_TRUE(
        cmnAcadDB::getEntities(Names{}, Names{}, Names{L"  T#2 ", L"", L"   ", L"Сеть21"}, ids));
    EXPECT_EQ(Of(ids), (Ids{kest, plain}));

    ids.removeAll();
    ASSERT_TRUE(cmnAcadDB::getEntities(Names{L"CIRCLE"}, Names{}, Names{L" ", L""}, ids));
    EXPECT_EQ(Of(ids), (Ids{kest, other}));
}

TEST_F(EntitySearch, ModelSpaceSearchComparesExactlyAndTakesAnyApplication) {
    AcDbObjectIdArray ids;
    ASSERT_TRUE(cmnAcadDB::getEntitiesDb(Names{}, Names{L"KEST", L"NET"}, Names{}, ids));
    EXPECT_EQ(Of(ids), (Ids{both, kest, other}));

    ids.removeAll();
    ASSERT_TRUE(cmnAcadDB::getEntitiesDb(Names{L"line", L"CIRC*"}, Names{}, Names{}, ids));
    EXPECT_TRUE(ids.isEmpty());
    ASSERT_TRUE(cmnAcadDB::getEntitiesDb(Names{L"LINE"}, Names{}, Names{}, ids, db()));
    EXPECT_EQ(Of(ids), (Ids{both, plain}));

    ids.removeAll();
    ASSERT_TRUE(cmnAcadDB::getEntitiesDb(Names{}, Names{}, Names{L"T#2", L"сеть21"}, ids));
    EXPECT_EQ(Of(ids), (Ids{plain}));
}

TEST_F(EntitySearch, PolylineKeepsWhatItReachesInTheUcsAndChangesNothing) {
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    AcDbPolyline path;
    path.addVertexAt(0, AcGePoint2d(0, 0));
    path.addVertexAt(1, AcGePoint2d(10, 0));
    const AcDbObjectId crossed =
        add(db()->modelSpaceId(), new AcDbLine({102, -1, 0}, {102, 1, 0}), L"0", {});
    const AcDbObjectId worldOnly =
        add(db()->modelSpaceId(), new AcDbLine({2, -1, 0}, {2, 1, 0}), L"0", {});
    const AcDbObjectId holding =
        add(db()->modelSpaceId(), new AcDbCircle({105, 0, 0}, {0, 0, 1}, 20), L"0", {});
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : {worldOnly, crossed, kest, holding}) ids.append(id);
    cmnAcadDB::filterEntitiesOnPolyLine(path, ids);
    EXPECT_EQ(Of(ids), (Ids{crossed, holding}));

    AcDbObjectPointer<AcDbLine> line(crossed, AcDb::kForRead);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(102, -1, 0));
}

TEST_F(EntitySearch, PolylineFilterStopsAtAnEntityWithoutExtents) {
    AcDbPolyline path;
    path.addVertexAt(0, AcGePoint2d(0, 0));
    path.addVertexAt(1, AcGePoint2d(10, 0));
    const AcDbObjectId far =
        add(db()->modelSpaceId(), new AcDbLine({50, 50, 0}, {51, 51, 0}), L"0", {});
    const AcDbObjectId empty = add(db()->modelSpaceId(), new AcDbPolyline, L"0", {});
    AcDbExtents none;
    {
        AcDbObjectPointer<AcDbPolyline> opened(empty, AcDb::kForRead);
        ASSERT_NE(opened->getGeomExtents(none), Acad::eOk);
    }
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : {far, empty, far}) ids.append(id);
    cmnAcadDB::filterEntitiesOnPolyLine(path, ids);
    EXPECT_EQ(Of(ids), (Ids{empty, far}));
}

TEST_F(EntitySearch, PickedBlockReferencesOfTheNamedBlocks) {
    const auto block = [&](const wchar_t* name) {
        AcDbObjectPointer<AcDbBlockTable> table(db()->blockTableId(), AcDb::kForWrite);
        auto record = std::make_unique<AcDbBlockTableRecord>();
        record->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(record), id), Acad::eOk);
        return id;
    };
    const AcDbObjectId well =
        add(db()->modelSpaceId(), new AcDbBlockReference({1, 1, 0}, block(L"КОЛОДЕЦ")), L"0", {});
    const AcDbObjectId chamber =
        add(db()->modelSpaceId(), new AcDbBlockReference({2, 1, 0}, block(L"ТК1")), L"0", {});

    struct Case {
        Names names;
        std::vector<std::wstring> answers;
        bool found;
        Ids expected;
    };
    const std::vector<Case> cases = {
        {{L"колодец"}, {L"ALL", L""}, true, {well}},
        {{L"", L"ТК#", L"КОЛ*"}, {L"ALL", L""}, true, {well, chamber}},
        {{L"КОЛОДЕЦ"}, {L"L", L""}, false, {}},
        {{L"ТК1"}, {L"L", L""}, true, {chamber}},
        {{L""}, {L"ALL", L""}, false, {}},
        {{L"ТК1"}, {}, false, {}},
    };
    for (const Case& c : cases) {
        platform::Interaction::instance().ClearPromptAnswers();
        for (const std::wstring& answer : c.answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
        AcDbObjectIdArray ids;
        EXPECT_EQ(cmnAcadDB::getBlocksByNameWithPrompt(c.names, ids), c.found);
        EXPECT_EQ(Of(ids), c.expected);
    }
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

}  // namespace
