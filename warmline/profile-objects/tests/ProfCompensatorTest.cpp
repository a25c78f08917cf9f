/*
 * Lays compensators on profile pipes as dynamic block references and checks the blocks against
 * their records. The fixture sets the template and block names before it draws the frame; a test
 * then lays pipes and only after that places compensators, because each end of a span needs a pipe
 * under it. Records hold metres and blocks hold drawing units, so sizes pass through the frame's
 * horizontal and vertical scales in both directions. A relay lays a frame's compensators again on
 * the pipes as they now stand and hands back their records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/RunProgram.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/blocks/DynBlocks.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CompensatorInfo;
using wl::profile::CProfCompensator;
namespace Jack = wl::CompensatorInfoType;

// The level in y is left at 0, since placing works it out from the pipe. Width and height are in
// metres, and the width is centred on the station: 4 at station 100 spans 98 to 102.
CompensatorInfo Record(double station, Jack::Type type, Jack::Side side, double width = 4.0) {
    CompensatorInfo info;
    info.SetName(L"К-1");
    info.SetType(type);
    info.SetSide(side);
    info.SetWidth(width);
    info.SetHeight(1.5);
    info.SetProfPos(CPoint2d(station, 0.0));
    return info;
}

class CompensatorsOnProfile : public tracetest::TraceDrawing {
protected:
    // The options below are declared before frame, so they are in force when Draw() runs. A failed
    // draw shows up as the null check at the start of each test.
    CompensatorsOnProfile() : frame(Draw()) {}

    wl::profile::CProfCompensatorCollection& Jacks() {
        return draft->GetProfCompensatorCollection();
    }

    // Lays on whatever frame points to at the moment, which one test uses to choose between two
    // frames. The result is null when the collection refuses the compensator; otherwise it stays
    // good only while the collection holds it.
    CProfCompensator* Place(const CompensatorInfo& info) {
        auto jack = std::make_shared<CProfCompensator>(info);
        jack->SetProfile(frame);
        if (!Jacks().CreateObject(jack)) return nullptr;
        return jack.get();
    }

    // The caller supplies the smart pointer, so the block stays open for read until that one
    // closes or leaves its scope. The returned pointer must not be used after that.
    static AcDbBlockReference* Open(const CProfCompensator* jack,
                                    AcDbObjectPointer<AcDbBlockReference>& reference) {
        reference.open(jack->getObjectId(), AcDb::kForRead);
        return reference.object();
    }

    // Has to be declared before the template option, which reads it during construction. The file
    // name is not ASCII, so it goes through UTF-8 into the path and back to wide characters.
    std::wstring templatePath =
        platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) /
                              platform::WideToUtf8(L"Шаблоны/Профиль-компенсаторы.dwg"))
                                 .string());
    // The schema's defaults, which the test program does not build.
    wltest::ScopedOption<CString> templateOption{L"prof-jack-opt", L"jack-template-name",
                                                 CString(templatePath.c_str())};
    // The U-shaped kind has one block for each side, so a change of side means a change of block.
    wltest::ScopedOption<CString> left{L"prof-jack-opt", L"jack-left-block-name",
                                       L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВЛЕВО"};
    wltest::ScopedOption<CString> up{L"prof-jack-opt", L"jack-up-block-name",
                                     L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ"};
    wltest::ScopedOption<CString> right{L"prof-jack-opt", L"jack-right-block-name",
                                        L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВПРАВО"};
    wltest::ScopedOption<CString> down{L"prof-jack-opt", L"jack-down-block-name",
                                       L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВНИЗ"};
    // The bellows has a single block name, with no choice by side.
    wltest::ScopedOption<CString> bellows{L"prof-jack-opt", L"jack-silf-block-name",
                                          L"ВЛ_ПРОФ_СКОМПЕНСАТОР"};

    wl::profile::CProfObject* frame;
};

// Width 4 at station 100 on a pipe rising from 10 at 98 m to 11 at 102 m: in the middle of
// its span, turned as numpy's arctan2 turns the span.
TEST_F(CompensatorsOnProfile, AUShapedCompensatorSitsInTheMiddleOfItsSpanAlongThePipe) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(98.0, 10.0), CPoint2d(102.0, 11.0));
    CProfCompensator* jack = Place(Record(100.0, Jack::kUShaped, Jack::kUp));
    ASSERT_NE(jack, nullptr);
    const AcGePoint2d expected = Info(frame).GetProfilePoint(100.0, 10.5);
    const AcGePoint2d p1 = Info(frame).GetProfilePoint(98.0, 10.0);
    const AcGePoint2d p2 = Info(frame).GetProfilePoint(102.0, 11.0);
    // The differences are taken in drawing units, so the angle includes the frame's two scales and
    // is not simply that of 1 m in 4 m. std::to_string keeps six decimals, which is why the
    // rotation is compared within 1e-6 and the position within 1e-9.
    const auto numpy = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import numpy, sys; print(repr(float(numpy.arctan2(float(sys.argv[1]), "
         "float(sys.argv[2])))))",
         std::to_string(p2.y - p1.y), std::to_string(p2.x - p1.x)});
    ASSERT_EQ(numpy.exitCode, 0) << numpy.errors;
    AcDbObjectPointer<AcDbBlockReference> reference;
    ASSERT_NE(Open(jack, reference), nullptr);
    EXPECT_NEAR(reference->position().x, expected.x, 1e-9);
    EXPECT_NEAR(reference->position().y, expected.y, 1e-9);
    EXPECT_NEAR(reference->rotation(), std::stod(numpy.output), 1e-6);
    reference.close();
    // The record went in with level 0; placing wrote the middle of the span into it, halfway
    // between 10 and 11.
    EXPECT_NEAR(jack->GetInfo().GetProfPos().y, 10.5, 1e-9);
    double width = 0.0, reach = 0.0;
    ASSERT_TRUE(cmnDynBlockFuncs::GetValue(jack->getObjectId(), L"Ширина", width));
    ASSERT_TRUE(cmnDynBlockFuncs::GetValue(jack->getObjectId(), L"Высота", reach));
    // Width follows the horizontal scale and height the vertical one; swapping them would show
    // wherever the two scales differ.
    EXPECT_NEAR(width, Info(frame).GetHorDistancePnt(4.0), 1e-9);
    EXPECT_NEAR(reach, Info(frame).GetVertDistancePnt(1.5), 1e-9);
}

TEST_F(CompensatorsOnProfile, TurnedFromUpToLeftItTakesTheLeftBlockWithoutItsReach) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(90.0, 10.0), CPoint2d(110.0, 10.0));
    CProfCompensator* jack = Place(Record(100.0, Jack::kUShaped, Jack::kUp));
    ASSERT_NE(jack, nullptr);
    EXPECT_EQ(CString(jack->BlockName()), CString(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ"));
    // This changes the record alone; the block in the drawing follows only with UpdateObject.
    jack->GetInfo().SetSide(Jack::kLeft);
    ASSERT_TRUE(Jacks().UpdateObject(jack));
    // A dynamic block whose properties were set may refer to an anonymous block, so the name is
    // read from its dynamic definition.
    const AcDbObjectId shown = AcDbDynBlockReference(jack->getObjectId()).dynamicBlockTableRecord();
    CString name;
    ASSERT_TRUE(cmnAcadDB::getBlockRecordName(shown, name));
    EXPECT_EQ(name, CString(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВЛЕВО"));
    CoreMap map;
    jack->Data2Map(map, CKestObject::eParam);
    // The height is absent from the map for the left block, not zero, so a reader of the map has
    // to allow for the missing key.
    EXPECT_EQ(map.count(L"Высота"), 0u);
    EXPECT_EQ(map.count(L"Ширина"), 1u);
}

// The draw spans 97 to 101 m over the bend at 100; the store takes the slope at 99 only.
TEST_F(CompensatorsOnProfile, ABellowsTurnsByTheSlopeAtItsStation) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(90.0, 10.0), CPoint2d(100.0, 10.0));
    Create(frame, CPoint2d(100.0, 10.0), CPoint2d(104.0, 12.0));
    CProfCompensator* jack = Place(Record(99.0, Jack::kBellows, Jack::kUp));
    ASSERT_NE(jack, nullptr);
    // Past the bend the pipe rises 2 m in 4 m, so the ends at 97 and 101 stand at 10 and 10.5 and
    // the record gets their mean, 10.25. The block itself sits on the pipe at station 99, at level
    // 10.
    EXPECT_NEAR(jack->GetInfo().GetProfPos().y, 10.25, 1e-9);
    AcDbObjectPointer<AcDbBlockReference> reference;
    ASSERT_NE(Open(jack, reference), nullptr);
    EXPECT_NEAR(reference->rotation(), 0.0, 1e-9);
    const AcGePoint2d onPipe = Info(frame).GetProfilePoint(99.0, 10.0);
    EXPECT_NEAR(reference->position().y, onPipe.y, 1e-6);
}

TEST_F(CompensatorsOnProfile, WithoutAPipeUnderAnEndNothingIsLeft) {
    ASSERT_NE(frame, nullptr);
    // The span of a compensator at 100 runs from 98 to 102, and this pipe stops at 101, so only
    // the right end lacks a pipe.
    Create(frame, CPoint2d(90.0, 10.0), CPoint2d(101.0, 10.0));
    // Counting the entities shows that a refused compensator leaves no half-made block in the
    // drawing.
    const int before = EntitiesInModelSpace();
    EXPECT_EQ(Place(Record(100.0, Jack::kUShaped, Jack::kUp)), nullptr);
    EXPECT_EQ(EntitiesInModelSpace(), before);
    // A value that names no side. At station 95 the span from 93 to 97 lies wholly on the pipe, so
    // the refusal below comes from the side and not from a missing pipe.
    const Jack::Side outside = static_cast<Jack::Side>(7);
    EXPECT_EQ(CString(CProfCompensator(Record(95.0, Jack::kUShaped, outside)).BlockName()),
              CString(L"Error"));
    EXPECT_EQ(Place(Record(95.0, Jack::kUShaped, outside)), nullptr);
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

// A grip moved on the block's back reaches the record at the profile's horizontal scale.
TEST_F(CompensatorsOnProfile, ReadBackTheBlocksSizesGiveTheRecordsInMetres) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.0));
    CProfCompensator* jack = Place(Record(100.0, Jack::kUShaped, Jack::kDown));
    ASSERT_NE(jack, nullptr);
    // Written straight to the block, past the object in memory, as a grip edit would do. The 6 m
    // are first turned into drawing units.
    ASSERT_TRUE(cmnDynBlockFuncs::SetValue(jack->getObjectId(), L"Ширина",
                                           Info(frame).GetHorDistancePnt(6.0)));
    CProfCompensator* loaded = nullptr;
    ASSERT_TRUE(Jacks().LoadObject(jack->getObjectId(), loaded));
    // Loading makes a separate object from the block, and the caller owns it. Its width of 6 can
    // only have come from the drawing, since the record placed above had 4.
    const std::unique_ptr<CProfCompensator> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    EXPECT_NEAR(loaded->GetInfo().GetWidth(), 6.0, 1e-9);
    EXPECT_NEAR(loaded->GetInfo().GetHeight(), 1.5, 1e-9);
    EXPECT_NEAR(loaded->GetStation(), 100.0, 1e-9);
    EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"К-1"));
}

TEST_F(CompensatorsOnProfile, ARelayGivesTheRecordsOfTheFramesCompensators) {
    ASSERT_NE(frame, nullptr);
    // Starts with a stale entry, to show that the relay empties the list even when the frame has
    // no compensators and the answer is false.
    std::vector<CompensatorInfo> records(1);
    EXPECT_FALSE(Jacks().RelayProfileObjects(frame, records));
    EXPECT_TRUE(records.empty());
    Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.0));
    ASSERT_NE(Place(Record(95.0, Jack::kUShaped, Jack::kUp)), nullptr);
    ASSERT_NE(Place(Record(105.0, Jack::kBellows, Jack::kUp)), nullptr);
    ASSERT_TRUE(Jacks().RelayProfileObjects(frame, records));
    ASSERT_EQ(records.size(), 2u);
    // The records keep the order of placing here, so the second is the bellows at 105.
    EXPECT_NEAR(records[1].GetProfPos().x, 105.0, 1e-9);
    CString hint;
    ASSERT_TRUE(Jacks().GetObjectHint(Jacks().GetObjects()[0]->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"ХТ на профиле"));
    // The frame is a valid object but not one of this collection's, so it gets no hint.
    EXPECT_FALSE(Jacks().GetObjectHint(frame->getObjectId(), hint));
    EXPECT_EQ(Jacks().GetClassName(), CString(L"CProfJackCollection"));
}

// A second frame drawn over the first: the compensator laid on it keeps to it through the
// relay, and goes when that frame is erased, while the first frame's stays.
TEST_F(CompensatorsOnProfile, AFrameOverAnotherKeepsItsOwnCompensators) {
    ASSERT_NE(frame, nullptr);
    wl::profile::CProfObject* under = frame;
    frame = Draw(AcGePoint2d(1000.0, 2000.0), L"Профиль 2");
    ASSERT_NE(frame, nullptr);
    // Both frames get the same pipe, so a compensator could be laid at either station on either
    // frame, and only its own link tells where it belongs.
    for (wl::profile::CProfObject* each : {under, frame})
        Create(each, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.0));
    CProfCompensator* kept = nullptr;
    {
        // Place always uses frame, so the swap points it at the first frame for one call and the
        // second swap puts the newer one back.
        std::swap(frame, under);
        kept = Place(Record(95.0, Jack::kUShaped, Jack::kUp));
        std::swap(frame, under);
    }
    CProfCompensator* over = Place(Record(105.0, Jack::kUShaped, Jack::kUp));
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(over, nullptr);
    // Ids are taken before the erasure, after which the pointer to the erased frame's compensator
    // may no longer be valid.
    const AcDbObjectId keptId = kept->getObjectId();
    const AcDbObjectId overId = over->getObjectId();
    std::vector<CompensatorInfo> records;
    ASSERT_TRUE(Jacks().RelayProfileObjects(frame, records));
    // The collection holds two compensators, but only the one tied to this frame is given.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0].GetProfPos().x, 105.0, 1e-9);
    ASSERT_TRUE(Frames().EraseObject(frame));
    EXPECT_TRUE(overId.isErased());
    EXPECT_FALSE(keptId.isErased());
    ASSERT_EQ(Jacks().GetObjects().size(), 1u);
    EXPECT_EQ(Jacks().GetObjects()[0]->getObjectId(), keptId);
}

// The middle one widened past the pipe's ends cannot be laid again; the one after it still
// follows the pipe half a metre lower, and every record reaches the model, the unfolded plan's
// source.
TEST_F(CompensatorsOnProfile, ARelayLaysEveryCompensatorItCanAndGivesEveryRecord) {
    ASSERT_NE(frame, nullptr);
    const auto pipe = Create(frame, CPoint2d(90.0, 104.0), CPoint2d(110.0, 104.0));
    std::vector<CProfCompensator*> jacks;
    // With a width of 4 the spans are 91 to 95, 98 to 102 and 105 to 109, all within the pipe from
    // 90 to 110.
    for (double station : {93.0, 100.0, 107.0}) {
        jacks.push_back(Place(Record(station, Jack::kUShaped, Jack::kUp)));
        ASSERT_NE(jacks.back(), nullptr);
    }
    // A width of 30 at station 100 asks for 85 to 115, beyond both ends of the pipe. Nothing is
    // laid again until the relay.
    jacks[1]->GetInfo().SetWidth(30.0);
    // Both ends go down by the same amount, so the pipe stays level at 103.5 and only the height
    // of the compensators should change.
    pipe->GetSegment()->GetProfStart4M().y -= 0.5;
    pipe->GetSegment()->GetProfEnd4M().y -= 0.5;
    ASSERT_TRUE(Traces().UpdateObjectDirect(pipe.get()));
    std::vector<CompensatorInfo> records;
    // False reports that at least one could not be laid, but the loop must not stop there: the
    // list is still complete and usable.
    EXPECT_FALSE(Jacks().RelayProfileObjects(frame, records));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_NEAR(records[0].GetProfPos().x, 93.0, 1e-9);
    // The one that could not be laid still gives its record, with the width that was asked for.
    EXPECT_NEAR(records[1].GetWidth(), 30.0, 1e-9);
    EXPECT_NEAR(records[2].GetProfPos().x, 107.0, 1e-9);
    EXPECT_NEAR(records[2].GetProfPos().y, 103.5, 1e-9);
    AcDbObjectPointer<AcDbBlockReference> reference;
    // The block in the drawing is checked as well, since a right record alone would not show that
    // the last compensator was really moved.
    ASSERT_NE(Open(jacks[2], reference), nullptr);
    const AcGePoint2d onPipe = Info(frame).GetProfilePoint(107.0, 103.5);
    EXPECT_NEAR(reference->position().x, onPipe.x, 1e-6);
    EXPECT_NEAR(reference->position().y, onPipe.y, 1e-6);
}

}  // namespace
