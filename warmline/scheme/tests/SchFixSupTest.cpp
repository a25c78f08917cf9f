// A fixed support of the network diagram: its cross line over the bundle of its net's pipe
// lines, a symbol on each line it crosses, read back from its polyline, and erased whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/pattern/HandleList.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using namespace schemetest;
using wl::scheme::CSchFixSup;
using wl::scheme::SchFixSupInfo;

// Four pipe lines 3 apart, the axis along X at their middle.
SchNetData FourLineNet() {
    SchNetData net{L"1", {0, 0}, {40, 0}, true, {}};
    // The order from top to bottom matters: symbols are listed in the order of these lines, so
    // index 0 is the symbol at y = 4.5 and index 3 the one at y = -4.5.
    for (const double y : {4.5, 1.5, -1.5, -4.5})
        net.netInfoVec.push_back({L"Т", L"", {0, y}, {40, y}});
    return net;
}

// Fixture for supports drawn over a net. Its helpers read the polyline and the symbols back from
// the database, so the tests compare what was really drawn and not what the support object
// remembers.
class SchFixSupDrawing : public SchemeDrawing {
protected:
    wl::scheme::CSchFixSupCollection& Supports() { return draft->GetSchFixSupCollection(); }

    CSchFixSup& MakeSupport(const SchFixSupInfo& info) { return Make(Supports(), info); }

    // Copies the points out while the polyline is open for read. The smart pointer closes it on
    // return, so a caller may open the same entity for write straight afterwards.
    std::vector<AcGePoint2d> Vertices(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
        EXPECT_EQ(line.openStatus(), Acad::eOk);
        // Sized in advance because getPointAt writes into an existing element through a reference.
        std::vector<AcGePoint2d> points(line->numVerts());
        for (unsigned int i = 0; i < line->numVerts(); ++i) line->getPointAt(i, points[i]);
        return points;
    }

    // Insertion points in the order of SymbolIds, so an index here also names the pipe line that
    // the symbol sits on. Each symbol is closed at the end of its turn of the loop.
    std::vector<AcGePoint3d> SymbolPlaces(CSchFixSup& support) {
        std::vector<AcGePoint3d> places;
        const AcDbObjectIdArray& ids = support.SymbolIds();
        for (int i = 0; i < ids.length(); ++i) {
            AcDbObjectPointer<AcDbBlockReference> symbol(ids[i], AcDb::kForRead);
            EXPECT_EQ(symbol.openStatus(), Acad::eOk);
            places.push_back(symbol->position());
        }
        return places;
    }

    // The symbols' block from the data folder's template the build writes.
    const wltest::ScopedOption<CString> templatePath{
        L"scheme", L"scheme-fix-sup-template-path",
        DataFolderTemplate("Схема_неподвижная_опора.dwg")};
};

TEST_F(SchFixSupDrawing, TheCrossLineSpansTheBundleAndEachLineCarriesASymbol) {
    MakeNet(FourLineNet());
    CSchFixSup& support = MakeSupport({{10, 0}, L"НО-1", std::numbers::pi / 2});
    const std::vector<AcGePoint2d> vertices = Vertices(support.getObjectId());
    // Asserted and not just expected, since the lines below index all three vertices and would
    // read past a shorter vector.
    ASSERT_EQ(vertices.size(), 3u);
    // The first end on the side of the axis turned by -90°, half a spacing beyond the last line.
    EXPECT_EQ(vertices[0], AcGePoint2d(10, -6));
    EXPECT_EQ(vertices[1], AcGePoint2d(10, 0));
    EXPECT_EQ(vertices[2], AcGePoint2d(10, 6));
    EXPECT_EQ(LayerOf(support.getObjectId()), "ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА");

    const std::vector<AcGePoint3d> places = SymbolPlaces(support);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], AcGePoint3d(10, 4.5, 0));
    EXPECT_EQ(places[3], AcGePoint3d(10, -4.5, 0));
    AcDbObjectPointer<AcDbBlockReference> symbol(support.SymbolIds()[1], AcDb::kForRead);
    // The symbol is turned along the cross line: the net runs along X, so its normal stands at
    // pi/2.
    EXPECT_NEAR(symbol->rotation(), std::numbers::pi / 2, 1e-12);
    CString block;
    ASSERT_TRUE(cmnAcadDB::getBlockRecordName(symbol->blockTableRecord(), block));
    EXPECT_EQ(block, CString(L"ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА"));
    symbol.close();

    CString handles;
    ASSERT_TRUE(utlXData::checkEntity(support.getObjectId(), L"blockIDs", handles));
    EXPECT_EQ(handles, wl::scheme::HandleListText(support.SymbolIds()));
    // The semicolon ends each handle and does not merely separate them, so four symbols give four
    // semicolons, not three.
    EXPECT_EQ(std::count(handles.GetString(), handles.GetString() + handles.GetLength(), L';'), 4);
}

