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

class StandIns : public sessiontest::DrawingCommands {
protected:
    int entitiesInModelSpace() {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ++count;
        return count;
    }
    AcDbObjectId ellipse(const wchar_t* key) {
        return add(new AcDbEllipse({0, 0, 0}, {0, 0, 1}, {4, 0, 0}, 0.5), key);
    }
    AcDbObjectId point(const wchar_t* key) { return add(new AcDbPoint({2, 2, 0}), key); }

    wl::CObjectCache cache;
};

// Loads the one entity, cached under the code, as the collection's kind.
template <class Collection, int Code>
bool LoadsAs(wl::CObjectCache& cache, const AcDbObjectId& id) {
    cache.Clear();
    cache.Add(Code, id);
    Collection collection(cache);
    const bool loaded = collection.Load();
    EXPECT_EQ(collection.GetCount(), loaded ? 1u : 0u);
    return loaded;
}

TEST_F(StandIns, AnObjectLoadsFromAnEntityOfItsKindsClassWithItsKindsData) {
    using namespace wl;
    const struct {
        const char* what;
        bool (*load)(CObjectCache&, const AcDbObjectId&);
        std::function<AcDbObjectId()> make;
        bool loads;
    } cases[] = {
        {"scheme net, line", &LoadsAs<scheme::CSchNetCollection, 143>,
         [this] {
             return line({0, 0}, {1, 0}, L"WL_SCH_NET");
         },
         true},
        {"scheme net, polyline", &LoadsAs<scheme::CSchNetCollection, 143>,
         [this] { return polyline(L"WL_SCH_NET"); }, false},
        {"scheme net, line without its data", &LoadsAs<scheme::CSchNetCollection, 143>,
         [this] {
             return line({0, 0}, {1, 0}, L"WL_TRACE");
         },
         false},
        {"scheme compensator, block reference", &LoadsAs<scheme::CSchCompensatorCollection, 146>,
         [this] { return blockReference(L"WL_SCH_COMPENSATOR"); }, true},
        {"scheme compensator, circle", &LoadsAs<scheme::CSchCompensatorCollection, 146>,
         [this] { return circle(L"WL_SCH_COMPENSATOR"); }, false},
        {"profile intersection, ellipse", &LoadsAs<profile::CProfIntersectCollection, 105>,
         [this] { return ellipse(L"WL_PROFILE_INTERSECTION"); }, true},
        {"scheme characteristic point, circle", &LoadsAs<scheme::CSchCharPointCollection, 145>,
         [this] { return circle(L"WL_SCH_CHAR_POINT"); }, true},
        {"scheme drop, point", &LoadsAs<scheme::CSchOverfallCollection, 147>,
         [this] { return point(L"WL_SCH_OVERFALL"); }, true},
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
        EXPECT_EQ(c.load(cache, c.make()), c.loads);
    }
}

TEST_F(StandIns, ALoadThatMeetsAWrongEntityKeepsTheOthers) {
    const AcDbObjectId first = blockReference(L"WL_SCH_COMPENSATOR");
    const AcDbObjectId wrong = circle(L"WL_SCH_COMPENSATOR");
    const AcDbObjectId last = blockReference(L"WL_SCH_COMPENSATOR");
    for (const AcDbObjectId& id : {first, wrong, last}) cache.Add(146, id);
    wl::scheme::CSchCompensatorCollection supports(cache);
    EXPECT_FALSE(supports.Load());
    AcDbObjectIdArray ids;
    supports.GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 2);
    // Watched from the last object to the first.
    EXPECT_EQ(ids[0], last);
    EXPECT_EQ(ids[1], first);
}

TEST_F(StandIns, TheSchemeNetIsWatchedFromItsFirstObject) {
    const AcDbObjectId first = line({0, 0}, {1, 0}, L"WL_SCH_NET");
    const AcDbObjectId last = line({1, 0}, {2, 0}, L"WL_SCH_NET");
    cache.Add(143, first);
    cache.Add(143, last);
    wl::scheme::CSchNetCollection net(cache);
    ASSERT_TRUE(net.Load());
    AcDbObjectIdArray ids;
    net.GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], first);
    EXPECT_EQ(ids[1], last);
}

TEST_F(StandIns, ALineKindReadsItsSegmentFromItsLinesEnds) {
    const AcDbObjectId id = line({12.5, -3}, {40, 7.25}, L"WL_SCH_NET");
    cache.Add(143, id);
    wl::scheme::CSchNetCollection net(cache);
    ASSERT_TRUE(net.Load());
    ASSERT_TRUE(net.Find(id));
    const wl::CHeatMainSegment& segment = net.GetCurrent()->GetSegment();
    EXPECT_DOUBLE_EQ(segment.GetStart().x, 12.5);
    EXPECT_DOUBLE_EQ(segment.GetStart().y, -3);
    EXPECT_DOUBLE_EQ(segment.GetEnd().x, 40);
    EXPECT_DOUBLE_EQ(segment.GetEnd().y, 7.25);
    EXPECT_FALSE(net.GetCurrent()->GetExt().isEmpty());

    moveStart(id, {0, 0});
    ASSERT_TRUE(net.UpdateData(id));
    EXPECT_DOUBLE_EQ(net.GetCurrent()->GetSegment().GetStart().x, 0);
    EXPECT_EQ(net.GetCount(), 1u);
}

