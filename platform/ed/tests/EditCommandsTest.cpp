#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditCommands.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

// Draws a line from (0,0) to (1,0) in model space.
void AddLine() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
    space->appendAcDbEntity(line);
    line->close();
}

// Writes "A" at (0,0).
void AddText() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* text = new AcDbText(AcGePoint3d::kOrigin, L"A");
    space->appendAcDbEntity(text);
    text->close();
}

// Draws a three-vertex polyline (0,0), (10,0), (10,10) and a line from (20,0) to (30,0).
void AddPolylineAndLine() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* polyline = new AcDbPolyline;
    for (const AcGePoint2d& vertex : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
        polyline->addVertexAt(polyline->numVerts(), vertex);
    space->appendAcDbEntity(polyline);
    polyline->close();
    auto* line = new AcDbLine({20, 0, 0}, {30, 0, 0});
    space->appendAcDbEntity(line);
    line->close();
}

// Lines from (0,0), (0,10) and (0,100), the first naming the other two in its "LINK" data.
void AddLinkedLines() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    {
        AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForWrite);
        auto* record = new AcDbRegAppTableRecord;
        record->setName(L"LINK");
        apps->add(record);
        record->close();
    }
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    std::vector<AcDbEntity*> lines;
    for (const double y : {0.0, 10.0, 100.0}) {
        auto* line = new AcDbLine({0, y, 0}, {1, y, 0});
        space->appendAcDbEntity(line);
        lines.push_back(line);
    }
    const std::wstring near = platform::db::HandleText(lines[1]->objectId().handle());
    const std::wstring far = platform::db::HandleText(lines[2]->objectId().handle());
    resbuf* data = acutBuildList(AcDb::kDxfRegAppName, L"LINK", AcDb::kDxfXdHandle, near.c_str(),
                                 AcDb::kDxfXdHandle, far.c_str(), 0);
    lines[0]->setXData(data);
    acutRelRb(data);
    for (AcDbEntity* line : lines) line->close();
}

class EditCommandsTest : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
        acedRegCmds->addCommand(L"TEST", L"ADDLINE", L"ADDLINE", ACRX_CMD_MODAL, &AddLine);
        acedRegCmds->addCommand(L"TEST", L"ADDTEXT", L"ADDTEXT", ACRX_CMD_MODAL, &AddText);
        acedRegCmds->addCommand(L"TEST", L"ADDSHAPES", L"ADDSHAPES", ACRX_CMD_MODAL,
                                &AddPolylineAndLine);
        acedRegCmds->addCommand(L"TEST", L"ADDLINKED", L"ADDLINKED", ACRX_CMD_MODAL,
                                &AddLinkedLines);
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"TEST");
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    void run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }

    // The start points of the lines left in model space.
    std::vector<AcGePoint3d> lineStarts() {
        std::vector<AcGePoint3d> starts;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
            if (line.openStatus() == Acad::eOk) starts.push_back(line->startPoint());
        }
        return starts;
    }
};

using Points = std::vector<AcGePoint3d>;

TEST_F(EditCommandsTest, EraseTakesTheChosenObjectsAndUAndRedoTakeItBackAndForth) {
    run({L"ADDLINE", L"ADDLINE", L"ERASE", L"L", L""});
    EXPECT_EQ(lineStarts().size(), 1u);
    run({L"U"});
    EXPECT_EQ(lineStarts().size(), 2u);
    run({L"REDO"});
    EXPECT_EQ(lineStarts().size(), 1u);
}

TEST_F(EditCommandsTest, MoveAndCopyDisplaceByTheTwoPoints) {
    run({L"ADDLINE", L"MOVE", L"ALL", L"", L"1,1", L"3,4"});
    EXPECT_EQ(lineStarts(), (Points{{2, 3, 0}}));
    run({L"COPY", L"P", L"", L"0,0", L"0,5"});
    EXPECT_EQ(lineStarts(), (Points{{2, 3, 0}, {2, 8, 0}}));
    run({L"UNDO", L"2"});
    EXPECT_EQ(lineStarts(), (Points{{0, 0, 0}}));
    run({L"UNDO", L"", L"U"});
    EXPECT_TRUE(lineStarts().empty());
    EXPECT_NE(platform::ed::commandLineText().find(L"Everything has been undone"),
              std::wstring::npos);
}

