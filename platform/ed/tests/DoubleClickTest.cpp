#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/DoubleClick.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

struct Click {
    AcGePoint3d point;
    std::vector<AcDbObjectId> picked;
};

class ClickReactor : public AcEditorReactor {
public:
    void beginDoubleClick(const AcGePoint3d& clickPoint) override {
        clicks.push_back({clickPoint, platform::ed::pickFirstSelection().entities});
    }
    void commandWillStart(const ACHAR* name) override { commands.push_back(name); }

    std::vector<Click> clicks;
    std::vector<std::wstring> commands;
};

class DoubleClick : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        platform::Interaction::instance().Reset();
        acDocManager->lockDocument(document);
        line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
        circle = add(new AcDbCircle(AcGePoint3d(50, 0, 0), AcGeVector3d::kZAxis, 10));
        acDocManager->unlockDocument(document);
        acedEditor->addReactor(&reactor);
    }
    void TearDown() override {
        acedEditor->removeReactor(&reactor);
        acedSSSetFirst(nullptr, nullptr);
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    AcDbObjectId add(AcDbEntity* entity) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        return id;
    }

    platform::ed::SessionResult run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& entry : lines) session.type(entry);
        return session.run();
    }

    ClickReactor reactor;
    AcDbObjectId line, circle;
};

TEST_F(DoubleClick, TheReactorsHearThePointWithTheTopmostEntityPickedAndNoCommandRuns) {
    const auto result = run({L"DBLCLICK 10,0", L"dblclick 60,0.01", L"DBLCLICK 10,40"});
    ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(result.commandsRun, 0);
    EXPECT_TRUE(reactor.commands.empty());
    ASSERT_EQ(reactor.clicks.size(), 3u);
    EXPECT_EQ(reactor.clicks[0].point, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(reactor.clicks[0].picked, (std::vector<AcDbObjectId>{line}));
    // The circle is drawn over the line where they cross.
    EXPECT_EQ(reactor.clicks[1].picked, (std::vector<AcDbObjectId>{circle}));
    EXPECT_TRUE(reactor.clicks[2].picked.empty());
    EXPECT_TRUE(platform::ed::pickFirstSelection().entities.empty());
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(DoubleClick, ThePointIsTypedInTheCurrentUcsAndHeardInWorldCoordinates) {
    AcGeMatrix3d shifted;
    shifted.setToTranslation(AcGeVector3d(100, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(shifted), Acad::eOk);
    ASSERT_TRUE(platform::ed::DoubleClick(L"DBLCLICK -50,10"));
    ASSERT_EQ(reactor.clicks.size(), 1u);
    EXPECT_EQ(reactor.clicks[0].point, AcGePoint3d(50, 10, 0));
    EXPECT_EQ(reactor.clicks[0].picked, (std::vector<AcDbObjectId>{circle}));
}

TEST_F(DoubleClick, AnEntryWithoutAPointIsNoDoubleClick) {
    for (const std::wstring entry : {L"DBLCLICK", L"DBLCLICK ", L"DBLCLICKS 1,1", L"LINE 1,1"})
        EXPECT_FALSE(platform::ed::IsDoubleClick(entry)) << platform::WideToUtf8(entry);
    EXPECT_FALSE(platform::ed::DoubleClick(L"DBLCLICK 1,x"));
    const auto result = run({L"DBLCLICK 1;2"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.failure.find(L"DBLCLICK 1;2"), std::wstring::npos);
    EXPECT_TRUE(reactor.clicks.empty());
}

}  // namespace
