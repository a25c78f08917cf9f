/*
 * Checks that a dimension style keeps its variables and its references through saving, reading and
 * copying to another drawing. The fixture builds one style that points to a text style and an
 * arrow block, and the tests compare what arrives elsewhere against the same set of values.
 * References are compared by database and by name, since an object has another id in another
 * drawing. Two tests without the fixture cover the defaults and the refusal of values out of
 * range.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/objects/IdMapping.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/Json.h"

namespace {

using namespace dbtest::json;

// A dimension style with every kind of variable away from its default, pointing to a text
// style and an arrow block of its drawing.
class DimStyleTable : public dbtest::DrawingTest {
protected:
    DimStyleTable() {
        // Both targets are made before the style, which needs their ids for its references.
        textStyleId = addTextStyle(*db);
        arrowId = addArrowBlock(*db);
        AcDbObjectPointer<AcDbDimStyleTable> table(db->dimStyleTableId(), AcDb::kForWrite);
        auto style = std::make_unique<AcDbDimStyleTableRecord>();
        style->setName(L"Трубы");
        EXPECT_EQ(style->setDimscale(100), Acad::eOk);
        EXPECT_EQ(style->setDimtxt(3.5), Acad::eOk);
        EXPECT_EQ(style->setDimasz(2), Acad::eOk);
        // A negative gap is valid, unlike a negative text height or arrow size, and its sign has
        // to survive saving and copying.
        EXPECT_EQ(style->setDimgap(-0.625), Acad::eOk);
        EXPECT_EQ(style->setDimtol(true), Acad::eOk);
        EXPECT_EQ(style->setDimtad(1), Acad::eOk);
        EXPECT_EQ(style->setDimdec(2), Acad::eOk);
        AcCmColor green;
        green.setColorIndex(3);
        EXPECT_EQ(style->setDimclrd(green), Acad::eOk);
        EXPECT_EQ(style->setDimtxsty(textStyleId), Acad::eOk);
        EXPECT_EQ(style->setDimblk(arrowId), Acad::eOk);
        EXPECT_EQ(table->add(styleId, style.get()), Acad::eOk);
        // Once added, the record belongs to the database, so it is released and closed rather than
        // deleted. Until then the unique_ptr would free it.
        style.release()->close();
    }

    // Takes the database as an argument and returns the id of a new text style in it, with the
    // record already closed so that others can open it.
    static AcDbObjectId addTextStyle(AcDbDatabase& database) {
        AcDbObjectPointer<AcDbTextStyleTable> table(database.textStyleTableId(), AcDb::kForWrite);
        auto style = std::make_unique<AcDbTextStyleTableRecord>();
        style->setName(L"Подписи");
        style->setFileName(L"DejaVuSans.ttf");
        style->setXScale(0.8);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, style.get()), Acad::eOk);
        style.release()->close();
        return id;
    }

    static AcDbObjectId addArrowBlock(AcDbDatabase& database) {
        AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForWrite);
        auto block = std::make_unique<AcDbBlockTableRecord>();
        // The block has no entities; the tests need only its name and its id.
        block->setName(L"_ARCHTICK");
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, block.get()), Acad::eOk);
        block.release()->close();
        return id;
    }

    static void expectValues(const AcDbDimStyleTableRecord& style) {
        EXPECT_DOUBLE_EQ(style.dimscale(), 100);
        EXPECT_DOUBLE_EQ(style.dimtxt(), 3.5);
        EXPECT_DOUBLE_EQ(style.dimasz(), 2);
        EXPECT_DOUBLE_EQ(style.dimgap(), -0.625);
        EXPECT_TRUE(style.dimtol());
        EXPECT_EQ(style.dimtad(), 1);
        EXPECT_EQ(style.dimdec(), 2);
        EXPECT_EQ(style.dimclrd().colorIndex(), 3);
        // The constructor does not set this variable, so the check shows that a value left at its
        // default also arrives unchanged.
        EXPECT_DOUBLE_EQ(style.dimexo(), 0.0625);
    }

    static std::wstring nameOf(AcDbObjectId id) {
        // Opened as the common base class of table records, so the same helper serves text styles
        // and blocks. A null or unreadable id gives an empty string, which then fails the
        // comparison instead of ending the test run.
        AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
        if (record.openStatus() != Acad::eOk) return L"";
        const ACHAR* name = nullptr;
        record->getName(name);
        // The text is copied into the result while the record is still open.
        return name;
    }

    AcDbObjectId styleId;
    AcDbObjectId textStyleId;
    AcDbObjectId arrowId;
};

TEST(DimStyleRecord, ANewStyleStartsFromTheDefaults) {
    // The style belongs to no database, so these values come from the class itself and not from a
    // drawing.
    const AcDbDimStyleTableRecord style;
    EXPECT_DOUBLE_EQ(style.dimscale(), 1);
    EXPECT_DOUBLE_EQ(style.dimtxt(), 0.18);
    EXPECT_DOUBLE_EQ(style.dimlfac(), 1);
    EXPECT_FALSE(style.dimtol());
    EXPECT_TRUE(style.dimtih());
    EXPECT_EQ(style.dimdec(), 4);
    EXPECT_TRUE(style.dimclrt().isByBlock());
    EXPECT_TRUE(style.dimtxsty().isNull());
    EXPECT_TRUE(style.dimblk().isNull());
}

TEST(DimStyleRecord, ValuesOutOfTheirRangeAreRefusedAndLeaveTheStyleAlone) {
    struct Case {
        const char* what;
        std::function<Acad::ErrorStatus(AcDbDimStyleTableRecord&)> set;
    };
    // The lambdas pass on the setter's status, and each sets one value outside its range, such as
    // 9 decimals or a text position of 5.
    const Case cases[] = {
        {"text height", [](auto& s) { return s.setDimtxt(-1); }},
        {"arrow size", [](auto& s) { return s.setDimasz(-0.1); }},
        {"overall scale", [](auto& s) { return s.setDimscale(-2); }},
        {"decimals", [](auto& s) { return s.setDimdec(9); }},
        {"text position", [](auto& s) { return s.setDimtad(5); }},
        {"unit format", [](auto& s) { return s.setDimlunit(0); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new style, so one setter cannot hide the effect of another. Only the
        // text height and the decimals are compared with an untouched style.
        AcDbDimStyleTableRecord style;
        EXPECT_EQ(c.set(style), Acad::eInvalidInput) << c.what;
        const AcDbDimStyleTableRecord fresh;
        EXPECT_DOUBLE_EQ(style.dimtxt(), fresh.dimtxt()) << c.what;
        EXPECT_EQ(style.dimdec(), fresh.dimdec()) << c.what;
    }
}

TEST_F(DimStyleTable, AStyleReadsBackAsSavedWithItsReferences) {
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "styles.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    // Made without default content, so that what it holds comes from the file.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId copyId;
    // A handle is saved with the drawing and stays the same in the read one, while an object id is
    // valid only in its own session. That makes the handle the way to find the same style.
    ASSERT_EQ(back.getAcDbObjectId(copyId, false, styleId.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbDimStyleTableRecord> copy(copyId, AcDb::kForRead);
    ASSERT_EQ(copy.openStatus(), Acad::eOk);
    expectValues(*copy);
    // The reference must lead into the read drawing, not back to the one it was saved from.
    EXPECT_EQ(copy->dimtxsty().database(), &back);
    EXPECT_EQ(nameOf(copy->dimtxsty()), L"Подписи");
    EXPECT_EQ(nameOf(copy->dimblk()), L"_ARCHTICK");
    // The fixture leaves this arrow unset, and reading must not invent one.
    EXPECT_TRUE(copy->dimldrblk().isNull());
}

TEST_F(DimStyleTable, AnIndependentReaderAuditsTheStyleCleanAndAgrees) {
    dbtest::TempFolder folder;
    const auto drawing = folder / "styles.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
    // The expected values are written as the script compares them: numbers go in as bare text,
    // names through Text. The switch dimtol becomes 1, the colour is given by its index 3, and the
    // references are named rather than given by handle.
    const std::string checks =
        Object({{"dimstyles", Array({Object({{"name", Text(L"Трубы")},
                                             {"dimscale", "100"},
                                             {"dimtxt", "3.5"},
                                             {"dimgap", "-0.625"},
                                             {"dimtol", "1"},
                                             {"dimdec", "2"},
                                             {"dimclrd", "3"},
                                             {"dimtxsty", Text(L"Подписи")},
                                             {"dimblk", Text(L"_ARCHTICK")}})})}});
    kest::testing::WriteBytes(folder / "checks.json", checks);
    // The script gets the drawing and the file of expectations. Any exit code but 0 is a failure,
    // and what the script printed is shown with it.
    const dbtest::ProgramResult result =
        dbtest::RunScript("text_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

TEST_F(DimStyleTable, ACopyIntoAnotherDrawingBringsTheTextStyleAndTheArrowBlock) {
    AcDbDatabase target;
    AcDbObjectIdArray ids;
    // Only the style is asked for. The text style and the arrow block must follow because the
    // style refers to them.
    ids.append(styleId);
    AcDbIdMapping mapping;
    ASSERT_EQ(
        db->wblockCloneObjects(ids, target.dimStyleTableId(), mapping, AcDb::kDrcReplace, false),
        Acad::eOk);
    AcDbObjectPointer<AcDbDimStyleTable> table(target.dimStyleTableId(), AcDb::kForRead);
    AcDbObjectId copyId;
    ASSERT_EQ(table->getAt(L"Трубы", copyId), Acad::eOk);
    AcDbObjectPointer<AcDbDimStyleTableRecord> copy(copyId, AcDb::kForRead);
    ASSERT_EQ(copy.openStatus(), Acad::eOk);
    expectValues(*copy);
    // Stops here if the reference was lost, before its database and name are asked for.
    ASSERT_FALSE(copy->dimtxsty().isNull());
    EXPECT_EQ(copy->dimtxsty().database(), &target);
    EXPECT_EQ(nameOf(copy->dimtxsty()), L"Подписи");
    EXPECT_EQ(copy->dimblk().database(), &target);
    EXPECT_EQ(nameOf(copy->dimblk()), L"_ARCHTICK");
    // The pair goes in with only its key set, and compute fills in the value. The mapping must
    // name the same text style that the copied style points to.
    AcDbIdPair pair(textStyleId, AcDbObjectId::kNull, false);
    ASSERT_TRUE(mapping.compute(pair));
    EXPECT_EQ(pair.value(), copy->dimtxsty());
}

}  // namespace
