/*
 * Checks the creators that ConstructCreators holds under the names hatch, block, wipeout and
 * splinePntsVec. Each test gives a creator its settings as XML elements, whose attributes may be
 * expressions over the fixture's values, and gets an entity, or null with the reason left in the
 * context. Some entities are examined directly; others are compared with a line of text read back
 * from a saved drawing. The block tests first save a template drawing of their own for the creator
 * to take the block from.
 */
#include <gtest/gtest.h>

#include "bom/construction/creators/CreatorBase.h"
#include "bom/tests/construction/creators/SavedCreations.h"
#include "options/records/DeviceOpt.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Spline.h"
#include "platform/db/entities/raster/Wipeout.h"
#include "platform/testing/TempFolder.h"

namespace {

// One row: the creator's name, the XML elements it is given, and the tab-separated line expected
// when the saved entity is read back.
struct SavedArea {
    const wchar_t* type;
    const wchar_t* children;
    const char* read;
};

const wchar_t* const kSquare =
    L"<point/><point x=\"10\" bulge=\"0.5\"/><point x=\"10\" y=\"10\"/><point y=\"10\"/>";

// The wipeout's corners come back half a unit right and down from origin plus point: (10,20) with
// (0,0) reads as (10.5,19.5). Its four points read as five, since the first is repeated to close
// the boundary. The spline's end tangent is given with length 2 and comes back with length 1.
const SavedArea kSavedAreas[] = {
    {L"hatch",
     L"<elevation e=\"[h]/5\"/><scale s=\"2\"/><angle a=\"30\"/><pattern p=\"ANSI31\"/>"
     L"<pattern-type pt=\"1\"/><style s=\"1\"/>"
     L"<point/><point x=\"10\" bulge=\"0.5\"/><point x=\"10\" y=\"10\"/><point y=\"10\"/>",
     "HATCH\t0\tANSI31\t1\t1\t2.0000\t30.0000\t1.5000\t0.0000,0.0000,1.0000\t1\t"
     "0.0000;0.0000;0.0000\t10.0000;0.0000;0.5000\t10.0000;10.0000;0.0000\t"
     "0.0000;10.0000;0.0000"},
    {L"wipeout",
     L"<origin x=\"10\" y=\"20\"/><vertexes><point/><point x=\"4\"/><point x=\"4\" y=\"3\"/>"
     L"<point y=\"3\"/></vertexes>",
     "WIPEOUT\t0\t2\t10.5000,19.5000,0.0000\t14.5000,19.5000,0.0000\t14.5000,22.5000,0.0000\t"
     "10.5000,22.5000,0.0000\t10.5000,19.5000,0.0000"},
    {L"splinePntsVec",
     L"<vertexes><point/><point x=\"5\" y=\"2\"/><point x=\"10\"/></vertexes>"
     L"<tangent-start x=\"1\"/><tangent-end x=\"2\"/><fit-tolerance t=\"0.01\"/>",
     "SPLINE\t0\t3\t0.0100\t0.0000,0.0000,0.0000\t5.0000,2.0000,0.0000\t10.0000,0.0000,0.0000\t"
     "1.0000,0.0000,0.0000\t1.0000,0.0000,0.0000"},
};

TEST(AreaCreatorNames, AreRegisteredUnderTheirExactNames) {
    for (const wchar_t* name : {L"hatch", L"block", L"wipeout", L"splinePntsVec"}) {
        EXPECT_EQ(ConstructCreators().count(name), 1u) << name;
    }
    // Names are matched with their case, so a capital letter finds nothing.
    EXPECT_EQ(ConstructCreators().count(L"Hatch"), 0u);
}

class AreasInDxf : public SavedCreations {};

TEST_F(AreasInDxf, EzdxfReadsEveryAreaAsMade) { expectRead(kSavedAreas); }

class AreaCreators : public CreatorRun {};

TEST_F(AreaCreators, AHatchCountsItsLinesOnlyWhenTheInstructionAsks) {
    // Diagonal lines 0.003175 apart over a strip 10000 long and 1 wide: too many by the
    // strip's extents, few enough across its width.
    const CString strip =
        L"<elevation e=\"0\"/><scale s=\"0.001\"/><pattern p=\"ANSI31\"/><pattern-type pt=\"1\"/>"
        L"<style s=\"0\"/>";
    const CString points =
        L"<point/><point x=\"10000\"/><point x=\"10000\" y=\"1\"/><point y=\"1\"/>";
    // Code 128 marks a failed CAD call, and status keeps the error that call gave.
    EXPECT_EQ(create(L"hatch", strip + points), nullptr);
    EXPECT_EQ(context.GetCode(), 128);
    EXPECT_EQ(context.status, Acad::eOutOfMemory);
    // The element needs no attribute; its presence alone asks for the count. Elements and points
    // are otherwise the same as in the refused call.
    const auto counted = create(L"hatch", strip + L"<num-lines/>" + points);
    ASSERT_NE(counted, nullptr);
    EXPECT_GT(AcDbHatch::cast(counted.get())->numPatternDefinitions(), 0);
}

// Operations take these names as written.
TEST_F(AreaCreators, EvaluateTheNamesOfTheirSettings) {
    // The creator is taken straight from the registry and used without create, so the test has to
    // prepare it by hand.
    auto* creator = dynamic_cast<CCreateXXX*>(ConstructCreators().at(L"hatch"));
    ASSERT_NE(creator, nullptr);
    CMarkup markup;
    ASSERT_TRUE(
        markup.SetDoc(L"<opt><line-type t=\"Т_spi_[w]\"/><material m=\"М_spi_[w]\"/></opt>"));
    // Makes opt the current element, the place from which ReadOpt is to read.
    ASSERT_TRUE(markup.FindElem(L"opt"));
    // Has to come before ReadOpt, which needs the values to work out [w]. With w at 40,
    // "Т_spi_[w]" becomes "Т40".
    creator->SetValues(&values);
    CDeviceOpt options;
    ASSERT_TRUE(creator->ReadOpt(markup, options));
    EXPECT_EQ(options.linetype, CString(L"Т40"));
    EXPECT_EQ(options.materialName, CString(L"М40"));
}

TEST_F(AreaCreators, ASplineIsOfOrderFourUnlessTold) {
    // The middle point's y is an expression: 40/20 gives 2, hence the fit point (5,2,0) below.
    const CString fit =
        L"<vertexes><point/><point x=\"5\" y=\"[w]/20\"/><point x=\"10\"/></vertexes>"
        L"<tangent-start y=\"1\"/><tangent-end y=\"-1\"/>";
    const auto plain = create(L"splinePntsVec", fit);
    ASSERT_NE(plain, nullptr);
    // The order is the degree plus one, so the default order 4 shows as degree 3, and order 3
    // further down as degree 2.
    EXPECT_EQ(AcDbSpline::cast(plain.get())->degree(), 3);
    AcGePoint3d middle;
    ASSERT_EQ(AcDbSpline::cast(plain.get())->getFitPointAt(1, middle), Acad::eOk);
    EXPECT_EQ(middle, AcGePoint3d(5, 2, 0));
    const auto quadratic = create(L"splinePntsVec", fit + L"<order o=\"3\"/>");
    ASSERT_NE(quadratic, nullptr);
    EXPECT_EQ(AcDbSpline::cast(quadratic.get())->degree(), 2);
}

struct WipeoutBoundary {
    const wchar_t* element;
    int type;
};

class WipeoutBoundaries : public CreatorRun, public testing::WithParamInterface<WipeoutBoundary> {};

TEST_P(WipeoutBoundaries, TakeTheTypeTheTextNames) {
    // The last point repeats the first, so this boundary is handed over already closed.
    const auto wipeout =
        create(L"wipeout", CString(L"<origin/><vertexes><point/><point x=\"4\"/>"
                                   L"<point x=\"4\" y=\"3\"/><point/></vertexes>") +
                               GetParam().element);
    ASSERT_NE(wipeout, nullptr) << context.text.GetString();
    EXPECT_EQ(AcDbWipeout::cast(wipeout.get())->clipBoundaryType(), GetParam().type);
}

// kRect gives type 1, while kPoly and a name the creator does not know both give 2. The tag has to
// be spelled as it stands here, since the creator looks for it in this form.
INSTANTIATE_TEST_SUITE_P(Cases, WipeoutBoundaries,
                         testing::Values(WipeoutBoundary{L"", 2},
                                         WipeoutBoundary{L"<boudary-type val=\"kRect\"/>", 1},
                                         WipeoutBoundary{L"<boudary-type val=\"kPoly\"/>", 2},
                                         WipeoutBoundary{L"<boudary-type val=\"круг\"/>", 2}));

class AreaRefusals : public CreatorRun, public testing::WithParamInterface<CreatorRefusal> {};

TEST_P(AreaRefusals, SayWhyAndMakeNothing) { expectRefused(GetParam()); }

// The settings a hatch needs, without any points; used alone it gets past the reading of tags and
// is refused when the hatch is made.
constexpr const wchar_t* kHatchHead =
    L"<elevation e=\"0\"/><scale s=\"1\"/><pattern p=\"ANSI31\"/><pattern-type pt=\"1\"/>"
    L"<style s=\"0\"/>";
// The text that goes with code 128 in the rows below.
constexpr const wchar_t* kCadError = L"Ошибка сгенерированная методом AutoCad";

// The code tells the kind of refusal: 2 for a missing tag, 0x4000 for too few points, 128 for a
// failed CAD call. Three points are too few for a wipeout even though they span a triangle. Both
// corner and on-plane lie along x in one wipeout row, so they do not span a plane.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaRefusals,
    testing::Values(
        CreatorRefusal{L"hatch", L"<scale s=\"1\"/>", 2, L"elevation/Тэг не найден"},
        CreatorRefusal{L"hatch", L"<elevation e=\"0\"/><scale s=\"1\"/><pattern-type pt=\"1\"/>", 2,
                       L"pattern/Тэг не найден"},
        CreatorRefusal{L"hatch",
                       L"<elevation e=\"0\"/><scale s=\"1\"/><pattern p=\"ANSI31\"/>"
                       L"<pattern-type pt=\"7\"/><style s=\"0\"/>",
                       128, kCadError},
        CreatorRefusal{L"hatch",
                       L"<elevation e=\"0\"/><scale s=\"1\"/><pattern p=\"НЕТ\"/>"
                       L"<pattern-type pt=\"1\"/><style s=\"0\"/><point/><point x=\"1\"/>"
                       L"<point y=\"1\"/>",
                       128, kCadError},
        CreatorRefusal{L"hatch", kHatchHead, 128, kCadError},
        CreatorRefusal{L"wipeout",
                       L"<origin/><vertexes><point/><point x=\"1\"/><point y=\"1\"/></vertexes>",
                       0x4000, L"point/Не достаточно даных"},
        CreatorRefusal{L"wipeout", L"<origin/>", 2, L"vertexes/Тэг не найден"},
        CreatorRefusal{L"wipeout", L"<vertexes/>", 2, L"origin/Тэг не найден"},
        CreatorRefusal{L"wipeout",
                       L"<origin/><corner x=\"1\"/><on-plane x=\"2\"/><vertexes><point/>"
                       L"<point x=\"1\"/><point y=\"1\"/><point/></vertexes>",
                       128, kCadError},
        CreatorRefusal{L"wipeout",
                       L"<origin/><vertexes><point/><point x=\"1\"/><point y=\"1\"/><point/>"
                       L"</vertexes><boudary-type val=\"kInvalid\"/>",
                       128, kCadError},
        CreatorRefusal{L"splinePntsVec", L"<tangent-start/><tangent-end/>", 2,
                       L"vertexes/Тэг не найден"},
        CreatorRefusal{L"splinePntsVec", L"<vertexes/><tangent-start/><tangent-end/>", 2,
                       L"point/Тэг не найден"},
        CreatorRefusal{L"splinePntsVec",
                       L"<vertexes><point/><point x=\"1\"/></vertexes><tangent-start/>", 2,
                       L"Тэг не найден"},
        CreatorRefusal{L"splinePntsVec",
                       L"<vertexes><point/></vertexes><tangent-start/><tangent-end/>", 128,
                       kCadError}));

