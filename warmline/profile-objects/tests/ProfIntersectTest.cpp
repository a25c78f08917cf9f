// Intersections on a profile: the drawn sizes of the crossing and its companions, the mark
// note, the fill that keeps one loop, the companions that come and go with the record, the
// values read back from the ellipse, and what the kind's map and rows hold.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;
using wl::IntersectInfo;
using wl::profile::CProfIntersect;

// Diameters are in millimetres, while the clear distance, the station and the mark are in metres.
// A casing or clear distance of 0 means that the crossing has none.
IntersectInfo Record(double station, double mark, double diameter, double casing = 0.0,
                     double clear = 0.0, const wchar_t* name = L"Газ-1") {
    IntersectInfo info;
    info.SetIntersectType(L"Газопровод");
    info.SetName(name);
    info.SetDiameter(diameter);
    info.SetDiameterCase(casing);
    info.SetMinDistanceInLight(clear);
    info.SetProfPos(CPoint2d(station, mark));
    return info;
}

class IntersectsOnProfile : public tracetest::TraceDrawing {
protected:
    IntersectsOnProfile() : frame(Draw()) {}

    wl::profile::CProfIntersectCollection& Intersects() {
        return draft->GetProfIntersectCollection();
    }

    // Uses the fixture's frame unless another is given, and returns null when creation fails. The
    // pointer is not owned by the test and is good only while the collection holds the crossing.
    CProfIntersect* Place(const IntersectInfo& info, wl::profile::CProfObject* on = nullptr) {
        auto intersect = std::make_shared<CProfIntersect>(info);
        intersect->SetProfile(on != nullptr ? on : frame);
        if (!Intersects().CreateObject(intersect)) return nullptr;
        return intersect.get();
    }

    // Turn metres into drawing units along the horizontal and the vertical scale. Both go through
    // the frame, so a test has to check that it was drawn before calling them.
    double H(double metres) { return Info(frame).GetHorDistancePnt(metres); }
    double V(double metres) { return Info(frame).GetVertDistancePnt(metres); }

    // The mark at which the centre lies `level` metres above the ground line at the station.
    double MarkAtLevel(double station, double level) {
        // The level at mark 0 is minus the ground's own mark, and it grows one for one with the
        // mark. With the ground at 105 it would be -105, so a level of -2 gives the mark -2 + 105
        // = 103.
        double atZero = 0.0;
        EXPECT_TRUE(Info(frame).GetProfLevel(station, 0.0, atZero));
        return level - atZero;
    }

    // A companion that was not drawn has a null id and a removed one an erased id; both count as
    // absent.
    static bool Standing(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

    std::vector<CString> Texts() const {
        std::vector<CString> texts;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            // Opening fails for an entity that is not an MText, and this status is the filter by
            // type.
            AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
            if (text.openStatus() == Acad::eOk && !id.isErased())
                texts.emplace_back(text->contentsConst());
        }
        return texts;
    }

    // Compares the whole contents, formatting codes included, so a note with an extra line does
    // not match.
    bool HasText(const CString& wanted) const {
        for (const CString& text : Texts())
            if (text == wanted) return true;
        return false;
    }

    // Options hold no defaults until the schema is built; the shown note is the default.
    wltest::ScopedOption<bool> noteShown{L"prof_intersect_opt", L"prof-intersect-mark-note-show",
                                         true};
    // Declared after noteShown and so initialised after it: the option is already set when the
    // constructor draws the frame.
    wl::profile::CProfObject* frame;
};

// The diameter is in millimetres and the width expected for it in metres.
struct WidthCase {
    double diameter;
    double conventional;
};

