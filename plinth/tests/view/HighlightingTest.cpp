#include <gtest/gtest.h>

#include <vector>

#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "plinth/database/ErrorStatus.h"
#include "plinth/database/Groups.h"
#include "plinth/database/Layers.h"
#include "plinth/tests/BlockTestDrawing.h"
#include "plinth/view/Highlighting.h"

// A reactor object that notes, whenever it hears of a change, whether an attaching or
// detaching is under way for it and its target.
class KestTestListener : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(KestTestListener);

    void modified(const AcDbObject* dbObj) override {
        heard.push_back({cmnAcadDB::CPersistentReactor::HasSender(objectId()),
                         cmnAcadDB::CPersistentReactor::HasTarget(dbObj->objectId())});
    }

    void erased(const AcDbObject*, Adesk::Boolean erasing) override { erasures.push_back(erasing); }

    std::vector<bool> erasures;
    struct Heard {
        bool sender;
        bool target;
    };
    std::vector<Heard> heard;
};

ACRX_DXF_DEFINE_MEMBERS(KestTestListener, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTTESTLISTENER, KestTests)

namespace {

using cmnAcadDB::CHighliteEntity;
using cmnAcadDB::CPersistentReactor;

class Highlighting : public BlockSession {
protected:
    Highlighting() {
        KestTestListener::rxInit();
        for (AcDbObjectId& id : lines) id = addLine(db());
    }
    ~Highlighting() override { deleteAcRxClass(KestTestListener::desc()); }

    static bool lit(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        return entity->isHighlighted();
    }

    AcDbObjectIdArray all() const {
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : lines) ids.append(id);
        return ids;
    }

    AcDbObjectId lines[3];
};

TEST_F(Highlighting, TheWalkStopsAtAnEntityThatDoesNotOpenForWrite) {
    AcDbObjectId locked;
    ASSERT_EQ(cmnAcadDB::createLayer(locked, L"Закрытый", L"CONTINUOUS", 7, AcDb::kLnWtByLayer,
                                     true, false, false, false, false, db()),
              Acad::eOk);
    {
        AcDbObjectPointer<AcDbEntity> second(lines[1], AcDb::kForWrite);
        second->setLayer(locked);
    }
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(locked, AcDb::kForWrite);
        layer->setIsLocked(true);
    }
    {
        const CHighliteEntity highlighter(all());
        EXPECT_TRUE(lit(lines[0]));
        EXPECT_FALSE(lit(lines[1]));
        EXPECT_FALSE(lit(lines[2]));
    }
    EXPECT_FALSE(lit(lines[0]));
}

TEST_F(Highlighting, CopiesAndAssignmentsLeaveLitWhatAnotherHighlighterHolds) {
    CHighliteEntity source(lines[0]);
    {
        const CHighliteEntity copy = source;
        EXPECT_TRUE(lit(lines[0]));
    }
    EXPECT_TRUE(lit(lines[0]));
    {
        CHighliteEntity other(lines[1]);
        other.Add(lines[2]);
        EXPECT_TRUE(lit(lines[2]));
        other = source;
        EXPECT_FALSE(lit(lines[1]));
        EXPECT_FALSE(lit(lines[2]));
        EXPECT_TRUE(lit(lines[0]));
    }
    EXPECT_TRUE(lit(lines[0]));
}

TEST_F(Highlighting, ErasedEntitiesAreLeftAlone) {
    auto* highlighter = new CHighliteEntity(all());
    for (const AcDbObjectId& id : lines) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        entity->erase();
    }
    delete highlighter;
    SUCCEED();
}

TEST_F(Highlighting, AttachingIsOnRecordWhileTheTargetTellsItsReactors) {
    AcDbObjectId listenerId;
    {
        AcDbObjectPointer<AcDbDictionary> named(db()->namedObjectsDictionaryId(), AcDb::kForWrite);
        AcDbObjectPointer<KestTestListener> listener;
        listener.create();
        ASSERT_EQ(named->setAt(L"KEST_LISTENER", listener, listenerId), Acad::eOk);
    }
    CPersistentReactor reactor(listenerId);
    EXPECT_TRUE(reactor.IsValid());
    reactor.AddTo(lines[0]);
    EXPECT_FALSE(CPersistentReactor::HasSender(listenerId));
    EXPECT_FALSE(CPersistentReactor::HasTarget(lines[0]));
    AcDbObjectIdArray reactors;
    ASSERT_EQ(cmnAcadDB::getObjectPersistentReactorsIds(lines[0], reactors), Acad::eOk);
    ASSERT_EQ(reactors.length(), 1);
    EXPECT_EQ(reactors[0], listenerId);
    {
        AcDbObjectPointer<AcDbLine> line(lines[0], AcDb::kForWrite);
        line->setEndPoint(AcGePoint3d(5, 5, 0));
    }
    reactor.RemoveFrom(lines[0]);
    reactor.RemoveFrom(lines[1]);
    reactors.removeAll();
    cmnAcadDB::getObjectPersistentReactorsIds(lines[0], reactors);
    EXPECT_TRUE(reactors.isEmpty());
    AcDbObjectPointer<KestTestListener> listener(listenerId, AcDb::kForRead);
    // Detached, the listener no longer hears of the line's closing.
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_TRUE(listener->heard[0].sender && listener->heard[0].target);
    EXPECT_FALSE(listener->heard[1].sender || listener->heard[1].target);
    listener.close();
    reactor.AddTo(lines[1]);
    {
        AcDbObjectPointer<AcDbEntity> line(lines[1], AcDb::kForWrite);
        line->erase();
        line->erase(false);
    }
    ASSERT_EQ(listener.open(listenerId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(listener->erasures, (std::vector<bool>{true, false}));
    EXPECT_THROW(reactor.AddTo(AcDbObjectId::kNull), cmnAcadDB::CErrorStatus);
    EXPECT_FALSE(CPersistentReactor::HasSender(listenerId));
}

TEST_F(Highlighting, OnlyEntitiesOfOtherBlocksAreTemporary) {
    AcDbObjectPointer<AcDbEntity> inModel(lines[0], AcDb::kForRead);
    EXPECT_FALSE(cmnAcadDB::IsTempObject(*inModel.object()));
    AcDbObjectPointer<AcDbBlockTableRecord> block(well, AcDb::kForRead);
    AcDbObjectPointer<AcDbEntity> inBlock(block->entityIds().front(), AcDb::kForRead);
    EXPECT_TRUE(cmnAcadDB::IsTempObject(*inBlock.object()));
    cmnGroupFuncs::appendEntToGroup(lines[1], L"Узел", true);
    AcDbObjectId groupId;
    ASSERT_EQ(cmnGroupFuncs::getGroupId(groupId, L"Узел"), Acad::eOk);
    AcDbObjectPointer<AcDbGroup> group(groupId, AcDb::kForRead);
    EXPECT_FALSE(cmnAcadDB::IsTempObject(*group.object()));
}

}  // namespace