// A template drawing holding the block "ЗАДВИЖКА" (a circle of radius 2).
class BlockFromTemplate : public SavedCreations {
protected:
    // Builds the template in a database of its own, saves it to the temporary folder and then
    // turns to the drawing the creators work on.
    BlockFromTemplate() {
        AcDbDatabase source;
        AcDbObjectId blockId;
        {
            // The inner block closes the block table before the new record is opened by its id.
            AcDbObjectPointer<AcDbBlockTable> table;
            EXPECT_EQ(platform::db::OpenTable(table, source, AcDb::kForWrite), Acad::eOk);
            auto record = std::make_unique<AcDbBlockTableRecord>();
            record->setName(L"ЗАДВИЖКА");
            EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(record), blockId), Acad::eOk);
        }
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
        AcDbObjectId circleId;
        EXPECT_EQ(
            platform::db::AppendNewEntity(
                *block, new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2), circleId),
            Acad::eOk);
        // Ends the write access to the record before the database is saved.
        block.close();
        templatePath = platform::Utf8ToWide((folder.Path() / "template.dxf").string()).c_str();
        EXPECT_EQ(source.saveAs(templatePath), Acad::eOk);
        // From here on work goes to the fixture's drawing; source is destroyed when the
        // constructor ends.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }

    // The scale element is left to the caller, as the tests differ in it. The path is known at run
    // time only, so the text is put together here.
    CString children(const wchar_t* scale) const {
        return L"<center x=\"1\" y=\"2\" z=\"3\"/><path p=\"" + templatePath +
               L"\"/><name n=\"ЗАДВИЖКА\"/>" + scale;
    }

    CString templatePath;
};