TEST_F(IntersectsOnProfile, TheDiameterPicksTheConventionalWidth) {
    ASSERT_NE(frame, nullptr);
    // The values stand on both sides of the two limits, and a limit belongs to the wider class:
    // 199.9 gives 0.5 m but 200 gives 1 m, and 699.9 gives 1 m but 700 gives 2 m. Only the width
    // is taken from these steps; the height follows the real diameter, 0.2 m for 200.
    for (const WidthCase& c : {WidthCase{199.9, 0.5}, WidthCase{200.0, 1.0}, WidthCase{699.9, 1.0},
                               WidthCase{700.0, 2.0}}) {
        SCOPED_TRACE(c.diameter);
        CProfIntersect* intersect = Place(Record(100.0, 103.0, c.diameter));
        ASSERT_NE(intersect, nullptr);
        EXPECT_NEAR(intersect->GetPipeWidth(), H(c.conventional), 1e-9);
        EXPECT_NEAR(intersect->GetPipeHeight(), V(c.diameter / 1000.0), 1e-9);
        AcDbObjectPointer<AcDbEllipse> ellipse(intersect->getObjectId(), AcDb::kForRead);
        ASSERT_EQ(ellipse.openStatus(), Acad::eOk);
        // The vertical semi-axis is half the height; a wider one would make a circle.
        EXPECT_NEAR(ellipse->majorAxis().length(), V(c.diameter / 1000.0) / 2.0, 1e-9);
        EXPECT_NEAR(ellipse->radiusRatio(),
                    std::min(H(c.conventional) / V(c.diameter / 1000.0), 1.0), 1e-12);
    }
}

TEST_F(IntersectsOnProfile, TheClearDistanceEllipseSpansTwiceTheDistanceAndThePipe) {
    ASSERT_NE(frame, nullptr);
    // Twice the clear distance plus the pipe is 2 * 0.5 + 0.3 = 1.3 m, taken at the horizontal
    // scale for the width and at the vertical one for the height.
    CProfIntersect* intersect = Place(Record(100.0, 103.0, 300.0, 0.0, 0.5));
    ASSERT_NE(intersect, nullptr);
    EXPECT_NEAR(intersect->GetLightWidth(), H(1.3), 1e-9);
    EXPECT_NEAR(intersect->GetLightHeight(), V(1.3), 1e-9);
    ASSERT_TRUE(Standing(intersect->GetLightId()));
    EXPECT_FALSE(Standing(intersect->GetCaseId()));
    AcDbObjectPointer<AcDbEllipse> light(intersect->GetLightId(), AcDb::kForRead);
    ASSERT_EQ(light.openStatus(), Acad::eOk);
    EXPECT_NEAR(light->majorAxis().length(), V(1.3) / 2.0, 1e-9);
}

// The ordinate stands only inside its frame: this one reaches from mark -10 to 130.
TEST_F(IntersectsOnProfile, TheNoteGivesTheEdgeNearerMarkZeroWithTheDiameter) {
    CProfInfo tall = profiletest::GroundProfile();
    // Moves the tall frame away from the fixture's own frame, which stays in the drawing.
    tall.basePoint = AcGePoint2d(1000.0, 3000.0);
    tall.SetHorizon(-10.0, 130.0);
    wl::profile::CProfObject* on = DrawProfile(tall);
    ASSERT_NE(on, nullptr);
    // The edge nearer to mark 0 is the lower one above zero, 120.5 - 0.15 = 120.35, and the upper
    // one below zero, -2 + 0.15 = -1.85. In the MText contents \P starts a new line and %%c is the
    // diameter sign.
    ASSERT_NE(Place(Record(100.0, 120.5, 300.0), on), nullptr);
    EXPECT_TRUE(HasText(L"120,35\\P%%c300"));
    ASSERT_NE(Place(Record(120.0, -2.0, 300.0), on), nullptr);
    EXPECT_TRUE(HasText(L"-1,85\\P%%c300"));
    // Below a millimetre there is no diameter to show.
    ASSERT_NE(Place(Record(140.0, 103.0, 0.5), on), nullptr);
    EXPECT_TRUE(HasText(L"103,00"));
}