// The lines of model space by the height they start at.
std::map<double, AcDbObjectId> LinesByHeight(AcDbDatabase& drawing) {
    std::map<double, AcDbObjectId> byHeight;
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
        byHeight[line->startPoint().y] = id;
    }
    return byHeight;
}

// The entity handles a line's extended data holds, in order.
std::vector<std::wstring> NamedBy(const AcDbObjectId& id) {
    std::vector<std::wstring> handles;
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
    resbuf* data = line->xData(L"LINK");
    for (const resbuf* item = data; item != nullptr; item = item->rbnext)
        if (item->restype == AcDb::kDxfXdHandle) handles.push_back(item->resval.rstring);
    acutRelRb(data);
    return handles;
}

std::wstring HandleOf(const AcDbObjectId& id) { return platform::db::HandleText(id.handle()); }

// As a deep clone does, a copy's entity handles name the copies of the entities copied with it,
// and the entities left where they were, so that the originals stay their own originals'.
TEST_F(EditCommandsTest, ACopyNamesTheCopiesOfWhatWasCopiedWithIt) {
    run({L"ADDLINKED", L"COPY", L"W", L"-1,-1", L"2,11", L"", L"0,0", L"0,500"});
    auto lines = LinesByHeight(*database());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(NamedBy(lines[0.0]), (std::vector{HandleOf(lines[10.0]), HandleOf(lines[100.0])}));
    EXPECT_EQ(NamedBy(lines[500.0]), (std::vector{HandleOf(lines[510.0]), HandleOf(lines[100.0])}));
}

// Through the clipboard the copies name each other too; an entity left behind is another
// drawing's, and is named by none, so that an undo of the paste, or an erase of what was
// pasted, leaves the originals' entities alone.
TEST_F(EditCommandsTest, APasteNamesThePastedCopiesAndNothingLeftBehind) {
    run({L"ADDLINKED", L"COPYCLIP", L"W", L"-1,-1", L"2,11", L"", L"PASTECLIP", L"0,500"});
    auto lines = LinesByHeight(*database());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(NamedBy(lines[0.0]), (std::vector{HandleOf(lines[10.0]), HandleOf(lines[100.0])}));
    EXPECT_EQ(NamedBy(lines[500.0]), (std::vector<std::wstring>{HandleOf(lines[510.0]), L"0"}));
}

TEST_F(EditCommandsTest, RotateTurnsAboutTheBasePointAndScaleGrowsFromIt) {
    run({L"ADDLINE", L"ROTATE", L"ALL", L"", L"1,0", L"90"});
    EXPECT_TRUE(lineStarts().at(0).isEqualTo({1, -1, 0}));
    run({L"SCALE", L"ALL", L"", L"1,0", L"2"});
    EXPECT_TRUE(lineStarts().at(0).isEqualTo({1, -2, 0}));
    // An empty angle keeps the objects as they are; a scale factor must be given.
    run({L"ROTATE", L"ALL", L"", L"5,5", L""});
    EXPECT_TRUE(lineStarts().at(0).isEqualTo({1, -2, 0}));
    run({L"U", L"U"});
    EXPECT_TRUE(lineStarts().at(0).isEqualTo({1, -1, 0}));
    run({L"U"});
    EXPECT_TRUE(lineStarts().at(0).isEqualTo({0, 0, 0}));
}