// Each side is measured on its own. Above the axis the farthest line is at 4.5, which gives 4.5 +
// 1.5 = 6; below it there is no line, so the reach there is 0 and only the half spacing remains,
// -1.5.
TEST_F(SchFixSupDrawing, LinesOnOneSideLeaveHalfASpacingOnTheOther) {
    SchNetData net{L"1", {0, 0}, {40, 0}, true, {}};
    net.netInfoVec = {{L"Т1", L"", {0, 1.5}, {40, 1.5}}, {L"Т2", L"", {0, 4.5}, {40, 4.5}}};
    MakeNet(net);
    // The angle passed in is 0, yet the vertices below share x = 20: the direction of the cross
    // line comes from the net found at the point, not from this value.
    CSchFixSup& support = MakeSupport({{20, 0}, L"НО-2", 0});
    const std::vector<AcGePoint2d> vertices = Vertices(support.getObjectId());
    EXPECT_EQ(vertices[0], AcGePoint2d(20, -1.5));
    EXPECT_EQ(vertices[2], AcGePoint2d(20, 6));
    EXPECT_EQ(support.SymbolIds().length(), 2);
}

// The point is 10 away from the axis, so no net is found there. The support still gets its
// polyline, with the vertices collapsed onto the one place, and having no line to cross it draws
// no symbol.
TEST_F(SchFixSupDrawing, ASupportOffEveryNetIsAPointWithoutSymbols) {
    MakeNet(FourLineNet());
    CSchFixSup& support = MakeSupport({{10, 10}, L"НО-3", 0});
    for (const AcGePoint2d& vertex : Vertices(support.getObjectId()))
        EXPECT_EQ(vertex, AcGePoint2d(10, 10));
    EXPECT_EQ(support.SymbolIds().length(), 0);
}