TEST_F(IntersectsOnProfile, WithoutADiameterTheFillKeepsOneLoopAndGoesWithADiameter) {
    ASSERT_NE(frame, nullptr);
    CProfIntersect* intersect = Place(Record(100.0, 103.0, 0.0));
    ASSERT_NE(intersect, nullptr);
    // Without a diameter both sizes come from 1 m at the horizontal scale, so the symbol is a
    // circle even where the two scales differ.
    EXPECT_NEAR(intersect->GetPipeWidth(), H(1.0), 1e-9);
    EXPECT_NEAR(intersect->GetPipeHeight(), H(1.0), 1e-9);
    const AcDbObjectId hatchId = intersect->GetHatchId();
    ASSERT_TRUE(Standing(hatchId));
    // Two updates in a row would show a fill that gains a loop each time or is drawn anew: the id
    // and the single loop have to stay.
    ASSERT_TRUE(Intersects().UpdateObject(intersect));
    ASSERT_TRUE(Intersects().UpdateObject(intersect));
    EXPECT_EQ(intersect->GetHatchId(), hatchId);
    {
        // The scope closes the fill before the update further down has to erase it.
        AcDbObjectPointer<AcDbHatch> hatch(hatchId, AcDb::kForRead);
        ASSERT_EQ(hatch.openStatus(), Acad::eOk);
        EXPECT_EQ(hatch->numLoops(), 1);
        EXPECT_TRUE(hatch->isSolidFill());
        EXPECT_TRUE(hatch->associative());
    }
    AcDbHandle linked;
    // The ellipse carries the handle of its fill under this mark, so the fill can be found from
    // the drawing alone.
    EXPECT_TRUE(utlXData::checkEntity(intersect->getObjectId(), L"HATCH", linked));
    EXPECT_EQ(linked, hatchId.handle());
    // Even a tiny diameter above zero counts as one, and the fill goes.
    intersect->GetInfo().SetDiameter(1e-6);
    ASSERT_TRUE(Intersects().UpdateObject(intersect));
    EXPECT_TRUE(hatchId.isErased());
}

TEST_F(IntersectsOnProfile, ACaseSetToZeroIsErasedAndTheErasureTakesEveryCompanion) {
    ASSERT_NE(frame, nullptr);
    // Counted with the frame already drawn, so after the erasure the number has to return to
    // exactly this; a companion left behind would raise it.
    const int empty = EntitiesInModelSpace();
    CProfIntersect* intersect = Place(Record(100.0, 103.0, 300.0, 500.0, 0.5));
    ASSERT_NE(intersect, nullptr);
    const AcDbObjectId caseId = intersect->GetCaseId();
    ASSERT_TRUE(Standing(caseId));
    // The casing takes its width from the same steps as the pipe, 1 m for 500 mm, and its height
    // from its real size, 0.5 m.
    EXPECT_NEAR(intersect->GetCaseWidth(), H(1.0), 1e-9);
    EXPECT_NEAR(intersect->GetCaseHeight(), V(0.5), 1e-9);
    EXPECT_TRUE(Standing(intersect->GetNoteId()));
    EXPECT_TRUE(Standing(intersect->GetOrdinateId()));
    intersect->GetInfo().SetDiameterCase(0.0);
    ASSERT_TRUE(Intersects().UpdateObject(intersect));
    EXPECT_TRUE(caseId.isErased());
    // The casing comes back after its entity was erased, so the update must not hold on to the
    // erased id.
    intersect->GetInfo().SetDiameterCase(500.0);
    ASSERT_TRUE(Intersects().UpdateObject(intersect));
    EXPECT_TRUE(Standing(intersect->GetCaseId()));
    ASSERT_TRUE(Intersects().EraseObject(intersect));
    EXPECT_EQ(EntitiesInModelSpace(), empty);
}

