#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Point.h"
#include "warmline/session/ObjectCache.h"
#include "warmline/session/standins/Collections.h"
#include "warmline/session/tests/ReactorTesting.h"

namespace {

// Stand-ins of kinds recognised by no entity class, as the plan strip's kinds were before
// their own collections: any entity with the kind's data is one.
template <const wl::ObjectKind& Kind>
using AnyEntityStandIn = wl::CStandInCollection<wl::CStandInObject<Kind>>;
using StripTraceStandIn = AnyEntityStandIn<wl::kinds::kProfPLineTrace>;
using StripDimStandIn = AnyEntityStandIn<wl::kinds::kProfPLineDim>;
using StripSupportStandIn = AnyEntityStandIn<wl::kinds::kProfPLineSLSup>;
using StripDrainageStandIn = AnyEntityStandIn<wl::kinds::kProfPLineDrainage>;
// Stand-ins of kinds whose own collections have landed, kept to test the stand-in's loading
// by entity class and data.
using PumpPlantStandIn = AnyEntityStandIn<wl::kinds::kProfPumpPlant>;
using ValveStandIn = AnyEntityStandIn<wl::kinds::kValveObject>;
using IntersectStandIn = AnyEntityStandIn<wl::kinds::kProfIntersect>;
using WellStandIn = AnyEntityStandIn<wl::kinds::kProfCamera>;

// GoogleTest builds a new fixture for each test, so ids cached by one test do not reach the next.
// Within a test the cache is shared by the collections built on it.
class StandIns : public sessiontest::DrawingCommands {
protected:
    // Tests compare this count before and after a step to show whether entities were added or
    // erased. Erased ids are skipped, so an erased entity lowers the count even if its id is still
    // listed.
    int entitiesInModelSpace() {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ++count;
        return count;
    }
    // The major axis is 4 along X and the ratio 0.5, so the minor radius is 2. The tests depend on
    // the class and the key, not on the shape.
    AcDbObjectId ellipse(const wchar_t* key) {
        return add(new AcDbEllipse({0, 0, 0}, {0, 0, 1}, {4, 0, 0}, 0.5), key);
    }
    AcDbObjectId point(const wchar_t* key) { return add(new AcDbPoint({2, 2, 0}), key); }

