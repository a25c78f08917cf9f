/*
 * Checks the collection template with plain objects bound to entities of a test drawing and a
 * driver that writes nothing. Operations on the collection end in driver calls; the driver logs
 * their names and objects in order, so a test can tell a request refused beforehand from one that
 * reached the driver and failed there. Objects enter either through CreateObject or through the
 * loader, which takes ids from the fixture's cache. Several tests turn on the current position, an
 * index that finding and erasing set and that adding and loading leave alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/collections/KestCollection.h"
#include "warmline/session/ObjectCache.h"
#include "warmline/session/tests/PlainObject.h"
#include "warmline/session/tests/ReactorTesting.h"

namespace {

using Point = wl::CPlainObject<wl::kinds::kProfPLineCP>;

// A driver that writes nothing and says which calls it had, on which object, and fails the
// calls it is told to.
class ScriptedDriver : public CKestDriver {
public:
    using CKestDriver::UpdateGrafix;

    bool Draw() override { return step("Draw", failDraw); }
    bool Update() override { return step("Update", failUpdate); }
    bool UpdateGrafix() override { return step("UpdateGrafix", failGrafix); }
    bool Erase() override { return step("Erase", failErase); }
    bool Load() override { return step("Load", failLoad); }

    std::vector<std::string> calls;
    std::vector<const CKestObject*> objects;
    bool failDraw = false;
    bool failUpdate = false;
    bool failGrafix = false;
    bool failErase = false;
    bool failLoad = false;

private:
    // The call is logged before its outcome is given, so failing calls show up too, and objects[i]
    // is the object the driver held during calls[i].
    bool step(const char* name, bool fail) {
        calls.emplace_back(name);
        objects.push_back(GetObject());
        return !fail;
    }
};

class Points : public CKestCollection<Point, std::vector> {
public:
    explicit Points(const wl::CObjectCache& cache, bool withDriver = true) {
        // The plain pointer lets a test script the driver after the collection has it. Without a
        // driver it stays null, so added() must not be used on such a collection.
        if (withDriver) SetDriver(driver = new ScriptedDriver);
        SetLoader(new CCacheLoader<Point>(&cache));
    }
    const Objects& objects() const { return m_objects; }

    ScriptedDriver* driver = nullptr;
};

class CollectionTemplate : public sessiontest::DrawingCommands {
protected:
    // An object bound to a new entity of the drawing.
    std::shared_ptr<Point> object() { return std::make_shared<Point>(circle(L"WL_CP_PLANLINE")); }
    // The object, added through the collection.
    std::shared_ptr<Point> added(Points& points, std::shared_ptr<Point> made = nullptr) {
        if (made == nullptr) made = object();
        // A refused creation is reported here, but the test goes on with the object.
        EXPECT_TRUE(points.CreateObject(made));
        // The Draw, Update and UpdateGrafix of the creation are dropped, so later expectations
        // list only the calls of the operation under test.
        points.driver->calls.clear();
        points.driver->objects.clear();
        return made;
    }

    // The loader keeps this cache's address. As a fixture member it outlives the collections,
    // which are locals of the test bodies.
    wl::CObjectCache cache;
};

using Calls = std::vector<std::string>;

TEST_F(CollectionTemplate, NoPositionBeforeAFindAndAFailedFindKeepsTheOneThereIs) {
    Points points(cache);
    EXPECT_FALSE(points.Find(AcDbObjectId()));
    EXPECT_EQ(points.GetCurrent(), nullptr);
    const auto a = added(points);
    const auto b = added(points);
    EXPECT_EQ(points.GetCurrent(), nullptr);
    ASSERT_TRUE(points.Find(b));
    EXPECT_EQ(points.GetCurrent(), b.get());
    EXPECT_FALSE(points.Find(circle(L"WL_CP_PLANLINE")));
    // The copy has a's id but is another object: a search by shared pointer goes by identity,
    // while a search by id would have found a.
    EXPECT_FALSE(points.Find(std::make_shared<Point>(*a)));
    EXPECT_FALSE(points.Find(std::shared_ptr<Point>()));
    EXPECT_EQ(points.GetCurrent(), b.get());
    EXPECT_EQ(points.GetCount(), 2u);
}

TEST_F(CollectionTemplate, OfTwoObjectsWithOneIdTheFirstIsFoundWrittenAndErased) {
    Points points(cache);
    const auto first = added(points);
    // The copy carries the id of the first object, and CreateObject accepts it: ids need not be
    // unique in a collection.
    const auto twin = added(points, std::make_shared<Point>(*first));
    ASSERT_TRUE(points.Find(first->getObjectId()));
    EXPECT_EQ(points.GetCurrent(), first.get());

    // Only the id of the object given counts. The twin is passed, yet the search from the front
    // stops at the first object, which is what the driver gets.
    ASSERT_TRUE(points.UpdateObject(twin.get()));
    EXPECT_EQ(points.driver->objects, std::vector<const CKestObject*>{first.get()});

    ASSERT_TRUE(points.EraseObject(twin.get()));
    ASSERT_EQ(points.GetCount(), 1u);
    EXPECT_EQ(points.objects()[0], twin);
    // The position kept its index: it stands at the twin now.
    EXPECT_EQ(points.GetCurrent(), twin.get());
}

TEST_F(CollectionTemplate, UpdateWritesTheHeldObjectNotTheCopyGiven) {
    Points points(cache);
    const auto held = added(points);
    Point copy = *held;
    copy.SetInsertPosition(AcGePoint2d(7, 7));
    ASSERT_TRUE(points.UpdateObject(&copy));
    EXPECT_EQ(points.driver->objects, std::vector<const CKestObject*>{held.get()});
    // The position set on the copy was not carried over to the held object.
    EXPECT_EQ(held->GetInsertPositions().length(), 0);

    // Direct writing takes the object given, held or not, and adds nothing.
    points.driver->objects.clear();
    ASSERT_TRUE(points.UpdateObjectDirect(&copy));
    EXPECT_EQ(points.driver->objects, std::vector<const CKestObject*>{&copy});
    EXPECT_EQ(points.GetCount(), 1u);
    EXPECT_FALSE(points.UpdateObjectDirect(nullptr));

    Point stranger(circle(L"WL_CP_PLANLINE"));
    points.driver->calls.clear();
    // The stranger's id is not in the collection, so both calls fail before the driver is asked.
    EXPECT_FALSE(points.UpdateObject(&stranger));
    EXPECT_FALSE(points.EraseObject(&stranger));
    EXPECT_TRUE(points.driver->calls.empty());
}

TEST_F(CollectionTemplate, CreationStopsAtTheFirstFailingStepAndErasesOnlyWhatWasDrawn) {
    // Each row is one failing step and the full call list expected. A failed Draw leaves nothing
    // to take back, so no Erase follows; a failed Update or UpdateGrafix comes after a good Draw
    // and ends in Erase.
    const struct {
        const char* what;
        void (*fail)(ScriptedDriver&);
        Calls calls;
        bool added;
    } cases[] = {
        {"all steps", [](ScriptedDriver&) {}, {"Draw", "Update", "UpdateGrafix"}, true},
        {"draw", [](ScriptedDriver& d) { d.failDraw = true; }, {"Draw"}, false},
        {"update",
         [](ScriptedDriver& d) { d.failUpdate = true; },
         {"Draw", "Update", "Erase"},
         false},
        {"graphics",
         [](ScriptedDriver& d) { d.failGrafix = true; },
         {"Draw", "Update", "UpdateGrafix", "Erase"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Points points(cache);
        c.fail(*points.driver);
        const auto made = object();
        EXPECT_EQ(points.CreateObject(made), c.added);
        EXPECT_EQ(points.driver->calls, c.calls);
        EXPECT_EQ(points.GetCount(), c.added ? 1u : 0u);
        // Adding moves no position.
        EXPECT_EQ(points.GetCurrent(), nullptr);
    }
    Points points(cache);
    // A null object is refused before any driver call.
    EXPECT_FALSE(points.CreateObject(nullptr));
    EXPECT_TRUE(points.driver->calls.empty());
}

TEST_F(CollectionTemplate, ErasingKeepsThePositionsIndex) {
    Points points(cache);
    const auto a = added(points);
    const auto b = added(points);
    const auto c = added(points);
    // No Find came before, so erasing itself puts the position at b, index 1. With b gone, c moves
    // to index 1 and becomes the current object.
    ASSERT_TRUE(points.EraseObject(b.get()));
    EXPECT_EQ(points.GetCurrent(), c.get());
    // Index 1 now lies past the single object left, and GetCurrent gives null for it.
    ASSERT_TRUE(points.EraseObject(c.get()));
    EXPECT_EQ(points.GetCurrent(), nullptr);
    EXPECT_EQ(points.GetCount(), 1u);
    EXPECT_EQ(points.objects()[0], a);

    points.driver->failErase = true;
    // When the driver cannot erase the entity, the object stays in the collection, so the two do
    // not drift apart.
    EXPECT_FALSE(points.EraseObject(a.get()));
    EXPECT_EQ(points.GetCount(), 1u);
    EXPECT_FALSE(points.EraseObject(nullptr));
}

TEST_F(CollectionTemplate, AnObjectThatDoesNotLoadIsNotHandedOutNorAdded) {
    Points points(cache);
    Point* loaded = nullptr;
    ASSERT_TRUE(points.LoadObject(circle(L"WL_CP_PLANLINE"), loaded));
    ASSERT_NE(loaded, nullptr);
    // The loaded object is the caller's to delete; the collection does not hold it, as the count
    // of 0 below confirms.
    delete loaded;
    points.driver->failLoad = true;
    Point before;
    loaded = &before;  // not left as it was
    EXPECT_FALSE(points.LoadObject(circle(L"WL_CP_PLANLINE"), loaded));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(points.GetCount(), 0u);
}

TEST_F(CollectionTemplate, EachLoadAppendsTheCachedObjectsAgain) {
    for (int i = 0; i < 3; ++i) cache.Add(Point::GetCode(), circle(L"WL_CP_PLANLINE"));
    // An id under another kind's code, which Load must pass over: four ids are cached, three are
    // loaded.
    cache.Add(wl::kinds::kProfPLineTrace.code, circle(L"WL_TRACE_PLANLINE"));
    Points points(cache);
    ASSERT_TRUE(points.Load());
    EXPECT_EQ(points.GetCount(), 3u);
    EXPECT_EQ(points.GetCurrent(), nullptr);
    ASSERT_TRUE(points.Load());
    EXPECT_EQ(points.GetCount(), 6u);
    // The second load appends in the same order, so index 3 repeats the id of index 0 as a
    // separate entry.
    EXPECT_EQ(points.objects()[3]->getObjectId(), points.objects()[0]->getObjectId());

    points.driver->failLoad = true;
    EXPECT_FALSE(points.Load());
    // The failed load adds nothing and keeps the six objects already there.
    EXPECT_EQ(points.GetCount(), 6u);
}

// The cache has an id to load and the object is valid, so the missing driver is the only reason
// left for these failures.
TEST_F(CollectionTemplate, WithoutADriverEveryOperationFailsAndChangesNothing) {
    cache.Add(Point::GetCode(), circle(L"WL_CP_PLANLINE"));
    Points points(cache, false);
    const auto made = object();
    Point* loaded = nullptr;
    EXPECT_FALSE(points.Load());
    EXPECT_FALSE(points.CreateObject(made));
    EXPECT_FALSE(points.UpdateObject(made.get()));
    EXPECT_FALSE(points.EraseObject(made.get()));
    EXPECT_FALSE(points.UpdateObjectDirect(made.get()));
    EXPECT_FALSE(points.LoadObject(made->getObjectId(), loaded));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(points.GetCount(), 0u);
}

TEST_F(CollectionTemplate, AnObjectStillSharedOutlivesItsCollection) {
    std::shared_ptr<Point> kept;
    {
        Points points(cache);
        kept = added(points);
        // One reference is the test's, the other the collection's; the second goes when the
        // collection is destroyed.
        EXPECT_EQ(kept.use_count(), 2);
    }
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_FALSE(kept->getObjectId().isNull());
}

}  // namespace