TEST_F(IntersectsOnProfile, ReadBackGivesTheDepthToTheGroundAndTheClearDistanceToTheTrace) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 105.0));
    for (const double level : {-2.0, 1.0}) {
        SCOPED_TRACE(level);
        const double mark = MarkAtLevel(100.0, level);
        CProfIntersect* intersect = Place(Record(100.0, mark, 300.0, 500.0));
        ASSERT_NE(intersect, nullptr);
        CProfIntersect* loaded = nullptr;
        ASSERT_TRUE(Intersects().LoadObject(intersect->getObjectId(), loaded));
        const std::unique_ptr<CProfIntersect> owned(loaded);
        EXPECT_EQ(loaded->GetProfile(), frame);
        EXPECT_NEAR(loaded->GetStation(), 100.0, 1e-9);
        EXPECT_NEAR(loaded->GetInfo().GetSeaLevelMark(), mark, 1e-9);
        // The depth is measured from the edge of the casing nearer to the ground, half of 500 mm
        // from the centre: 1 - 0.25 = 0.75 above the ground and -2 + 0.25 = -1.75 below it.
        EXPECT_NEAR(loaded->GetInfo().GetDepth(), level > 0.0 ? 0.75 : -1.75, 1e-9);
        EXPECT_EQ(loaded->GetCaseId(), intersect->GetCaseId());
        EXPECT_EQ(loaded->GetNoteId(), intersect->GetNoteId());
        EXPECT_EQ(loaded->GetOrdinateId(), intersect->GetOrdinateId());
        // The trace's line at 1:20 through (90, 104).
        const double along = std::hypot(20.0, 1.0);
        // Distance from the centre to the line x - 90 = 20 * (y - 104). A mark of 103 would give
        // (10 + 20) / 20.025, about 1.498. The pipe's radius of 0.15 is then taken off, not the
        // casing's 0.25.
        const double off = std::abs(1.0 * (100.0 - 90.0) - 20.0 * (mark - 104.0)) / along;
        EXPECT_NEAR(loaded->GetInfo().GetFactDistInLight(), off - 0.15, 1e-9);
        EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"Газ-1"));
    }
}

TEST_F(IntersectsOnProfile, ARecordAtAHeldStationUpdatesInPlaceAndAMovedOneReplaces) {
    ASSERT_NE(frame, nullptr);
    CProfIntersect* first = Place(Record(100.0, 103.0, 300.0, 0.0, 0.0, L"Газ-1"));
    ASSERT_NE(first, nullptr);
    CProfIntersect* second = Place(Record(100.0, 103.0, 300.0, 0.0, 0.0, L"Газ-2"));
    ASSERT_NE(second, nullptr);
    IntersectInfo found;
    ASSERT_TRUE(Intersects().FindByProfPos(frame, found, 100.0 + 5e-7));
    EXPECT_EQ(CString(found.GetName()), CString(L"Газ-1"));
    // The ids are copied before the update, since the second crossing is erased by it and its raw
    // pointer must not be used afterwards.
    const AcDbObjectId kept = first->getObjectId(), untaken = second->getObjectId();
    // The one record at 100 takes the first crossing there, and no record the second.
    ASSERT_TRUE(Intersects().UpdateProfileObjects(
        frame,
        {Record(100.0 + 5e-7, 104.0, 300.0, 0.0, 0.0, L"Газ-3"), Record(150.0, 104.0, 300.0)}));
    std::vector<std::shared_ptr<CProfIntersect>> held;
    ASSERT_TRUE(Intersects().GetProfileObjects(frame, nullptr, &held));
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->getObjectId(), kept);
    EXPECT_EQ(CString(held[0]->GetInfo().GetName()), CString(L"Газ-3"));
    EXPECT_TRUE(untaken.isErased());
    // 2e-6 is beyond the tolerance, so the crossing at 150 is replaced, while 5e-7 above was still
    // a match. The crossing at 100 has no record this time and goes too.
    ASSERT_TRUE(Intersects().UpdateProfileObjects(frame, {Record(150.0 + 2e-6, 104.0, 300.0)}));
    // Emptied so that the size below counts the second answer alone.
    held.clear();
    ASSERT_TRUE(Intersects().GetProfileObjects(frame, nullptr, &held));
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(kept.isErased());
}