    wl::CObjectCache cache;
};

// Loads the one entity, cached under the code, as the collection's kind.
template <class Collection, int Code>
bool LoadsAs(wl::CObjectCache& cache, const AcDbObjectId& id) {
    // The rows of a table share one cache. Without this, the second row under code 109 would also
    // find the polyline of the first, and the count below would no longer speak for one entity.
    cache.Clear();
    cache.Add(Code, id);
    Collection collection(cache);
    const bool loaded = collection.Load();
    // One id was cached, so a successful load holds exactly one object. A failed one must hold
    // none: the refused entity may not stay behind in the collection.
    EXPECT_EQ(collection.GetCount(), loaded ? 1u : 0u);
    return loaded;
}

// The rows vary one thing at a time: the right data on a wrong class, the right class with other
// data, and kinds that look at the data alone. A refused row thus shows which of the two
// conditions refused it.
TEST_F(StandIns, AnObjectLoadsFromAnEntityOfItsKindsClassWithItsKindsData) {
    using namespace wl;
    const struct {
        const char* what;
        // The collection and the code are template arguments of LoadsAs, so its instances share
        // one signature and fit a plain function pointer.
        bool (*load)(CObjectCache&, const AcDbObjectId&);
        // The entity is made when its row runs, not when the table is built, so the drawing holds
        // no entities of later rows yet.
        std::function<AcDbObjectId()> make;
        bool loads;
    } cases[] = {
        {"profile well, polyline", &LoadsAs<WellStandIn, 109>,
         [this] { return polyline(L"WL_ProfWell"); }, true},
        {"profile well, line", &LoadsAs<WellStandIn, 109>,
         [this] {
             // The key is the one the row above loads with, so the class alone is the reason for
             // the refusal.
             return line({0, 0}, {1, 0}, L"WL_ProfWell");
         },
         false},
        {"profile well, polyline without its data", &LoadsAs<WellStandIn, 109>,
         [this] { return polyline(L"WL_TRACE"); }, false},
        {"profile pump plant, block reference", &LoadsAs<PumpPlantStandIn, 122>,
         [this] { return blockReference(L"WL_PROFILE_PUMPPLANT"); }, true},
        {"profile pump plant, circle", &LoadsAs<PumpPlantStandIn, 122>,
         [this] { return circle(L"WL_PROFILE_PUMPPLANT"); }, false},
        {"profile intersection, ellipse", &LoadsAs<IntersectStandIn, 105>,
         [this] { return ellipse(L"WL_PROFILE_INTERSECTION"); }, true},
        {"profile valve, block reference", &LoadsAs<ValveStandIn, 150>,
         [this] { return blockReference(L"WL_ProfValve"); }, true},
        {"profile valve, point", &LoadsAs<ValveStandIn, 150>,
         [this] { return point(L"WL_ProfValve"); }, false},
        {"strip trace, any entity", &LoadsAs<StripTraceStandIn, 123>,
         [this] { return text(L"WL_TRACE_PLANLINE"); }, true},
        {"strip note, any entity, the trace's key", &LoadsAs<StripDimStandIn, 141>,
         [this] { return circle(L"WL_TRACE_PLANLINE"); }, true},
        {"strip trace, no data", &LoadsAs<StripTraceStandIn, 123>, [this] { return text(nullptr); },
         false},
        // The boreholes' own collection wants the stored layers.
        {"boreholes, without their layers", &LoadsAs<profile::CProfBoreholeCollection, 142>,
         [this] { return polyline(L"WL_ProfBorehole"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The entity is made while the arguments are evaluated, before LoadsAs clears and refills
        // the cache.
        EXPECT_EQ(c.load(cache, c.make()), c.loads);
    }
}

// A wrong entity between two good ones shows that loading goes on past a refusal, whichever end it
// starts from.
TEST_F(StandIns, ALoadThatMeetsAWrongEntityKeepsTheOthers) {
    const AcDbObjectId first = blockReference(L"WL_PROFILE_PUMPPLANT");
    const AcDbObjectId wrong = circle(L"WL_PROFILE_PUMPPLANT");
    const AcDbObjectId last = blockReference(L"WL_PROFILE_PUMPPLANT");
    for (const AcDbObjectId& id : {first, wrong, last}) cache.Add(122, id);
    PumpPlantStandIn supports(cache);
    // False means that at least one entity was refused, not that the collection is empty: two of
    // the three objects are held.
    EXPECT_FALSE(supports.Load());
    AcDbObjectIdArray ids;
    supports.GetObjectIds(ids);
    // Asserted, not expected, because the lines below index the array.
    ASSERT_EQ(ids.length(), 2);
    // Watched from the last object to the first.
    EXPECT_EQ(ids[0], last);
    EXPECT_EQ(ids[1], first);
}

TEST_F(StandIns, NothingIsWrittenToTheDrawing) {
    const AcDbObjectId id = polyline(L"WL_ProfWell");
    cache.Add(109, id);
    WellStandIn wells(cache);
    ASSERT_TRUE(wells.Load());
    // Counted after the load, so the well's own polyline is included and a later difference can
    // come only from the steps below.
    const int before = entitiesInModelSpace();

    // Nothing creates a stand-in.
    auto fresh = std::make_shared<wl::CStandInObject<wl::kinds::kProfCamera>>();
    // The refusal must also leave the collection as it was, with the one loaded well.
    EXPECT_FALSE(wells.CreateObject(fresh));
    EXPECT_EQ(wells.GetCount(), 1u);

    // Find makes the object it finds the current one, and GetCurrent returns that object, so the
    // order of the two calls matters.
    ASSERT_TRUE(wells.Find(id));
    wl::CStandInObject<wl::kinds::kProfCamera>* held = wells.GetCurrent();
    // Both updates report success, while the entity count at the end shows that they added nothing
    // to the drawing.
    EXPECT_TRUE(wells.UpdateObject(held));
    EXPECT_TRUE(wells.UpdateObjectDirect(held));

    // Erasing takes the object out and leaves its entity.
    EXPECT_TRUE(wells.EraseObject(held));
    EXPECT_EQ(wells.GetCount(), 0u);
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(entitiesInModelSpace(), before);
    // Asked after the object was taken out, so this covers an id the collection no longer holds
    // although its entity still exists.
    EXPECT_FALSE(wells.EditObject(id));
}

// Follows one collection through the steps in order, and the later counts build on the earlier
// ones: one object loaded, two after the add, one again after the erase.
TEST_F(StandIns, TheReactorStepsAddRefreshAndTakeOut) {
    const AcDbObjectId held = blockReference(L"WL_PROFILE_PUMPPLANT");
    cache.Add(122, held);
    PumpPlantStandIn points(cache);
    ASSERT_TRUE(points.Load());
    const int before = entitiesInModelSpace();

    // This id is not put in the cache, so AddData has to work from the id alone.
    const AcDbObjectId fresh = blockReference(L"WL_PROFILE_PUMPPLANT");
    EXPECT_TRUE(points.AddData(fresh));
    EXPECT_EQ(points.GetCount(), 2u);
    EXPECT_EQ(entitiesInModelSpace(), before + 1);  // only the one made here
    EXPECT_TRUE(points.AddData(held));              // refreshed, not doubled
    EXPECT_EQ(points.GetCount(), 2u);
    // The data is right and the class wrong. The circle is itself a new entity in the drawing, so
    // the entity count is compared before this line and not after it.
    EXPECT_FALSE(points.AddData(circle(L"WL_PROFILE_PUMPPLANT")));
    EXPECT_EQ(points.GetCount(), 2u);

    // HasData is no test of membership: the object is held, yet the answer is false until an
    // action is set on it.
    EXPECT_FALSE(points.HasData(held));
    ASSERT_TRUE(points.Find(held));
    points.GetCurrent()->SetAction(CKestObject::eLoad);
    EXPECT_TRUE(points.HasData(held));
    // The action is put back so that the steps below do not run with a load still marked on the
    // object.
    points.GetCurrent()->SetAction(CKestObject::eNone);

    // An entity the kind would accept but which was not added. Updating or erasing it must fail
    // and must not add it on the way.
    const AcDbObjectId stranger = blockReference(L"WL_PROFILE_PUMPPLANT");
    EXPECT_FALSE(points.UpdateData(stranger));
    EXPECT_FALSE(points.EraseData(stranger));
    EXPECT_FALSE(points.HasData(stranger));
    EXPECT_TRUE(points.EraseData(fresh));
    EXPECT_EQ(points.GetCount(), 1u);
    // The erase step dropped the object from the collection, two down to one, and left the entity
    // in the drawing.
    EXPECT_FALSE(fresh.isErased());
}

// The strip trace and the strip note accept the same entity data yet expect different names and
// hints, so both texts must come from the kind and not from the entity.
TEST_F(StandIns, ClassNamesAndHintsAreTheKinds) {
    using namespace wl;
    const struct {
        // Returned as the common reactor base, so that collections of different types fit one
        // table.
        std::function<std::unique_ptr<CKestBaseReactorWL>()> make;
        std::function<AcDbObjectId()> entity;  // one the kind accepts
        const wchar_t* className;
        const wchar_t* hint;
    } cases[] = {
        {[this] { return std::make_unique<PumpPlantStandIn>(cache); },
         [this] { return blockReference(L"WL_PROFILE_PUMPPLANT"); }, L"CProfPumpPlantCollection",
         L"проф_насосные_станции"},
        {[this] { return std::make_unique<StripTraceStandIn>(cache); },
         [this] { return circle(L"WL_TRACE_PLANLINE"); }, L"CProfPLineTraceCollection",
         L"трасса на развернутом плане"},
        {[this] { return std::make_unique<StripSupportStandIn>(cache); },
         [this] { return text(L"WL_SLSUP_PLANLINEN"); }, L"CProfPLineSLSupCollection",
         L"скользящие опоры на развернутом плане"},
        {[this] { return std::make_unique<StripDrainageStandIn>(cache); },
         [this] { return polyline(L"WL_DRAINAGE_PLANLINE"); }, L"CProfPLineDrainageCollection",
         L"дренажы на развернутом плане"},
        {[this] { return std::make_unique<StripDimStandIn>(cache); },
         [this] { return circle(L"WL_TRACE_PLANLINE"); }, L"CProfPLineDimCollection",
         L"линейные выноски на развернутом плане"},
        {[this] { return std::make_unique<WellStandIn>(cache); },
         [this] { return polyline(L"WL_ProfWell"); }, L"CProfCameraCollection", L"проф_колодцы"},
        {[this] { return std::make_unique<ValveStandIn>(cache); },
         [this] { return blockReference(L"WL_ProfValve"); }, L"CProfValveCollection",
         L"проф_спускники_воздушники"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.className));
        std::unique_ptr<CKestBaseReactorWL> reactor = c.make();
        EXPECT_EQ(reactor->GetClassName(), CString(c.className));
        // The pointer is used only inside this pass of the loop, while the reactor it came from is
        // alive.
        IReactorCollection* collection = reactor->GetReactorCollection();
        const AcDbObjectId id = c.entity();
        CString hint;
        // The entity fits the kind but is not held yet, so there is no hint. The same call
        // succeeds once AddData has taken it.
        EXPECT_FALSE(collection->GetObjectHint(id, hint));
        ASSERT_TRUE(collection->AddData(id));
        ASSERT_TRUE(collection->GetObjectHint(id, hint));
        EXPECT_EQ(hint, CString(c.hint));
    }
}

// Puts one circle into two collections at once: the hint depends on which collection is asked.
TEST_F(StandIns, HintsNameTheKindOfAHeldObject) {
    const AcDbObjectId strip = circle(L"WL_TRACE_PLANLINE");
    const AcDbObjectId well = polyline(L"WL_ProfWell");
    StripTraceStandIn strips(cache);
    StripDimStandIn notes(cache);
    WellStandIn wells(cache);
    ASSERT_TRUE(strips.AddData(strip));
    ASSERT_TRUE(notes.AddData(strip));
    ASSERT_TRUE(wells.AddData(well));
    CString hint;
    ASSERT_TRUE(strips.GetObjectHint(strip, hint));
    EXPECT_EQ(hint, CString(L"трасса на развернутом плане"));
    // The string still holds the strip's hint here, so the comparison below also shows that it is
    // replaced.
    ASSERT_TRUE(notes.GetObjectHint(strip, hint));
    EXPECT_EQ(hint, CString(L"линейные выноски на развернутом плане"));
    ASSERT_TRUE(wells.GetObjectHint(well, hint));
    EXPECT_EQ(hint, CString(L"проф_колодцы"));
    // The circle is held by the other two collections, which does not help the wells' collection:
    // it answers for its own objects.
    EXPECT_FALSE(wells.GetObjectHint(strip, hint));
}

// Nothing is cached or added in this test, so the lookups run on collections that were given no
// objects.
TEST_F(StandIns, ConnectionsFindNothing) {
    wl::AbonentInfo info;
    EXPECT_FALSE(wl::plan::CConsumerPointCollection(cache).FindByConnectionId(1, info));
    EXPECT_FALSE(wl::plan::CSourcePointCollection(cache).FindByConnectionId(1, info));
}

}  // namespace
