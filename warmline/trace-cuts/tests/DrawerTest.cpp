// A cross-section drawn into a drawing of its own with a device register standing in for the
// plug-in's: the pipes with their masks, centre lines and notes, the chain of dimensions
// between them, and the drawing's upper-left corner on the base point.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bom/construction/ConstructRecords.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "options/records/DeviceOpt.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/raster/Wipeout.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/trace-cuts/CutShapes.h"
#include "warmline/trace-cuts/TraceCutDrawer.h"
#include "warmline/trace-cuts/tests/AcceptingSink.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;

constexpr double kScale = 0.05;
constexpr const wchar_t* kGost = L"ГОСТ 1";
constexpr const wchar_t* kView = L"Разрез";

// An option set for the test's lifetime.
template <class Value>
class OptionSet {
public:
    OptionSet(const wchar_t* key, const Value& value)
        : m_value(wl::OptionValue<Value>(L"trace-cut-opt", key)), m_kept(m_value) {
        m_value = value;
    }
    ~OptionSet() { m_value = m_kept; }
    OptionSet(const OptionSet&) = delete;
    OptionSet& operator=(const OptionSet&) = delete;

private:
    Value& m_value;
    Value m_kept;
};

class Drawer : public dbtest::DrawingTest {
protected:
    Drawer() {
        // The notes module registers the class of the pipe notes, as the product loads it.
        EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
        cdView pipe;
        pipe.product = wl::kPipePurpose;
        pipe.gost = kGost;
        pipe.name = kView;
        pipe.instruction =
            L"<instruction><object><entity type=\"circleCD\" name=\"body\">"
            L"<center x=\"0\"/><diameter d=\"[D, мм]\"/></entity></object></instruction>";
        constructions.SetDeviceInstructMap(
            {{wl::kPipePurpose, {{wl::kPipePurpose, kGost, {pipe}}}}});
        wl::CTraceCutTable table;
        table.name = L"T";
        table.main = true;
        project.GetTables().push_back(table);
    }

    ~Drawer() override { acrxUnloadModule(L"KestNotes.dbx"); }

    static wl::TraceCutDevice Pipe(double x, const wchar_t* diameter) {
        wl::TraceCutDevice pipe =
            Device(wl::kPipePurpose, {{L"D, мм", diameter}, {L"s, мм", L"4"}});
        pipe.gost = kGost;
        pipe.view2d = kView;
        pipe.x = x;
        return pipe;
    }

    void AddNet(const wchar_t* marking, double x, const wchar_t* diameter = L"108") {
        wl::TraceCutNetProp net = cuttest::Net(marking);
        net.AppendDevice(Pipe(x, diameter));
        project.GetNets().push_back(net);
    }

    bool Draw(const AcGePoint3d& base = AcGePoint3d(1000.0, 2000.0, 0.0)) {
        return drawer.Draw(project, base, kScale, ids, extents, CDeviceOpt());
    }

    // Centres at x = ∓300, the chain 800 below them.
    bool DrawTwoPipes() {
        AddNet(L"Т1", -300.0);
        AddNet(L"Т2", 300.0);
        project.GetDimensions().push_back(
            {L"pipeLine",
             {{L"pipeLine", L""}, {L"posX", L"0"}, {L"posY", L"-800"}, {L"posZ", L"0"}}});
        return Draw();
    }

    template <class Entity>
    std::vector<AcDbObjectId> Drawn() const {
        std::vector<AcDbObjectId> found;
        for (int i = 0; i < ids.length(); ++i) {
            AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk && Entity::cast(entity.object()) != nullptr)
                found.push_back(ids[i]);
        }
        return found;
    }

    const OptionSet<CString> noteText{L"cut-pipe-note-text", L"[строка] %%C[D, мм:2] x[s, мм:2]"};
    const OptionSet<CString> insulationText{L"cut-isolation-note-text", L"%%Cизол [si, мм:2]"};
    const OptionSet<CString> styleName{L"cut-dim-style-name", L"Standard"};
    const OptionSet<CMTextOptItem> noteOptions{L"cut-opt-note", CMTextOptItem()};
    const cuttest::AcceptingSink sink;
    CDeviceConstructHolder constructions;
    wl::CTraceCutDrawer2D drawer{constructions, CString()};
    wl::CTraceCutProject project;
    AcDbObjectIdArray ids;
    AcDbExtents extents;
};

TEST_F(Drawer, WithoutAMainTableNothingIsDrawn) {
    project.GetTables().front().main = false;
    AddNet(L"Т1", 0.0);
    EXPECT_FALSE(Draw());
    EXPECT_EQ(ids.length(), 0);
}