TEST_F(IntersectsOnProfile, TheKindNamesOnlyItsOwnAndShowsUnderTheName) {
    ASSERT_NE(frame, nullptr);
    CProfIntersect* intersect = Place(Record(100.0, 103.0, 300.0));
    ASSERT_NE(intersect, nullptr);
    CString hint;
    ASSERT_TRUE(Intersects().GetObjectHint(intersect->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Пересечения на профиле"));
    EXPECT_FALSE(Intersects().GetObjectHint(frame->getObjectId(), hint));
    EXPECT_EQ(Intersects().GetClassName(), CString(L"CProfIntersectCollection"));
    EXPECT_EQ(intersect->GetObjectCode(), 105);
    EXPECT_EQ(intersect->GetTreeFiller()->GetTypeName(), CString(L"Проф_Пересечение"));
    EXPECT_EQ(intersect->GetTreeFiller()->GetItemName(), CString(L"Газ-1"));
    // A copy starts without companions; an assignment keeps its own.
    const CProfIntersect copy(*intersect);
    EXPECT_TRUE(const_cast<CProfIntersect&>(copy).GetNoteId().isNull());
    EXPECT_EQ(copy.GetPipeWidth(), 0.0);
    CProfIntersect assigned;
    assigned = *intersect;
    EXPECT_TRUE(assigned.GetOrdinateId().isNull());
    EXPECT_EQ(CString(assigned.GetInfo().GetName()), CString(L"Газ-1"));
}

// Needs no frame: it works on the data and its maps alone.
TEST(IntersectData, EachValueIsSetAsItIsReadAndThePlanPointIsOptional) {
    CProfIntersect written(Record(10.0, 100.0, 300.0, 500.0, 0.5));
    written.GetInfo().SetCoord(CPoint2d(5.0, 6.0));
    CoreMap full;
    written.Data2Map(full, CKestObject::eXData);
    EXPECT_EQ(full.count(L"TraceIsInCanal"), 1u);
    EXPECT_EQ(full.count(L"COORD"), 1u);
    CoreMap noName = full;
    // The type is read before the name and the diameter after it. With the name gone the reading
    // stops there, so the type is set and the diameter stays 0 although the result is false.
    noName.erase(L"NameMapKey");
    CProfIntersect partly;
    EXPECT_FALSE(partly.Map2Data(noName, CKestObject::eXData));
    EXPECT_EQ(CString(partly.GetInfo().GetIntersectType()), CString(L"Газопровод"));
    EXPECT_DOUBLE_EQ(partly.GetInfo().GetDiameter(), 0.0);
    CoreMap noCoord = full;
    // The plan point is the one key here that may be absent without a refusal; the values around
    // it are still read.
    noCoord.erase(L"COORD");
    CProfIntersect whole;
    EXPECT_TRUE(whole.Map2Data(noCoord, CKestObject::eXData));
    EXPECT_DOUBLE_EQ(whole.GetInfo().GetDiameterCase(), 500.0);
    CProfIntersect placed;
    EXPECT_TRUE(placed.Map2Data(full, CKestObject::eXData));
    EXPECT_DOUBLE_EQ(placed.GetInfo().GetCoord().y, 6.0);
    EXPECT_TRUE(placed.Map2Data(CoreMap(), CKestObject::eGrafix));
    CoreMap graphics;
    // The entry put in beforehand has to disappear, since Data2Map empties the map before it
    // writes.
    SetDataToCoreMap(graphics, L"stale", 1);
    written.Data2Map(graphics, CKestObject::eGrafix);
    EXPECT_EQ(graphics.size(), 1u);
    EXPECT_EQ(graphics.count(L"nafig"), 1u);
}

}  // namespace