TEST_F(StandIns, NothingIsWrittenToTheDrawing) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, L"WL_SCH_NET");
    cache.Add(143, id);
    wl::scheme::CSchNetCollection net(cache);
    ASSERT_TRUE(net.Load());
    const int before = entitiesInModelSpace();

    // Nothing creates a stand-in.
    auto fresh = std::make_shared<wl::scheme::CSchNet>();
    EXPECT_FALSE(net.CreateObject(fresh));
    EXPECT_EQ(net.GetCount(), 1u);

    ASSERT_TRUE(net.Find(id));
    wl::scheme::CSchNet* held = net.GetCurrent();
    held->GetSegment().GetStart4M() = kest::geometry::CPoint2d(50, 50);
    EXPECT_TRUE(net.UpdateObject(held));
    EXPECT_TRUE(net.UpdateObjectDirect(held));
    EXPECT_EQ(startOf(id), AcGePoint3d(0, 0, 0));

    // Erasing takes the object out and leaves its entity.
    EXPECT_TRUE(net.EraseObject(held));
    EXPECT_EQ(net.GetCount(), 0u);
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(entitiesInModelSpace(), before);
    EXPECT_FALSE(net.EditObject(id));
}

TEST_F(StandIns, TheReactorStepsAddRefreshAndTakeOut) {
    const AcDbObjectId held = blockReference(L"WL_SCH_COMPENSATOR");
    cache.Add(146, held);
    wl::scheme::CSchCompensatorCollection points(cache);
    ASSERT_TRUE(points.Load());
    const int before = entitiesInModelSpace();

    const AcDbObjectId fresh = blockReference(L"WL_SCH_COMPENSATOR");
    EXPECT_TRUE(points.AddData(fresh));
    EXPECT_EQ(points.GetCount(), 2u);
    EXPECT_EQ(entitiesInModelSpace(), before + 1);  // only the one made here
    EXPECT_TRUE(points.AddData(held));              // refreshed, not doubled
    EXPECT_EQ(points.GetCount(), 2u);
    EXPECT_FALSE(points.AddData(circle(L"WL_SCH_COMPENSATOR")));
    EXPECT_EQ(points.GetCount(), 2u);

    EXPECT_FALSE(points.HasData(held));
    ASSERT_TRUE(points.Find(held));
    points.GetCurrent()->SetAction(CKestObject::eLoad);
    EXPECT_TRUE(points.HasData(held));
    points.GetCurrent()->SetAction(CKestObject::eNone);

    const AcDbObjectId stranger = blockReference(L"WL_SCH_COMPENSATOR");
    EXPECT_FALSE(points.UpdateData(stranger));
    EXPECT_FALSE(points.EraseData(stranger));
    EXPECT_FALSE(points.HasData(stranger));
    EXPECT_TRUE(points.EraseData(fresh));
    EXPECT_EQ(points.GetCount(), 1u);
    EXPECT_FALSE(fresh.isErased());
}

TEST_F(StandIns, ClassNamesAndHintsAreTheKinds) {
    using namespace wl;
    const struct {
        std::function<std::unique_ptr<CKestBaseReactorWL>()> make;
        std::function<AcDbObjectId()> entity;  // one the kind accepts
        const wchar_t* className;
        const wchar_t* hint;
    } cases[] = {
        {[this] { return std::make_unique<scheme::CSchCompensatorCollection>(cache); },
         [this] { return blockReference(L"WL_SCH_COMPENSATOR"); }, L"CSchCompensatorCollection",
         L"схема_компенсатор"},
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
        {[this] { return std::make_unique<scheme::CSchNetCollection>(cache); },
         [this] {
             return line({0, 0}, {1, 0}, L"WL_SCH_NET");
         },
         L"CSchNetCollection", L"Сеть схемы"},
        {[this] { return std::make_unique<scheme::CSchTUnitCollection>(cache); },
         [this] { return blockReference(L"WL_SCH_THERMAL_UNIT"); }, L"CSchTUnitCollection",
         L"схема_тепловой_узел"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.className));
        std::unique_ptr<CKestBaseReactorWL> reactor = c.make();
        EXPECT_EQ(reactor->GetClassName(), CString(c.className));
        IReactorCollection* collection = reactor->GetReactorCollection();
        const AcDbObjectId id = c.entity();
        CString hint;
        EXPECT_FALSE(collection->GetObjectHint(id, hint));
        ASSERT_TRUE(collection->AddData(id));
        ASSERT_TRUE(collection->GetObjectHint(id, hint));
        EXPECT_EQ(hint, CString(c.hint));
    }
}

TEST_F(StandIns, HintsNameTheKindOfAHeldObject) {
    const AcDbObjectId strip = circle(L"WL_TRACE_PLANLINE");
    const AcDbObjectId netLine = line({0, 0}, {1, 0}, L"WL_SCH_NET");
    StripTraceStandIn strips(cache);
    StripDimStandIn notes(cache);
    wl::scheme::CSchNetCollection net(cache);
    ASSERT_TRUE(strips.AddData(strip));
    ASSERT_TRUE(notes.AddData(strip));
    ASSERT_TRUE(net.AddData(netLine));
    CString hint;
    ASSERT_TRUE(strips.GetObjectHint(strip, hint));
    EXPECT_EQ(hint, CString(L"трасса на развернутом плане"));
    ASSERT_TRUE(notes.GetObjectHint(strip, hint));
    EXPECT_EQ(hint, CString(L"линейные выноски на развернутом плане"));
    ASSERT_TRUE(net.GetObjectHint(netLine, hint));
    EXPECT_EQ(hint, CString(L"Сеть схемы"));
    EXPECT_FALSE(net.GetObjectHint(strip, hint));
}

TEST_F(StandIns, ConnectionsFindNothing) {
    wl::AbonentInfo info;
    EXPECT_FALSE(wl::plan::CConsumerPointCollection(cache).FindByConnectionId(1, info));
    EXPECT_FALSE(wl::plan::CSourcePointCollection(cache).FindByConnectionId(1, info));
}

}  // namespace