TEST_F(Drawer, TwoPipesGetOneDimensionBetweenTheirCentresAtThePipeLineHeight) {
    ASSERT_TRUE(DrawTwoPipes());
    const std::vector<AcDbObjectId> dimensions = Drawn<AcDbRotatedDimension>();
    ASSERT_EQ(dimensions.size(), 1U);
    AcDbObjectPointer<AcDbRotatedDimension> dimension(dimensions[0], AcDb::kForRead);
    // Moved with the rest: the distances between its points stay.
    EXPECT_NEAR(dimension->xLine2Point().x - dimension->xLine1Point().x, 30.0, 1e-9);
    EXPECT_NEAR(dimension->dimLinePoint().y - dimension->xLine1Point().y, -40.0, 1e-9);
    EXPECT_NEAR(dimension->measurement() * dimension->dimlfac(), 600.0, 1e-9);
}

// Another reader finds the masks of the instruction's circle, the centre lines and the chain.
TEST_F(Drawer, EzdxfReadsTheMasksCentreLinesAndTheChain) {
    ASSERT_TRUE(DrawTwoPipes());
    const dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("section.dxf").c_str()), Acad::eOk);
    const auto read =
        dbtest::RunScript("drawn_section_oracle.py", {(folder / "section.dxf").string()});
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    const std::string line = "LWPOLYLINE ACAD_ISO10W100 0.30\n";
    const std::string mask = "WIPEOUT 38 5.400\n";
    EXPECT_EQ(read.output, "DIMENSION 30.00 -40.00 20\n" + line + line + line + line + mask + mask);
}

TEST_F(Drawer, EachPipeLiesOnItsMaskWithTwoCentreLinesAndANote) {
    AddNet(L"Т1", 0.0);
    ASSERT_TRUE(Draw());
    const std::vector<AcDbObjectId> references = Drawn<AcDbBlockReference>();
    // The mask first, then the pipe drawn over it.
    ASSERT_EQ(references.size(), 2U);
    EXPECT_EQ(ids[0], references[0]);
    AcDbObjectPointer<AcDbBlockReference> mask(references[0], AcDb::kForRead);
    AcDbObjectPointer<AcDbBlockTableRecord> block(mask->blockTableRecord(), AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    const std::vector<AcDbObjectId> inside = block->entityIds();
    ASSERT_EQ(inside.size(), 1U);
    AcDbObjectPointer<AcDbWipeout> wipeout(inside[0], AcDb::kForRead);
    ASSERT_EQ(wipeout.openStatus(), Acad::eOk);
    AcDbExtents maskExtents;
    ASSERT_EQ(mask->getGeomExtents(maskExtents), Acad::eOk);
    EXPECT_NEAR(maskExtents.maxPoint().x - maskExtents.minPoint().x, 108 * kScale, 1e-6);

    const std::vector<AcDbObjectId> lines = Drawn<AcDbPolyline>();
    ASSERT_EQ(lines.size(), 2U);
    for (const AcDbObjectId& id : lines) {
        AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
        EXPECT_EQ(std::wstring(line->linetype().kwszPtr()), L"ACAD_ISO10W100");
        EXPECT_DOUBLE_EQ(line->linetypeScale(), 0.3);
        AcGePoint3d from;
        AcGePoint3d to;
        line->getPointAt(0, from);
        line->getPointAt(1, to);
        EXPECT_NEAR(from.distanceTo(to), 2 * 108 * kScale, 1e-9);
    }

    const std::vector<AcDbObjectId> notes = Drawn<KestMaskTNote>();
    ASSERT_EQ(notes.size(), 1U);
    AcDbObjectPointer<KestMaskTNote> note(notes[0], AcDb::kForRead);
    EXPECT_EQ(note->text().substr(0, 18), L"Т1 %%C108,00 x4,00");
}

TEST_F(Drawer, ASingleNetHasNoChainAndTheUpperLeftCornerGoesToTheBaseInATurnedUcs) {
    ASSERT_EQ(db->setUcs(AcGePoint3d(30, -10, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    AddNet(L"Т1", 100.0);
    const AcGePoint3d base(1000.0, 2000.0, 0.0);
    ASSERT_TRUE(Draw(base));
    EXPECT_TRUE(Drawn<AcDbRotatedDimension>().empty());
    AcGeMatrix3d ucs;
    ASSERT_TRUE(acdbUcsMatrix(ucs, db.get()));
    AcDbExtents moved;
    ASSERT_TRUE(wl::AddUcsExtents(ids, ucs, moved));
    const AcGePoint3d corner =
        AcGePoint3d(moved.minPoint().x, moved.maxPoint().y, 0.0).transformBy(ucs);
    EXPECT_NEAR(corner.x, base.x, 1e-6);
    EXPECT_NEAR(corner.y, base.y, 1e-6);
}

TEST_F(Drawer, ADeviceWithoutItsViewFailsThePassAndWhatWasDrawnStaysListed) {
    AddNet(L"Т1", 0.0);
    project.GetNets().front().GetDevices().front().view2d = L"Нет такого";
    EXPECT_FALSE(Draw());
    // The mask was drawn before the pipe failed.
    EXPECT_EQ(ids.length(), 1);
}

}  // namespace
