// Pump stations on a profile: the block on the pipe at its station, where no trace lies there,
// on a riser, after the trace moved, read back, and what the kind's map and rows hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;
using wl::PumpPlantInfo;
using wl::profile::CProfPumpPlant;

// The two heads differ, 30.0 and 12.5, so a mix-up between them would show. The mark is left at 0,
// since placing the plant takes it from the pipe.
PumpPlantInfo Record(double station, const wchar_t* name = L"НС-1") {
    PumpPlantInfo info;
    info.SetName(name);
    info.SetPodPress(30.0);
    info.SetObrPress(12.5);
    info.SetProfPos(CPoint2d(station, 0.0));
    return info;
}

class PumpPlantsOnProfile : public tracetest::TraceDrawing {
protected:
    PumpPlantsOnProfile() : frame(Draw()) {}

    wl::profile::CProfPumpPlantCollection& Plants() { return draft->GetProfPumpPlantCollection(); }

    // Gives null when the collection refuses the plant. The profile has to be set before
    // CreateObject, which looks for a trace on it. The local shared pointer ends with the call, so
    // the returned pointer is good for as long as the collection holds the plant.
    CProfPumpPlant* Place(const PumpPlantInfo& info) {
        auto plant = std::make_shared<CProfPumpPlant>(info);
        plant->SetProfile(frame);
        if (!Plants().CreateObject(plant)) return nullptr;
        return plant.get();
    }

    AcGePoint2d BlockAt(const CProfPumpPlant& plant) {
        AcDbObjectPointer<AcDbBlockReference> reference(plant.getObjectId(), AcDb::kForRead);
        EXPECT_EQ(reference.openStatus(), Acad::eOk);
        // The function returns a value, so it cannot use ASSERT; a failed open is recorded above
        // and the origin is returned instead of reading a closed reference.
        if (reference.openStatus() != Acad::eOk) return {};
        return AcGePoint2d(reference->position().x, reference->position().y);
    }

    // Takes a station and a mark in profile terms and lets the frame convert them, so the tests
    // need not know its scales or base point.
    void ExpectAt(const CProfPumpPlant& plant, double station, double mark) {
        const AcGePoint2d expected = Info(frame).GetProfilePoint(station, mark);
        const AcGePoint2d at = BlockAt(plant);
        EXPECT_NEAR(at.x, expected.x, 1e-9);
        EXPECT_NEAR(at.y, expected.y, 1e-9);
    }

    // Members are initialised in the order of declaration: the path must stand above the option
    // that uses it, and frame comes last so that both options are in force when it is drawn.
    std::wstring templatePath =
        platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) /
                              platform::WideToUtf8(L"Шаблоны/Профиль насосная станция.dwg"))
                                 .string());
    wltest::ScopedOption<CString> templateOption{L"prof-pump-plant", L"pump-plant-template-name",
                                                 CString(templatePath.c_str())};
    wltest::ScopedOption<CString> block{L"prof-pump-plant", L"pump-plant-block-name",
                                        L"ВЛ_НАСОСНАЯ_СТАНЦИЯ_ПРОФИЛЬ"};

    wl::profile::CProfObject* frame;
};

// The last trace ends at 110 m: 4e-7 beyond it is still on it, 1e-6 is not.
TEST_F(PumpPlantsOnProfile, AStationJustBeyondTheLastTraceFindsItAndFurtherOnItDoesNot) {
    ASSERT_NE(frame, nullptr);
    // Rises from 104 to 105 over 20 m, which is 0.05 per metre. At 4e-7 past the end the mark is
    // therefore 2e-8 above 105.
    Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 105.0));
    CProfPumpPlant* near = Place(Record(110.0 + 4e-7));
    ASSERT_NE(near, nullptr);
    // On the line of the trace, a 1:20 rise.
    ExpectAt(*near, 110.0 + 4e-7, 105.0 + 4e-7 / 20.0);
    // Counted before the refused attempt, so that a block or ordinate left behind by it would
    // show.
    const int before = EntitiesInModelSpace();
    // Emptied first, so the text found below comes from this attempt. The station is printed with
    // two decimals, which is why 110.000001 reads as 110.00.
    platform::ed::clearCommandLine();
    EXPECT_EQ(Place(Record(110.0 + 1e-6)), nullptr);
    EXPECT_NE(platform::ed::commandLineText().find(L"\nНе удалось вставить насосную станцию, "
                                                   L"поскольку отсутствует трасса в ординате "
                                                   L"110.00м"),
              std::wstring::npos);
    EXPECT_EQ(EntitiesInModelSpace(), before);
    EXPECT_EQ(Plants().GetCount(), 1u);
}

TEST_F(PumpPlantsOnProfile, OnARiserTheBlockStandsAtItsHigherEnd) {
    ASSERT_NE(frame, nullptr);
    // Both ends are at station 100, so there is no length to interpolate over. Of the marks 106
    // and 103 the greater is taken, which here belongs to the start.
    Create(frame, CPoint2d(100.0, 106.0), CPoint2d(100.0, 103.0));
    CProfPumpPlant* plant = Place(Record(100.0));
    ASSERT_NE(plant, nullptr);
    ExpectAt(*plant, 100.0, 106.0);
}

