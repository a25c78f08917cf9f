/*
 * Registers context menus for entity classes and asks which of them a given selection would be
 * offered. The fixture puts a line, a circle and a text into model space and owns two contexts,
 * whose addresses serve as their identity. Since registrations hold pointers to fixture members,
 * they have to be removed before the fixture goes.
 */
#include <gtest/gtest.h>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/ObjectContextMenu.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

// The overrides do nothing, because the tests compare only context pointers and never open a menu
// or run a command.
class CountingContext : public AcEdUIContext {
public:
    void* getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) override { return nullptr; }
    void onCommand(Adesk::UInt32) override {}
};

class ObjectContextMenus : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        // The document is locked before entities are added to its database.
        acDocManager->lockDocument(document);
        line = Add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
        circle = Add(new AcDbCircle({20, 0, 0}, {0, 0, 1}, 2));
        text = Add(new AcDbMText);
    }
    void TearDown() override {
        // Removing a context that a test did not register, or has already removed, just returns
        // false, so both removals can run unconditionally.
        acedRemoveObjectContextMenu(AcDbCurve::desc(), &curves);
        acedRemoveObjectContextMenu(AcDbLine::desc(), &lines);
        EdSessionTest::TearDown();
    }

    AcDbObjectId Add(AcDbEntity* entity) {
        return platform::db::testing::AddEntity(*database(), database()->modelSpaceId(), entity,
                                                L"0", {});
    }

    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids) array.append(id);
        return array;
    }

    CountingContext curves;
    CountingContext lines;
    AcDbObjectId line;
    AcDbObjectId circle;
    AcDbObjectId text;
    // Only its address matters: it stands for the application, which must not be null.
    int app = 0;
};

TEST_F(ObjectContextMenus, AddingIsRefusedWithoutClassContextOrApplicationAndTwice) {
    EXPECT_FALSE(acedAddObjectContextMenu(nullptr, &curves, &app));
    EXPECT_FALSE(acedAddObjectContextMenu(AcDbCurve::desc(), nullptr, &app));
    EXPECT_FALSE(acedAddObjectContextMenu(AcDbCurve::desc(), &curves, nullptr));
    EXPECT_TRUE(acedAddObjectContextMenu(AcDbCurve::desc(), &curves, &app));
    // The same class and context pair is held once, so one removal is enough and the second one
    // below finds nothing.
    EXPECT_FALSE(acedAddObjectContextMenu(AcDbCurve::desc(), &curves, &app));
    EXPECT_TRUE(acedRemoveObjectContextMenu(AcDbCurve::desc(), &curves));
    EXPECT_FALSE(acedRemoveObjectContextMenu(AcDbCurve::desc(), &curves));
}

TEST_F(ObjectContextMenus, TheNearestClassEverySelectedObjectIsOfOffersItsContexts) {
    ASSERT_TRUE(acedAddObjectContextMenu(AcDbCurve::desc(), &curves, &app));
    ASSERT_TRUE(acedAddObjectContextMenu(AcDbLine::desc(), &lines, &app));
    struct Case {
        AcDbObjectIdArray ids;
        AcEdUIContext* offered;
        const AcRxClass* forClass;
    };
    // A line matches both registrations, but only the nearer class, AcDbLine, answers. Adding the
    // circle moves the common class up to AcDbCurve. The text is no curve, so line and text
    // together get nothing, as do an empty selection and a null id.
    const Case cases[] = {
        {Ids({line}), &lines, AcDbLine::desc()},
        {Ids({line, circle}), &curves, AcDbCurve::desc()},
        {Ids({circle}), &curves, AcDbCurve::desc()},
        {Ids({line, text}), nullptr, nullptr},
        {Ids({}), nullptr, nullptr},
        {Ids({AcDbObjectId()}), nullptr, nullptr},
    };
    for (const Case& each : cases) {
        const std::vector<platform::ed::ObjectContext> found =
            platform::ed::ObjectContextsFor(each.ids);
        // A null context in the table means that no entry at all is expected.
        if (each.offered == nullptr) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].context, each.offered);
        EXPECT_EQ(found[0].forClass, each.forClass);
    }
}

}  // namespace