// The middle vertex alone carries the position. The ends are derived from the net, so after an
// edit they are stale until the support is drawn again, and reading must not rely on them.
TEST_F(SchFixSupDrawing, AMovedMiddleVertexIsReadAsTheNewPlaceAcrossTheNet) {
    MakeNet(FourLineNet());
    CSchFixSup& support = MakeSupport({{10, 0}, L"НО-1", 0});
    {
        // The vertex is changed directly in the database, past the collection. The enclosing block
        // closes the polyline, which is open for write here, before LoadObject has to read it.
        AcDbObjectPointer<AcDbPolyline> line(support.getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(line->setPointAt(1, AcGePoint2d(30, 0)), Acad::eOk);
    }
    CSchFixSup* loaded = nullptr;
    ASSERT_TRUE(Supports().LoadObject(support.getObjectId(), loaded));
    // LoadObject hands back a separate object through a raw pointer, and the test takes ownership
    // of it; the collection's own support stays as it was.
    const std::unique_ptr<CSchFixSup> read(loaded);
    EXPECT_EQ(read->GetInfo().pos, CPoint2d(30, 0));
    // The support was made with angle 0; the value read is the normal of the net under the new
    // place.
    EXPECT_NEAR(read->GetInfo().angle, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(read->GetInfo().name, CString(L"НО-1"));
    // Until the next store the ends stay where they were.
    EXPECT_EQ(Vertices(support.getObjectId())[0], AcGePoint2d(10, -6));
    ASSERT_EQ(read->SymbolIds().length(), 4);
    // The loaded object has drawn nothing itself, so equal ids show that it found the existing
    // symbols through the drawing.
    EXPECT_EQ(read->SymbolIds()[2], support.SymbolIds()[2]);

    // The edit taken in draws the support and its symbols at the new place.
    ASSERT_TRUE(Supports().UpdateData(support.getObjectId()));
    // Same bundle, new place: the upper end is again 4.5 + 1.5 = 6 from the axis, now at x = 30.
    EXPECT_EQ(Vertices(support.getObjectId())[2], AcGePoint2d(30, 6));
    const std::vector<AcGePoint3d> places = SymbolPlaces(support);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[1], AcGePoint3d(30, 1.5, 0));
    // Four in the whole model space, not eight: the symbols at x = 10 do not stay behind next to
    // those at x = 30.
    EXPECT_EQ(InModelSpace<AcDbBlockReference>().size(), 4u);
}

TEST_F(SchFixSupDrawing, ErasingASupportErasesItsSymbols) {
    MakeNet(FourLineNet());
    CSchFixSup& support = MakeSupport({{10, 0}, L"НО-1", 0});
    // The id and a copy of the symbol ids are taken before the erase, because the collection drops
    // the support with it and the reference must not be used afterwards. An object id can still be
    // asked whether its entity is erased.
    const AcDbObjectId id = support.getObjectId();
    const AcDbObjectIdArray symbols = support.SymbolIds();
    ASSERT_TRUE(Supports().EraseData(id));
    EXPECT_TRUE(Supports().GetObjects().empty());
    for (int i = 0; i < symbols.length(); ++i) EXPECT_TRUE(symbols[i].isErased());
    EXPECT_TRUE(InModelSpace<AcDbBlockReference>().empty());
}

// The ids come in the reverse of the order of creation, the opposite of the net collection, which
// lists its first net first.
TEST_F(SchFixSupDrawing, SupportsAreWatchedFromTheNewestAndNamedByTheirMarking) {
    MakeNet(FourLineNet());
    const CSchFixSup& first = MakeSupport({{10, 0}, L"НО-1", 0});
    const CSchFixSup& second = MakeSupport({{20, 0}, L"НО-2", 0});
    const CSchFixSup& third = MakeSupport({{30, 0}, L"НО-3", 0});
    AcDbObjectIdArray ids;
    Supports().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], third.getObjectId());
    EXPECT_EQ(ids[1], second.getObjectId());
    EXPECT_EQ(ids[2], first.getObjectId());
    CString hint;
    ASSERT_TRUE(Supports().GetObjectHint(first.getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Неподвижная опора на схеме"));
    // MakeSupport returned a non-const object and only the reference here is const, so casting
    // that away is well defined.
    auto& support = const_cast<CSchFixSup&>(second);
    EXPECT_EQ(support.GetTreeFiller()->GetTypeName(), CString(L"Схема непод опора"));
    EXPECT_EQ(support.GetTreeFiller()->GetItemName(), CString(L"НО-2"));
}

TEST_F(SchFixSupDrawing, EzdxfReadsTheDiagramBackInItsRedrawOrder) {
    // The support drawn first, then its net: the order alone must not put the lines on top.
    MakeNet(TwoLineNet({0, 0}, {40, 0}));
    MakeSupport({{20, 0}, L"НО-1", 0});
    // Storing the net again draws its lines after the support, so by creation order alone they
    // would cover it. The exported file therefore has to carry a draw order of its own.
    ASSERT_TRUE(Nets().UpdateObject(Nets().GetObjects()[0].get()));
    const kest::testing::TempFolder folder;
    const std::filesystem::path file = folder / "scheme.dxf";
    ASSERT_EQ(db->dxfOut(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    // The script is found relative to the test data folder, three levels up and then down into the
    // scheme tests.
    const std::filesystem::path oracle =
        std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path() / "scheme" /
        "tests" / "scheme_oracle.py";
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", oracle.string(), file.string()}, std::chrono::seconds(120));
    // The script's verdict is its exit code; its output is added to the failure message, as
    // nothing else would tell which check failed.
    EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
}

}  // namespace