// The store puts the block on the moved pipe, and a read takes its mark from there; the
// station is not snapped to the profile's start.
TEST_F(PumpPlantsOnProfile, AStationFollowsItsMovedTraceAndReadsBackUnsnapped) {
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, CPoint2d(0.0, 104.0), CPoint2d(20.0, 104.0));
    CProfPumpPlant* plant = Place(Record(4e-7));
    ASSERT_NE(plant, nullptr);
    AcDbObjectId ordinate = plant->GetOrdinateId();
    EXPECT_FALSE(ordinate.isNull());
    // Both ends go up by 1 m, so the pipe stays level and the expected mark is 105 wherever the
    // plant stands on it.
    trace->GetSegment()->GetProfStart4M().y = 105.0;
    trace->GetSegment()->GetProfEnd4M().y = 105.0;
    ASSERT_TRUE(Traces().UpdateObject(trace.get()));
    // The plant's own store finds the mark on the pipe, so it has to follow the change of the
    // trace.
    ASSERT_TRUE(Plants().UpdateObject(plant));
    ExpectAt(*plant, 4e-7, 105.0);
    // The ordinate line is kept and updated under its id, not replaced by a new one.
    EXPECT_EQ(plant->GetOrdinateId(), ordinate);

    CProfPumpPlant* loaded = nullptr;
    ASSERT_TRUE(Plants().LoadObject(plant->getObjectId(), loaded));
    // The loaded plant is a second object, separate from the one in the collection, and the caller
    // has to free it.
    const std::unique_ptr<CProfPumpPlant> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    // A station snapped to the start would be 0, which is 4e-7 off and well outside this bound.
    EXPECT_NEAR(loaded->GetStation(), 4e-7, 1e-9);
    EXPECT_NE(loaded->GetStation(), 0.0);
    EXPECT_NEAR(loaded->GetInfo().GetProfPos().y, 105.0, 1e-9);
    EXPECT_EQ(loaded->GetOrdinateId(), ordinate);
    EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"НС-1"));
    EXPECT_DOUBLE_EQ(loaded->GetInfo().GetObrPress(), 12.5);

    const int before = EntitiesInModelSpace();
    ASSERT_TRUE(Plants().EraseObject(plant));
    // Two entities go together, the block and its ordinate line.
    EXPECT_EQ(EntitiesInModelSpace(), before - 2);
}

TEST_F(PumpPlantsOnProfile, TheFirstOfTwoAtAStationAnswersAndEveryOneShowsAlike) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.0));
    CProfPumpPlant* first = Place(Record(100.0, L"НС-1"));
    CProfPumpPlant* second = Place(Record(100.0, L"НС-2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    PumpPlantInfo found;
    // The station asked for is 5e-7 away from both plants, which is still a match, and the one
    // placed first answers.
    ASSERT_TRUE(Plants().FindByProfPos(frame, found, 100.0 + 5e-7));
    EXPECT_EQ(CString(found.GetName()), CString(L"НС-1"));
    EXPECT_FALSE(Plants().FindByProfPos(nullptr, found, 100.0));
    std::vector<PumpPlantInfo> records;
    // Null is accepted for a list the caller does not want.
    ASSERT_TRUE(Plants().GetProfileObjects(frame, &records, nullptr));
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(first->GetTreeFiller()->GetTypeName(), CString(L"Насосные станции"));
    // The item's text is that of the kind; the plant's own name, НС-2, is not shown.
    EXPECT_EQ(second->GetTreeFiller()->GetItemName(), CString(L"Насосная станция"));
    CString hint;
    ASSERT_TRUE(Plants().GetObjectHint(first->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Насосная станция на профиле"));
    // The id of an entity of another kind is refused.
    EXPECT_FALSE(Plants().GetObjectHint(frame->getObjectId(), hint));
    EXPECT_EQ(Plants().GetClassName(), CString(L"CProfPumpPlantCollection"));
    EXPECT_EQ(first->GetObjectCode(), 122);
}

TEST(PumpPlantData, EachHeadIsSetAsItIsReadAndThePlanPointIsOptional) {
    CProfPumpPlant written(Record(10.0));
    CoreMap full;
    written.Data2Map(full, CKestObject::eXData);
    CoreMap noReturn = full;
    // The read fails on the missing head but keeps what it had already set: name and PodPress are
    // filled while ObrPress stays 0. After a false result the object may thus be partly changed.
    noReturn.erase(L"ObrPress");
    CProfPumpPlant partly;
    EXPECT_FALSE(partly.Map2Data(noReturn, CKestObject::eXData));
    EXPECT_EQ(CString(partly.GetInfo().GetName()), CString(L"НС-1"));
    EXPECT_DOUBLE_EQ(partly.GetInfo().GetPodPress(), 30.0);
    EXPECT_DOUBLE_EQ(partly.GetInfo().GetObrPress(), 0.0);
    CoreMap noCoord = full;
    // The plan point may be missing, and the read still succeeds with both heads set.
    noCoord.erase(L"COORD");
    CProfPumpPlant whole;
    EXPECT_TRUE(whole.Map2Data(noCoord, CKestObject::eXData));
    EXPECT_DOUBLE_EQ(whole.GetInfo().GetObrPress(), 12.5);
    CoreMap graphics;
    // The stale entry shows that the graphics mode empties the map before it writes its one
    // placeholder key; without that the size would be 2.
    SetDataToCoreMap(graphics, L"stale", 1);
    written.Data2Map(graphics, CKestObject::eGrafix);
    EXPECT_EQ(graphics.size(), 1u);
    EXPECT_EQ(graphics.count(L"nafig"), 1u);
}

}  // namespace
