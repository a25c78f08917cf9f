/*
 * Checks profile supports on a test drawing: pipes are laid at known marks above the ground line,
 * a support is created at a station, and the block's dynamic properties, its record and its linked
 * ordinate are read back. The expected traverse height is the pipe's mark less the ground mark and
 * the device height, scaled by Vertical. Pipes are laid before the support is created or updated,
 * because the traverses are worked out when it is stored. A second fixture reopens the drawing, so
 * that a MOVE command on a pipe can be followed through to the support.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/tests/SupportDrawing.h"
#include "warmline/session/tests/CommandEdits.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::CProfSupport;

// The ordinate text differs from the name, so a test can tell that storing replaced it. The zero
// mark in the profile position is no real ground mark either, so a ground mark read back must have
// been worked out. Device height is in millimetres, stations and marks in metres.
wl::SLSupportInfo Record(double station, double deviceHeight = 0.0) {
    wl::SLSupportInfo info;
    info.SetName(L"НО-3");
    info.SetOrdinateText(L"что-то другое");
    info.SetCoord(CPoint2d(10.0, 20.0));
    info.SetProfPos(CPoint2d(station, 0.0));
    info.SetDeviceHeight(deviceHeight);
    return info;
}

class SupportsOnProfile : public supporttest::SupportDrawing {
protected:
    wl::profile::CProfSupportCollection& Supports() { return draft->GetProfSupportCollection(); }

    // Returns null when the collection refuses the support. The raw pointer outlives the local
    // shared pointer only through the collection, so it must not be used after EraseObject or
    // after the draft is dropped. This name hides the base class's overloads for traces; the
    // using-declaration below brings them back.
    CProfSupport* Create(double station, double deviceHeight = 0.0) {
        auto support = std::make_shared<CProfSupport>(Record(station, deviceHeight));
        support->SetProfile(frame);
        if (!Supports().CreateObject(support)) return nullptr;
        return support.get();
    }
    using SupportDrawing::Create;

    static double Height(const CProfSupport* support, int traverse) {
        // A property that cannot be read leaves a negative value, which no test expects, so it
        // cannot pass for the genuine 0.0 of an unused traverse.
        double value = -1.0;
        EXPECT_TRUE(cmnDynBlockFuncs::GetValue(
            support->getObjectId(), CString(L"ВЫСОТА_") + std::to_wstring(traverse).c_str(),
            value));
        return value;
    }
    static CString Count(const CProfSupport* support) {
        CString value;
        EXPECT_TRUE(
            cmnDynBlockFuncs::GetValue(support->getObjectId(), L"КОЛИЧЕСТВО_ТРАВЕРС", value));
        return value;
    }
};

// The marks low, high, high: the low pipe passes under the device and gets no traverse.
TEST_F(SupportsOnProfile, EachPipeHighEnoughGetsATraverseNumberedInStationOrder) {
    ASSERT_NE(frame, nullptr);
    const double ground = GroundAt(50.0);
    Pipe(ground + 0.05, 0.0);
    Pipe(ground + 2.0, 1.0);
    Pipe(ground + 3.0, 2.0);
    CProfSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    // Without a device height in the record 0.1 m is taken off: 2.0 gives 1.9 and 3.0 gives 2.9,
    // while the pipe at 0.05 would come to -0.05 and is left out. Numbering closes up over the
    // skipped pipe, so the second pipe is traverse 1.
    EXPECT_NEAR(Height(support, 1), Vertical(2.0 - 0.1), 1e-9);
    EXPECT_NEAR(Height(support, 2), Vertical(3.0 - 0.1), 1e-9);
    EXPECT_DOUBLE_EQ(Height(support, 3), 0.0);
    EXPECT_EQ(Count(support), CString(L"траверс-2"));
    // The record keeps the last traverse's height.
    EXPECT_NEAR(support->GetInfo().GetHeight(), Vertical(2.9), 1e-9);
}

TEST_F(SupportsOnProfile, TheBlockStandsOnTheGroundWithAnOrdinateWithoutText) {
    ASSERT_NE(frame, nullptr);
    Pipe(GroundAt(50.0) + 2.0);
    CProfSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(utlXData::checkEntity(support->getObjectId(), L"WL_PROF_SUPPORT"));
    AcGePoint2d ground;
    // The record was given mark 0, so the block can only stand here if storing looked up the
    // ground at its station.
    ASSERT_TRUE(Info(frame).GetProfEarthPoint(50.0, ground));
    AcDbObjectPointer<AcDbBlockReference> reference(support->getObjectId(), AcDb::kForRead);
    EXPECT_NEAR(reference->position().x, ground.x, 1e-9);
    EXPECT_NEAR(reference->position().y, ground.y, 1e-9);
    // Ends the read access before the same entity is asked for its link.
    reference.close();
    ASSERT_FALSE(support->GetOrdinateId().isNull());
    AcDbObjectId linked;
    ASSERT_EQ(wl::profile::GetLinkedOrdinateId(support->getObjectId(), linked), Acad::eOk);
    EXPECT_EQ(linked, support->GetOrdinateId());
    CString text;
    // Passes when no text can be read as well as when the text is empty; only a text with content
    // fails.
    EXPECT_FALSE(frame->GetProfView()->GetOrdinateText(linked, text) && !text.IsEmpty());
    // On the profile a support is marked by its name.
    EXPECT_EQ(CString(support->GetInfo().GetOrdinateText()), CString(L"НО-3"));
}

TEST_F(SupportsOnProfile, AMarkExactlyTheDeviceHeightUpGivesHeightZeroAndALowerOneNone) {
    ASSERT_NE(frame, nullptr);
    // At the design line's vertex, 110 m, and a device of 125 mm: both sums are exact.
    const struct {
        double mark;
        // The device takes 0.125 m, so 110.125 leaves exactly 0 above the ground and still counts.
        // One nanometre lower the height is negative and the pipe gets no traverse.
        bool traverse;
    } cases[] = {{110.125, true}, {110.125 - 1e-9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        const std::shared_ptr<wl::profile::CProfTrace> pipe =
            Create(frame, CPoint2d(50.0, c.mark), CPoint2d(250.0, c.mark));
        // Drops earlier output, so the message searched for below can only come from this
        // creation.
        platform::ed::clearCommandLine();
        CProfSupport* support = Create(100.0, 125.0);
        ASSERT_NE(support, nullptr);
        if (c.traverse) {
            EXPECT_NEAR(Height(support, 1), 0.0, 1e-12);
            EXPECT_EQ(Count(support), CString(L"траверс-1"));
        } else {
            // The support is still created here; a station without a usable pipe brings a message,
            // not a failure.
            EXPECT_NE(platform::ed::commandLineText().find(
                          L"\nНе удалось установить высоту опоры в ординате 100.00м"),
                      std::wstring::npos);
        }
        // Both objects go before the next case. A pipe left at 110.125 would still earn a traverse
        // in the second case and hide the missing one.
        ASSERT_TRUE(Supports().EraseObject(support));
        ASSERT_TRUE(Traces().EraseObject(pipe.get()));
    }
}

TEST_F(SupportsOnProfile, ARecordWithoutDeviceHeightTakesTheDefault) {
    ASSERT_NE(frame, nullptr);
    Pipe(GroundAt(50.0) + 1.5);
    for (const double device : {0.0, 400.0}) {
        SCOPED_TRACE(device);
        CProfSupport* support = Create(50.0, device);
        ASSERT_NE(support, nullptr);
        // Zero stands for "not given" and is replaced by 100 mm: 1.5 - 0.1 = 1.4. The given 400 mm
        // is used as it is: 1.5 - 0.4 = 1.1.
        EXPECT_NEAR(Height(support, 1), Vertical(1.5 - (device == 0.0 ? 0.1 : 0.4)), 1e-9);
        ASSERT_TRUE(Supports().EraseObject(support));
    }
}

// More than five marks: the store stops before the properties and the ordinate.
TEST_F(SupportsOnProfile, SixPipesFailTheStoreSilentlyKeepingTheTraverses) {
    ASSERT_NE(frame, nullptr);
    const double ground = GroundAt(50.0);
    Pipe(ground + 1.0, 0.0);
    Pipe(ground + 2.0, 1.0);
    // Stored while there are only two pipes, so the block holds a good state that the failed
    // update can be compared with.
    CProfSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    // Adds marks 3 to 6 m above the ground, which brings the pipes over the station to six.
    for (int i = 2; i < 6; ++i) Pipe(ground + 1.0 + i, static_cast<double>(i));
    platform::ed::clearCommandLine();
    EXPECT_FALSE(Supports().UpdateObject(support));
    EXPECT_TRUE(platform::ed::commandLineText().empty());
    EXPECT_EQ(Count(support), CString(L"траверс-2"));
    EXPECT_DOUBLE_EQ(Height(support, 3), 0.0);
}

TEST_F(SupportsOnProfile, WithoutAGroundLineNothingIsLeftInTheDrawing) {
    ASSERT_NE(frame, nullptr);
    // Counted before the attempt, so that a block or an ordinate left behind by the failed
    // creation would show.
    const int before = EntitiesInModelSpace();
    platform::ed::clearCommandLine();
    EXPECT_EQ(Create(400.0), nullptr);
    EXPECT_NE(platform::ed::commandLineText().find(L"\nНе удалось вставить опору, поскольку "
                                                   L"отсутствует линия земли в ординате 400.00м"),
              std::wstring::npos);
    EXPECT_EQ(EntitiesInModelSpace(), before);
    EXPECT_EQ(Supports().GetCount(), 0u);
}

TEST_F(SupportsOnProfile, ASupportReadBackFindsItsProfileOrdinateAndFirstHeight) {
    ASSERT_NE(frame, nullptr);
    Pipe(GroundAt(50.0) + 2.0);
    CProfSupport* support = Create(50.0, 250.0);
    ASSERT_NE(support, nullptr);
    CProfSupport* loaded = nullptr;
    ASSERT_TRUE(Supports().LoadObject(support->getObjectId(), loaded));
    // LoadObject hands over a new object apart from the one in the collection, and the caller has
    // to free it.
    const std::unique_ptr<CProfSupport> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    EXPECT_NEAR(loaded->GetStation(), 50.0, 1e-9);
    EXPECT_NEAR(loaded->GetInfo().GetProfPos().y, GroundAt(50.0), 1e-9);
    // 2.0 m less the 250 mm device leaves 1.75 m.
    EXPECT_NEAR(loaded->GetInfo().GetHeight(), Vertical(1.75), 1e-9);
    EXPECT_DOUBLE_EQ(loaded->GetInfo().GetDeviceHeight(), 250.0);
    EXPECT_EQ(loaded->GetOrdinateId(), support->GetOrdinateId());
    EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"НО-3"));
    EXPECT_NEAR(loaded->GetInfo().GetCoord().y, 20.0, 1e-9);
}

TEST_F(SupportsOnProfile, TheMapNeedsTheOrdinateWhichNamesTheSupport) {
    CProfSupport support(Record(10.0, 300.0));
    CoreMap map;
    // Both parts are written into one map. The cast is needed because joining two enumerators with
    // | gives an integer.
    support.Data2Map(
        map, static_cast<CKestObject::DataType>(CKestObject::eXData | CKestObject::eGrafix));
    int placeholder = 0;
    EXPECT_TRUE(GetDataFromCoreMap(map, L"nafig", placeholder));
    EXPECT_EQ(placeholder, 1);
    CProfSupport read;
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(CString(read.GetInfo().GetName()), CString(L"НО-3"));
    EXPECT_DOUBLE_EQ(read.GetInfo().GetDeviceHeight(), 300.0);
    EXPECT_DOUBLE_EQ(read.GetInfo().GetCoord().x, 10.0);

    CoreMap without = map;
    without.erase(L"ordinate");
    CProfSupport kept(Record(10.0, 300.0));
    // Set apart from the 300 in the map, so the check after the failed read shows that nothing was
    // taken over before the missing key was noticed.
    kept.GetInfo().SetDeviceHeight(5.0);
    EXPECT_FALSE(kept.Map2Data(without, CKestObject::eXData));
    EXPECT_DOUBLE_EQ(kept.GetInfo().GetDeviceHeight(), 5.0);
    // The graphic part does not ask for the ordinate, so the same map is good enough for it.
    EXPECT_TRUE(kept.Map2Data(without, CKestObject::eGrafix));
}

TEST_F(SupportsOnProfile, TheKindIsNamedOnlyForASupportItHolds) {
    ASSERT_NE(frame, nullptr);
    Pipe(GroundAt(50.0) + 2.0);
    CProfSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    CString hint;
    ASSERT_TRUE(Supports().GetObjectHint(support->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Опора"));
    // The frame is an entity of the same drawing but not a support, so the collection must turn it
    // down.
    EXPECT_FALSE(Supports().GetObjectHint(frame->getObjectId(), hint));
    EXPECT_EQ(Supports().GetClassName(), CString(L"CProfSupportCollection"));
    EXPECT_EQ(support->GetTreeFiller()->GetTypeName(), CString(L"Опора"));
    EXPECT_EQ(support->GetTreeFiller()->GetItemName(), CString(L"Опора"));
    EXPECT_EQ(support->GetObjectCode(), 106);
    EXPECT_EQ(support->GetDataType(), 9);
}

// The drawing read again by a session of its own, which watches what it loads.
class SupportCommandEdits : public SupportsOnProfile {
protected:
    // Pointers into the old draft are useless after this, so the frame is fetched again along with
    // the support. Null comes back when the drawing holds no support.
    CProfSupport* Reopen() {
        DropDraft();
        LoadDraft();
        frame = Frames().GetObjects().empty() ? nullptr : Frames().GetObjects()[0].get();
        return Supports().GetObjects().empty() ? nullptr : Supports().GetObjects()[0].get();
    }

    drafttest::CommandEdits edits{draft};
};

// A moved trace marks the supports of its profile modified, and they fit their traverses.
TEST_F(SupportCommandEdits, ASupportFollowsItsPipeWhenTheTraceMoves) {
    ASSERT_NE(frame, nullptr);
    const double mark = GroundAt(50.0) + 2.0;
    Pipe(mark);
    ASSERT_NE(Create(50.0), nullptr);
    CProfSupport* support = Reopen();
    ASSERT_NE(support, nullptr);
    EXPECT_NEAR(Height(support, 1), Vertical(1.9), 1e-9);
    // Picked away from the ordinate, a metre up.
    const AcGePoint2d picked = Info(frame).GetProfilePoint(30.0, mark);
    // The answers are the point that picks the pipe, an empty one that ends the selection, the
    // base point, and the target, which lifts the pipe by Vertical(1.0).
    edits.Run({L"MOVE", std::to_wstring(picked.x) + L"," + std::to_wstring(picked.y), L"", L"0,0",
               L"0," + std::to_wstring(Vertical(1.0))});
    ASSERT_EQ(Supports().GetObjects().size(), 1u);
    // The support is taken from the collection again, so the check does not rest on the earlier
    // pointer. The tolerance is wider because to_wstring writes six decimals, which rounds the
    // displacement typed into the command.
    EXPECT_NEAR(Height(Supports().GetObjects()[0].get(), 1), Vertical(2.9), 1e-6);
}

}  // namespace
