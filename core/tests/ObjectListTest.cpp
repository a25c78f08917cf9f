/*
 * Holds a list's look-up by object id to the answer of a plain front-to-back walk, whatever has
 * happened to the list or to the objects in it. A long random run changes two lists that may share
 * objects and compares look-up and walk after each step. The other tests follow the watch pointer
 * an object carries while a list holds it, and the Find and GetCurrent of a collection through
 * erasing, redrawing and reloading. Ids change through the objects themselves, so the index has to
 * hear of it from them.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/tests/DriverFixture.h"
#include "platform/db/entities/Line.h"

namespace {

using namespace coretest;
using List = CKestObjectList<TestPoint, std::vector>;

// The position a walk of the list finds first, which the index must give.
std::size_t Walked(const List& list, const AcDbObjectId& id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->getObjectId() == id) return i;
    // An absent id must give npos from the look-up as well, so misses are compared as strictly as
    // hits.
    return List::npos;
}

// Twelve line ids and the null id make a pool small enough for a run of thousands of steps to give
// many objects the same id. The first of such duplicates is the position that counts.
class ObjectList : public DriverFixture {
protected:
    ObjectList() {
        for (int i = 0; i < 12; ++i)
            ids.push_back(add(new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0))));
        ids.push_back(AcDbObjectId::kNull);
    }

    // Every id of the pool and one the list never held, as the walk finds them.
    void ExpectAsWalked(const List& list, const char* step) {
        // ASSERT_EQ leaves only this helper, at the first id that differs; the calling test goes
        // on with its next step.
        for (const AcDbObjectId& id : ids) ASSERT_EQ(list.PositionOf(id), Walked(list, id)) << step;
    }

    std::vector<AcDbObjectId> ids;
};

TEST_F(ObjectList, EveryChangeKeepsTheLookUpAsTheWalkFindsIt) {
    // The fixed seed repeats the same steps on each run with the same standard library, so a
    // failing step can be reached again.
    std::mt19937 random(20261230);
    // The count must be at least 1: for 0, count - 1 wraps round to the largest size_t. The
    // empty() checks in the branches below keep to this.
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    List list;
    List other;
    for (int step = 0; step < 4000; ++step) {
        // Values 0 and 1 push, 2 to 7 have a branch each, and 8 appends. An empty list always gets
        // a push, and a 7 with nothing in the other list falls through to the append.
        const std::size_t what = pick(9);
        const AcDbObjectId& id = ids[pick(ids.size())];
        if (what <= 1 || list.empty()) {
            list.push_back(std::make_shared<TestPoint>(id));
            ExpectAsWalked(list, "push");
        } else if (what == 2) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick(list.size())));
            ExpectAsWalked(list, "erase");
        } else if (what == 3) {
            // The list takes no part in this call, so its index can follow only if the object
            // passes the change on.
            list[pick(list.size())]->setObjectId(id);
            ExpectAsWalked(list, "new id");
        } else if (what == 4) {
            *list[pick(list.size())] = TestPoint(id);
            ExpectAsWalked(list, "assigned");
        } else if (what == 5) {
            list[pick(list.size())]->CopyProp(TestPoint(id));
            ExpectAsWalked(list, "properties copied");
        } else if (what == 6) {
            // An object both lists hold, or one held twice.
            const auto shared = list[pick(list.size())];
            (pick(2) == 0 ? other : list).push_back(shared);
            // The id changes after the second push, so one call must correct two places: two
            // positions in one list, or one in each.
            shared->setObjectId(id);
            ExpectAsWalked(list, "shared");
        } else if (what == 7 && !other.empty()) {
            other.erase(other.begin() + static_cast<std::ptrdiff_t>(pick(other.size())));
            // Letting go of an object in one list must not stop the other from following it.
            list[pick(list.size())]->setObjectId(id);
            ExpectAsWalked(list, "shared let go");
        } else {
            list.Append([&](std::vector<std::shared_ptr<TestPoint>>& objects) {
                // Adds none, one or two objects: a pick of 2 runs the body with n as 1 and then 0.
                // The append of nothing must leave the index right too.
                for (std::size_t n = pick(3); n-- > 0;)
                    objects.push_back(std::make_shared<TestPoint>(ids[pick(ids.size())]));
                return true;
            });
            ExpectAsWalked(list, "appended");
        }
        ExpectAsWalked(other, "the other list");
    }
}

TEST_F(ObjectList, AnObjectLetGoOrOutlivingItsListIsWatchedNoMore) {
    auto kept = std::make_shared<TestPoint>(ids[0]);
    {
        List list;
        list.push_back(kept);
        list.push_back(std::make_shared<TestPoint>(ids[1]));
        list.erase(list.begin());
        EXPECT_EQ(kept->GetIdWatch(), nullptr);
        list.push_back(kept);
        EXPECT_NE(kept->GetIdWatch(), nullptr);
        // A copy belongs to no list.
        EXPECT_EQ(TestPoint(*kept).GetIdWatch(), nullptr);
    }
    EXPECT_EQ(kept->GetIdWatch(), nullptr);
    // The list is gone by now; a watch pointer left in the object would lead this call into a
    // destroyed list.
    kept->setObjectId(ids[2]);
}

class IndexedCollection : public DriverFixture {
protected:
    std::shared_ptr<TestPoint> Made(TestCollection& collection, double x) {
        auto object = std::make_shared<TestPoint>();
        object->position = AcGePoint2d(x, 0);
        EXPECT_TRUE(collection.CreateObject(object));
        return object;
    }
    TestCache cache;
};

TEST_F(IndexedCollection, FindFollowsCreationEraseRedrawAndReload) {
    TestCollection collection(new TestDriver, new CCacheLoader<TestPoint>(&cache));
    std::vector<std::shared_ptr<TestPoint>> made;
    for (int i = 0; i < 5; ++i) made.push_back(Made(collection, 10.0 * i));
    ASSERT_TRUE(collection.Find(made[3]->getObjectId()));
    EXPECT_EQ(collection.GetCurrent(), made[3].get());

    // Copied before the erase, so the search below uses the id the object had while it was in the
    // collection.
    const AcDbObjectId erased = made[1]->getObjectId();
    ASSERT_TRUE(collection.EraseObject(made[1].get()));
    EXPECT_FALSE(collection.Find(erased));
    // The later objects moved up and are still found where they now stand.
    ASSERT_TRUE(collection.Find(made[4]->getObjectId()));
    EXPECT_EQ(collection.GetCurrent(), made[4].get());
    // Of positions 0 to 4, number 1 is gone, so the object made as number 4 now stands at 3.
    EXPECT_EQ(collection.objects()[3], made[4]);

    // A redraw gives a held object a new entity: the new id finds it, the old one nothing.
    const AcDbObjectId before = made[0]->getObjectId();
    // This driver is not the collection's own, so the collection can learn of the new id only
    // through the object.
    TestDriver redraw;
    redraw.SetObject(made[0].get());
    ASSERT_TRUE(redraw.Draw());
    ASSERT_TRUE(redraw.Update());
    EXPECT_FALSE(collection.Find(before));
    ASSERT_TRUE(collection.Find(made[0]->getObjectId()));
    EXPECT_EQ(collection.GetCurrent(), made[0].get());

    // A reload of the drawing's objects finds each as its walk does, in the cache's order.
    for (const auto& object : collection.objects())
        cache.ids[TestPoint::GetCode()].append(object->getObjectId());
    TestCollection reloaded(new TestDriver, new CCacheLoader<TestPoint>(&cache));
    ASSERT_TRUE(reloaded.Load());
    ASSERT_EQ(reloaded.objects().size(), collection.objects().size());
    // The cache was filled in the collection's order, so position i must mean the same id in both.
    for (std::size_t i = 0; i < collection.objects().size(); ++i) {
        ASSERT_TRUE(reloaded.Find(collection.objects()[i]->getObjectId()));
        EXPECT_EQ(reloaded.GetCurrent(), reloaded.objects()[i].get());
    }
}

}  // namespace
