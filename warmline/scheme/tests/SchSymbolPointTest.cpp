// The diagram kinds drawn as a point on a net's axis with a symbol on each pipe line there:
// the drops, unrotated and without a note, and the bellows compensators, turned along the net.

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Point.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/pattern/HandleList.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using namespace schemetest;
using wl::scheme::CSchOverfall;
using wl::scheme::CSchSCompensator;
using wl::scheme::SchOverfallInfo;
using wl::scheme::SchSCompensatorInfo;

// Three pipe lines 3 apart along a net running up from (0, 0) to (0, 30).
SchNetData ThreeLineNet() {
    SchNetData net{L"1", {0, 0}, {0, 30}, true, {}};
    // The lines go in from left to right and the symbols are expected in that same order: index 0
    // is the line at x = -3, 1 the one on the axis, 2 the one at x = 3.
    for (const double x : {-3.0, 0.0, 3.0}) net.netInfoVec.push_back({L"Т", L"", {x, 0}, {x, 30}});
    return net;
}

class SchSymbolPoints : public SchemeDrawing {
protected:
    wl::scheme::CSchOverfallCollection& Drops() { return draft->GetSchOverfallCollection(); }
    wl::scheme::CSchSCompensatorCollection& Bellows() {
        return draft->GetSchSCompensatorCollection();
    }

    // Reads the positions in the order of the ids and checks each symbol's turn on the way. The
    // checks are EXPECT ones because gtest's ASSERT macros can't stand in a function that returns
    // a value.
    static std::vector<AcGePoint3d> Places(const AcDbObjectIdArray& ids, double rotation) {
        std::vector<AcGePoint3d> places;
        for (int i = 0; i < ids.length(); ++i) {
            AcDbObjectPointer<AcDbBlockReference> symbol(ids[i], AcDb::kForRead);
            EXPECT_EQ(symbol.openStatus(), Acad::eOk);
            EXPECT_NEAR(symbol->rotation(), rotation, 1e-12);
            places.push_back(symbol->position());
        }
        return places;
    }

    // Members of the derived fixture are built after SchemeDrawing's constructor and destroyed
    // before its members, so both template paths are set while the options they belong to exist.
    const wltest::ScopedOption<CString> drops{L"scheme", L"scheme-overfall-template-path",
                                              DataFolderTemplate("Схема_перепад.dwg")};
    const wltest::ScopedOption<CString> compensators{L"scheme", L"scheme-comp-template-path",
                                                     DataFolderTemplate("Схема_компенсатор.dwg")};
};

TEST_F(SchSymbolPoints, ADropSetsAnUnturnedSymbolOnEachPipeLine) {
    MakeNet(ThreeLineNet());
    CSchOverfall& drop = Make(Drops(), SchOverfallInfo{{0, 10}});
    AcDbObjectPointer<AcDbPoint> point(drop.getObjectId(), AcDb::kForRead);
    ASSERT_EQ(point.openStatus(), Acad::eOk);
    EXPECT_EQ(point->position(), AcGePoint3d(0, 10, 0));
    // Ends the read here, so that the calls below don't meet an entity the test itself still holds
    // open.
    point.close();
    EXPECT_EQ(LayerOf(drop.getObjectId()), "ВЛ_СХЕМА_ПЕРЕПАД");

    const std::vector<AcGePoint3d> places = Places(drop.SymbolIds(), 0.0);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], AcGePoint3d(-3, 10, 0));
    EXPECT_EQ(places[2], AcGePoint3d(3, 10, 0));
    CString handles;
    ASSERT_TRUE(utlXData::checkEntity(drop.getObjectId(), L"blockIDs", handles));
    EXPECT_EQ(handles, wl::scheme::HandleListText(drop.SymbolIds()));
    // Three symbols and three semicolons: each handle is followed by one, the last included. A
    // mere separator between the handles would give two.
    EXPECT_EQ(std::count(handles.GetString(), handles.GetString() + handles.GetLength(), L';'), 3);

    // No marking: no note, no labels in its data.
    EXPECT_TRUE(InModelSpace<KestMaskTNote>().empty());
    // The label bit has to be clear in the mask; the other bits are left unchecked.
    EXPECT_EQ(drop.GetDataType() & CKestObject::eLabel, 0);
    EXPECT_EQ(drop.GetTreeFiller()->GetItemName(), CString(L"Перепад"));
    EXPECT_EQ(drop.GetTreeFiller()->GetTypeName(), CString(L"Схема перепад"));
}