TEST_F(BlockFromTemplate, ReadsItsScaleFromTheAttributeN) {
    const auto made = create(L"block", children(L"<scale n=\"[w]/20\"/>"));
    ASSERT_NE(made, nullptr) << context.text.GetString();
    const auto* reference = AcDbBlockReference::cast(made.get());
    EXPECT_EQ(reference->position(), AcGePoint3d(1, 2, 3));
    // The single attribute n scales the block: 40/20 gives 2.
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sy, 2.0);
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    // The reference points to a block that holds the template's circle, so the definition's
    // content came over along with its name.
    EXPECT_EQ(block->entityIds().size(), 1U);
}

TEST_F(BlockFromTemplate, EzdxfReadsTheReferenceAsMade) {
    // Has the member names of SavedArea, which expectRead goes by, but owns its children as a
    // CString because they contain the template's path.
    struct Row {
        const wchar_t* type;
        CString children;
        const char* read;
    };
    const Row rows[] = {{L"block", children(L"<scale n=\"2\"/>"),
                         "INSERT\t0\tЗАДВИЖКА\t1.0000,2.0000,3.0000\t2.0000,2.0000,2.0000"}};
    expectRead(rows);
}

TEST_F(BlockFromTemplate, AScaleUnderAnyOtherAttributeIsNoneAndRefused) {
    // The scale element is there, but its value stands under s and not under n, so no scale is
    // read. The refusal comes as an invalid input from the CAD side and not as a missing tag.
    EXPECT_EQ(create(L"block", children(L"<scale s=\"2\"/>")), nullptr);
    EXPECT_EQ(context.GetCode(), 128);
    EXPECT_EQ(context.status, Acad::eInvalidInput);
}

TEST_F(BlockFromTemplate, ABlockNeitherDrawingHasIsRefused) {
    CString missing = children(L"<scale n=\"1\"/>");
    // The path still leads to the template, so the file is found and the block's name is what
    // fails.
    missing.Replace(L"ЗАДВИЖКА", L"КЛАПАН");
    EXPECT_EQ(create(L"block", missing), nullptr);
    EXPECT_EQ(context.GetCode(), 128);
    // Without a name element the refusal comes earlier, from reading the settings, and names the
    // missing tag.
    EXPECT_EQ(create(L"block", L"<center/><path p=\"\"/><scale n=\"1\"/>"), nullptr);
    EXPECT_EQ(context.text, CString(L"name/Тэг не найден"));
}

}  // namespace
