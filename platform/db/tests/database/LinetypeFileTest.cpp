/*
 * Loads linetypes from a .lin file into a drawing and parses such text directly.
 * acdbLoadLineTypeFile finds the file, picks definitions by name or wildcard and adds them as
 * records, which the tests then look up in the linetype table. ParseLinetypeFile works on text
 * alone and hands back the names it could not read.
 */
#include "platform/db/tests/SampleDrawing.h"
#include "platform/db/tests/ScopedSupportFolders.h"
#include "platform/testing/TableRow.h"

namespace {

class LinetypeFiles : public dbtest::DrawingTest {
protected:
    const std::wstring file = platform::Utf8ToWide(KEST_TEST_DATA) + L"/kest.lin";
};

TEST_F(LinetypeFiles, LoadsThePatternTheFileDefines) {
    // The name is asked for in lower case and found under the file's upper case spelling.
    ASSERT_EQ(acdbLoadLineTypeFile(L"gas_line", file.c_str(), db.get()), Acad::eOk);
    AcDbObjectPointer<AcDbLinetypeTableRecord> gas(
        platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, L"GAS_LINE"));
    ASSERT_EQ(gas.openStatus(), Acad::eOk);
    const ACHAR* text = nullptr;
    gas->comments(text);
    EXPECT_STREQ(text, L"Gas line ----GAS----GAS----");
    ASSERT_EQ(gas->numDashes(), 3);
    EXPECT_DOUBLE_EQ(gas->dashLengthAt(0), 0.5);
    EXPECT_DOUBLE_EQ(gas->dashLengthAt(1), -0.2);
    // The text hangs on the second element, the gap of 0.2, and its scale, offset and style are
    // read with the same index.
    gas->textAt(1, text);
    EXPECT_STREQ(text, L"GAS");
    EXPECT_DOUBLE_EQ(gas->shapeScaleAt(1), 0.1);
    EXPECT_DOUBLE_EQ(gas->shapeOffsetAt(1).y, -0.05);
    EXPECT_EQ(gas->shapeStyleAt(1), db->textstyle());
    // Gaps count by their length without the sign: 0.5 + 0.2 leaves 0.25 for the third element.
    EXPECT_DOUBLE_EQ(gas->patternLength(), 0.95);
}

TEST_F(LinetypeFiles, ReportsWhatCouldNotBeLoaded) {
    const struct {
        const ACHAR* name;
        const ACHAR* file;
        Acad::ErrorStatus expected;
    } cases[] = {
        {L"DASHED", L"/no/such/file.lin", Acad::eFileNotFound},
        {L"NOT_THERE", file.c_str(), Acad::eUndefinedLineType},
        {L"BROKEN", file.c_str(), Acad::eUndefinedLineType},
        {L"bad|name", file.c_str(), Acad::eBadLinetypeName},
        {L"DASHED", file.c_str(), Acad::eOk},
        {L"dashed", file.c_str(), Acad::eDuplicateRecordName},
    };
    // The order matters: DASHED is loaded by the last row but one, which is what makes `dashed` a
    // duplicate in the last.
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(acdbLoadLineTypeFile(c.name, c.file, db.get()), c.expected)
            << platform::WideToUtf8(c.name);
    }
}

TEST_F(LinetypeFiles, AWildcardLoadsEveryMatchAndAFileNameIsSearchedForAlongTheSupportFolders) {
    {
        const dbtest::ScopedSupportFolders search({platform::Utf8ToWide(KEST_TEST_DATA)});
        // With a null database the linetypes go into the working one, which is `db` here, as the
        // lookups below show.
        EXPECT_EQ(acdbLoadLineTypeFile(L"DASH*", L"kest.lin", nullptr), Acad::eOk);
    }
    for (const ACHAR* name : {L"DASHED", L"DASHDOT"})
        EXPECT_FALSE(
            platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, name).isNull());
    EXPECT_TRUE(platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, L"GAS_LINE")
                    .isNull());
}

TEST(LinetypeText, ParsesDefinitionsAndLeavesOutThoseItCannotRead) {
    std::vector<std::wstring> broken;
    // TWO is followed straight away by the next header and so has no pattern, and FOUR has an
    // element that is not a number. Both are reported as broken, and reading goes on after them.
    const auto definitions = platform::db::ParseLinetypeFile(
        L";; comment\n*ONE,First\nA,1,-1\n*TWO,No "
        L"pattern\n*THREE,Scaled\nS,.5,[\"X\",S,s=2,r=90,x=1,y=2],-.5\n"
        L"*FOUR,Bad\nA,1,nonsense\n",
        broken);
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_EQ(definitions[0].name, L"ONE");
    EXPECT_EQ(definitions[1].name, L"THREE");
    EXPECT_TRUE(definitions[1].scaledToFit);
    // The bracketed text belongs to the dash before it and is no element of its own, so .5, the
    // text and -.5 make two elements.
    ASSERT_EQ(definitions[1].elements.size(), 2u);
    EXPECT_TRUE(definitions[1].elements[0].hasText);
    EXPECT_DOUBLE_EQ(definitions[1].elements[0].scale, 2.0);
    // The file gives the angle as 90 degrees, and the definition keeps it in radians.
    EXPECT_NEAR(definitions[1].elements[0].rotation, std::numbers::pi / 2, 1e-15);
    EXPECT_EQ(broken, (std::vector<std::wstring>{L"TWO", L"FOUR"}));
}

}  // namespace