TEST_F(SchSymbolPoints, AtTheStartOfTheAxisTheSymbolsSitOnThePipeLinesStarts) {
    MakeNet(ThreeLineNet());
    // The point coincides with the net's start, so an end of the axis has to count as lying on the
    // net.
    CSchOverfall& drop = Make(Drops(), SchOverfallInfo{{0, 0}});
    const std::vector<AcGePoint3d> places = Places(drop.SymbolIds(), 0.0);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], AcGePoint3d(-3, 0, 0));
}

TEST_F(SchSymbolPoints, AMovedDropSetsItsSymbolsAnewAndItsEraseTakesThem) {
    MakeNet(ThreeLineNet());
    CSchOverfall& drop = Make(Drops(), SchOverfallInfo{{0, 10}});
    // A copy of the ids, since the update below replaces the list that SymbolIds gives.
    const AcDbObjectIdArray before = drop.SymbolIds();
    {
        // The inner scope closes the point before UpdateData takes the new position over from it
        // into the drop's record.
        AcDbObjectPointer<AcDbPoint> point(drop.getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(point->setPosition(AcGePoint3d(0, 20, 0)), Acad::eOk);
    }
    ASSERT_TRUE(Drops().UpdateData(drop.getObjectId()));
    EXPECT_EQ(drop.GetInfo().pos, CPoint2d(0, 20));
    for (int i = 0; i < before.length(); ++i) EXPECT_TRUE(before[i].isErased());
    EXPECT_EQ(Places(drop.SymbolIds(), 0.0)[1], AcGePoint3d(0, 20, 0));

    // Copied before the erase, after which the drop is not read again.
    const AcDbObjectIdArray after = drop.SymbolIds();
    ASSERT_TRUE(Drops().EraseData(drop.getObjectId()));
    for (int i = 0; i < after.length(); ++i) EXPECT_TRUE(after[i].isErased());
    EXPECT_TRUE(InModelSpace<AcDbBlockReference>().empty());
}

TEST_F(SchSymbolPoints, ABellowsCompensatorsSymbolsTurnAlongTheNet) {
    MakeNet(ThreeLineNet());
    CSchSCompensator& bellows = Make(Bellows(), SchSCompensatorInfo{L"СК-1", {0, 15}});
    // The record holds no angle: the quarter turn comes from the net, which runs straight up.
    const std::vector<AcGePoint3d> places = Places(bellows.SymbolIds(), std::numbers::pi / 2);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1], AcGePoint3d(0, 15, 0));
    // One note serves the whole compensator, not one for each of its three symbols.
    EXPECT_EQ(InModelSpace<KestMaskTNote>().size(), 1u);
    EXPECT_EQ(bellows.GetTreeFiller()->GetItemName(), CString(L"СК-1"));
    EXPECT_EQ(bellows.GetTreeFiller()->GetTypeName(), CString(L"Схема компенсатор"));
}

TEST_F(SchSymbolPoints, OffEveryNetAPointHasNoSymbols) {
    MakeNet(ThreeLineNet());
    // x = 10 lies beyond the axis at 0 and the outermost pipe line at 3. Make still expects the
    // object to be created; it just stays without symbols.
    CSchOverfall& drop = Make(Drops(), SchOverfallInfo{{10, 10}});
    EXPECT_EQ(drop.SymbolIds().length(), 0);
    EXPECT_TRUE(InModelSpace<AcDbBlockReference>().empty());
}

}  // namespace