TEST_F(EditCommandsTest, PasteClipPlacesTheCopiedObjectsByTheirLowerLeftCorner) {
    run({L"ADDLINE", L"MOVE", L"ALL", L"", L"0,0", L"2,3", L"COPYCLIP", L"ALL", L""});
    // The clipboard keeps what was copied, not the drawing's later state.
    run({L"ERASE", L"ALL", L"", L"PASTECLIP", L"10,10", L"PASTECLIP", L"0,0"});
    EXPECT_EQ(lineStarts(), (Points{{10, 10, 0}, {0, 0, 0}}));
    run({L"U"});
    EXPECT_EQ(lineStarts(), (Points{{10, 10, 0}}));
}

TEST_F(EditCommandsTest, StretchMovesTheVerticesAndEndsInsideTheCrossingWindow) {
    // The window takes the polyline's middle vertex and the line's start.
    run({L"ADDSHAPES", L"ADDTEXT", L"MOVE", L"L", L"", L"0,0", L"15,0.5", L"STRETCH", L"C", L"8,-1",
         L"22,5", L"", L"0,0", L"0,5"});
    AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForRead);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space.close();
    ASSERT_EQ(ids.size(), 3u);
    {
        AcDbObjectPointer<AcDbPolyline> polyline(ids[0], AcDb::kForRead);
        ASSERT_EQ(polyline.openStatus(), Acad::eOk);
        AcGePoint2d vertex;
        const AcGePoint2d expected[] = {{0, 0}, {10, 5}, {10, 10}};
        for (unsigned i = 0; i < 3; ++i) {
            polyline->getPointAt(i, vertex);
            EXPECT_TRUE(vertex.isEqualTo(expected[i])) << i;
        }
        AcDbObjectPointer<AcDbLine> line(ids[1], AcDb::kForRead);
        EXPECT_TRUE(line->startPoint().isEqualTo({20, 5, 0}));
        EXPECT_TRUE(line->endPoint().isEqualTo({30, 0, 0}));
        // Wholly inside, the text moves as a whole.
        AcDbObjectPointer<AcDbText> text(ids[2], AcDb::kForRead);
        EXPECT_TRUE(text->position().isEqualTo({15, 5.5, 0}));
    }
    run({L"U"});
    AcDbObjectPointer<AcDbPolyline> polyline(ids[0], AcDb::kForRead);
    AcGePoint2d vertex;
    polyline->getPointAt(1, vertex);
    EXPECT_TRUE(vertex.isEqualTo({10, 0}));
}

TEST_F(EditCommandsTest, ChangeMovesALinesNearerEndAndAsksATextForEachOfItsValues) {
    run({L"ADDLINE", L"CHANGE", L"ALL", L"", L"0.9,0.5"});
    AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForRead);
    const AcDbObjectId lineId = space->entityIds().at(0);
    space.close();
    {
        AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForRead);
        EXPECT_TRUE(line->startPoint().isEqualTo({0, 0, 0}));
        EXPECT_TRUE(line->endPoint().isEqualTo({0.9, 0.5, 0}));
    }
    run({L"ADDTEXT", L"CHANGE", L"L", L"", L"", L"5,5", L"90", L"B"});
    run({L"CHANGE", L"L", L"", L"", L"", L"", L""});
    AcDbObjectPointer<AcDbBlockTableRecord> again(database()->modelSpaceId(), AcDb::kForRead);
    AcDbObjectPointer<AcDbText> text(again->entityIds().at(1), AcDb::kForRead);
    ASSERT_EQ(text.openStatus(), Acad::eOk);
    EXPECT_TRUE(text->position().isEqualTo({5, 5, 0}));
    EXPECT_NEAR(text->rotation(), M_PI / 2, 1e-12);
    EXPECT_STREQ(text->textStringConst(), L"B");
}

TEST_F(EditCommandsTest, AChoiceLeftUnfinishedLeavesTheDrawingAlone) {
    run({L"ADDLINE"});
    platform::ed::CommandSession session;
    for (const wchar_t* line : {L"ERASE", L"ALL"}) session.type(line);
    EXPECT_FALSE(session.run().ok);
    EXPECT_EQ(lineStarts().size(), 1u);
}

}  // namespace
