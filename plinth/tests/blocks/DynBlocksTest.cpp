/*
 * Runs the dynamic block functions against a small drawing and compares return values, outputs and
 * block geometry. The fixture builds that drawing in the document's database for each test, so a
 * test can stretch a reference without affecting the next. Most tests call the functions on that
 * drawing directly. Others save it and read the file back into a second database, or pass the file
 * to a Python script together with a JSON list of expected facts. The last test runs the other
 * way, starting from a file that a script wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/testing/DynBlockDrawing.h"
#include "platform/db/testing/Json.h"
#include "platform/testing/TempFolder.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace cmnDynBlockFuncs;
using namespace dbtest::json;

class DynBlocks : public DocumentSession {
protected:
    // The base class is constructed before the members, so db() can already be called when d is
    // built from it.
    DynBlocks() : d(dbtest::BuildDynBlockDrawing(*db())) {}

    // Puts ids into a fixed order so that two sets can be compared whatever order a search
    // returns. Repeated ids are kept, so a reference found twice still counts as two.
    static std::vector<AcDbObjectId> Sorted(const AcArray<AcDbObjectId>& ids) {
        std::vector<AcDbObjectId> sorted;
        for (int i = 0; i < ids.length(); ++i) sorted.push_back(ids[i]);
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    static std::vector<AcDbObjectId> Sorted(std::vector<AcDbObjectId> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    dbtest::DynBlockDrawing d;
};

// Makes a database the working one while it is in scope.
class WorkingDatabase {
public:
    // The destructor sets no working database at all; it does not bring back the one that was set
    // before. Nesting two of these would leave the outer scope without a database once the inner
    // one ends.
    explicit WorkingDatabase(AcDbDatabase* database) {
        acdbHostApplicationServices()->setWorkingDatabase(database);
    }
    ~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    // A copy would clear the working database when it is destroyed, while the original is still in
    // scope, so copying is disabled.
    WorkingDatabase(const WorkingDatabase&) = delete;
    WorkingDatabase& operator=(const WorkingDatabase&) = delete;
};

TEST_F(DynBlocks, OnlyReferencesOfADynamicBlockAreDynamic) {
    EXPECT_TRUE(CheckIsDynBlock(d.first));
    EXPECT_TRUE(CheckIsDynBlock(d.nested));
    EXPECT_FALSE(CheckIsDynBlock(d.plainReference));
    EXPECT_FALSE(CheckIsDynBlock(d.post));
    EXPECT_FALSE(CheckIsDynBlock(AcDbObjectId()));
    // A height other than the default 10 gives the reference an anonymous block of its own. The
    // check must still recognise it as dynamic, so it cannot rely on the block the reference
    // points to directly.
    ASSERT_TRUE(SetValue(d.first, L"ВЫСОТА_1", 12.0));
    EXPECT_TRUE(CheckIsDynBlock(d.first));
}

TEST_F(DynBlocks, ThePropertyListIsAppendedInTheDefinitionsOrder) {
    // The vector starts with one entry, which tells appending from replacing: the six property
    // names must come after it.
    std::vector<CString> names{L"было"};
    ASSERT_TRUE(GetPropertyList(d.first, names));
    const std::vector<CString> expected{L"было",     L"ВЫСОТА_1", L"Формат", L"Номер",
                                        L"Смещение", L"Точка",    L"Длина"};
    EXPECT_EQ(names, expected);
}

TEST_F(DynBlocks, AStaticReferenceHasNoPropertyList) {
    std::vector<CString> names{L"было"};
    EXPECT_FALSE(GetPropertyList(d.plainReference, names));
    // A refusal must leave the caller's list alone, including what was already in it.
    EXPECT_EQ(names, std::vector<CString>{L"было"});
}

TEST_F(DynBlocks, EachTypeIsSetAndReadBack) {
    // The type of the value argument decides what is written: real, text, integer, 2D point or 3D
    // point. The text is therefore wrapped in CString and the 7 has no decimal point.
    ASSERT_TRUE(SetValue(d.first, L"ВЫСОТА_1", 14.5));
    ASSERT_TRUE(SetValue(d.first, L"Формат", CString(L"А3")));
    ASSERT_TRUE(SetValue(d.first, L"Номер", 7));
    ASSERT_TRUE(SetValue(d.first, L"Смещение", AcGePoint2d(1.5, -2)));
    ASSERT_TRUE(SetValue(d.first, L"Точка", AcGePoint3d(4, 5, 6)));
    double height = 0;
    CString format;
    int number = 0;
    AcGePoint2d offset;
    AcGePoint3d point;
    EXPECT_TRUE(GetValue(d.first, L"ВЫСОТА_1", height));
    EXPECT_TRUE(GetValue(d.first, L"Формат", format));
    EXPECT_TRUE(GetValue(d.first, L"Номер", number));
    EXPECT_TRUE(GetValue(d.first, L"Смещение", offset));
    EXPECT_TRUE(GetValue(d.first, L"Точка", point));
    // Exact comparison is fine for the reals here, because 14.5 and 1.5 have exact binary forms
    // and the values are stored without any arithmetic.
    EXPECT_EQ(height, 14.5);
    EXPECT_EQ(format, L"А3");
    EXPECT_EQ(number, 7);
    EXPECT_EQ(offset, AcGePoint2d(1.5, -2));
    EXPECT_EQ(point, AcGePoint3d(4, 5, 6));
    // The other reference keeps the defaults.
    EXPECT_TRUE(GetValue(d.second, L"ВЫСОТА_1", height));
    // The variable still held 14.5 from the first reference, so 10.0 can only come from this
    // second read.
    EXPECT_EQ(height, 10.0);
}

TEST_F(DynBlocks, NamesAreComparedWithCase) {
    EXPECT_FALSE(SetValue(d.first, L"высота_1", 12.0));
    // The -1 is a marker: a failed read must not write to its output, not even a zero.
    double height = -1;
    EXPECT_FALSE(GetValue(d.first, L"высота_1", height));
    EXPECT_EQ(height, -1);
    EXPECT_FALSE(SetValue(d.first, L"Нет такого", 1));
}

TEST_F(DynBlocks, ARealOnAReadOnlyPropertyIsRefused) {
    EXPECT_FALSE(SetValue(d.first, L"Длина", 6.0));
    double length = 0;
    ASSERT_TRUE(GetValue(d.first, L"Длина", length));
    EXPECT_EQ(length, 5.0);
    // No anonymous block exists yet, so the refused value was turned down before a copy of the
    // definition was made.
    EXPECT_TRUE(AcDbDynBlockReference(d.first).anonymousBlockTableRecord().isNull());
}

TEST_F(DynBlocks, ValuesThePropertyDoesNotTakeAreRefused) {
    // The first value has the right type but is not one the property takes. The next three fail on
    // type: a real for a text, 2.5 for an integer, which would lose the fraction, and a text for a
    // real, even though "12" reads as a number. The last goes to a reference that has no
    // properties.
    EXPECT_FALSE(SetValue(d.first, L"Формат", CString(L"А0")));
    EXPECT_FALSE(SetValue(d.first, L"Формат", 4.0));
    EXPECT_FALSE(SetValue(d.first, L"Номер", 2.5));
    EXPECT_FALSE(SetValue(d.first, L"ВЫСОТА_1", CString(L"12")));
    EXPECT_FALSE(SetValue(d.plainReference, L"ВЫСОТА_1", 12.0));
    CString format;
    ASSERT_TRUE(GetValue(d.first, L"Формат", format));
    // Two refused writes went to this property, and it still has the value it was built with.
    EXPECT_EQ(format, L"А4");
}

// What each member reads of each property: a value of another type is not read as the
// asked one unless it goes into it without loss.
TEST_F(DynBlocks, GetValueReadsOnlyAValueOfItsOwnType) {
    // Gives the integer a known value that differs from the -1 markers below and can be checked as
    // 7.0 at the end.
    ASSERT_TRUE(SetValue(d.first, L"Номер", 7));
    struct Case {
        // One row for each property, with a flag for each output type saying whether GetValue
        // should succeed.
        const wchar_t* property;
        bool asText, asReal, asInt, as2d, as3d;
    };
    // Two rows allow a second type. The integer 7 also reads as the real 7.0, and the 2D point
    // also reads as a 3D one with z = 0. The opposite directions are refused: a real is not read
    // as an integer, nor a 3D point as a 2D one.
    const Case cases[] = {
        {L"ВЫСОТА_1", false, true, false, false, false},
        {L"Формат", true, false, false, false, false},
        {L"Номер", false, true, true, false, false},
        {L"Смещение", false, false, false, true, true},
        {L"Точка", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // All rows run through the same assertions, so the trace adds the property name to a
        // failure message.
        SCOPED_TRACE(platform::WideToUtf8(c.property));
        CString text(L"-");
        double real = -1;
        int integer = -1;
        AcGePoint2d plane(-1, -1);
        AcGePoint3d space(-1, -1, -1);
        EXPECT_EQ(GetValue(d.first, c.property, text), c.asText);
        EXPECT_EQ(GetValue(d.first, c.property, real), c.asReal);
        EXPECT_EQ(GetValue(d.first, c.property, integer), c.asInt);
        EXPECT_EQ(GetValue(d.first, c.property, plane), c.as2d);
        EXPECT_EQ(GetValue(d.first, c.property, space), c.as3d);
        // What was not read stays as it was.
        EXPECT_EQ(text == L"-", !c.asText);
        // Each check ties the marker to the flag. For the integer property the real becomes 7, so
        // real == -1 is false, and so is !c.asReal. This works only while no stored value equals
        // its -1 marker, so choose test values accordingly.
        EXPECT_EQ(real == -1, !c.asReal);
        EXPECT_EQ(integer == -1, !c.asInt);
        EXPECT_EQ(plane == AcGePoint2d(-1, -1), !c.as2d);
        EXPECT_EQ(space == AcGePoint3d(-1, -1, -1), !c.as3d);
    }
    double number = 0;
    ASSERT_TRUE(GetValue(d.first, L"Номер", number));
    EXPECT_EQ(number, 7.0);
    AcGePoint3d offset;
    ASSERT_TRUE(GetValue(d.first, L"Смещение", offset));
    // The offset was not set in this test, so this is its default (0, 0), widened with a zero z.
    EXPECT_EQ(offset, AcGePoint3d(0, 0, 0));
}

TEST_F(DynBlocks, AllModelSpaceReferencesAreFoundAlsoWhenStretched) {
    // Three references now have anonymous blocks, and only the second one still points to the
    // definition itself. The search has to find both kinds.
    ASSERT_TRUE(SetValue(d.first, L"ВЫСОТА_1", 15.0));
    ASSERT_TRUE(SetValue(d.nested, L"ВЫСОТА_1", 15.0));
    ASSERT_TRUE(SetValue(d.onPaper, L"ВЫСОТА_1", 15.0));
    AcArray<AcDbObjectId> ids;
    // The id put in beforehand must be gone afterwards: the overload for one name replaces the
    // contents of the array.
    ids.append(d.post);
    ASSERT_TRUE(GetAllDynRefByBlockName(L"ОПОРА", ids, db()));
    // The nested reference and the one on paper were stretched too but are not listed, because
    // only references placed directly in model space count.
    EXPECT_EQ(Sorted(ids), Sorted({d.first, d.second}));
    AcArray<AcDbObjectId> fromWorking;
    // Without a database argument the working database is searched, which here is the document's
    // own.
    ASSERT_TRUE(GetAllDynRefByBlockName(L"ОПОРА", fromWorking));
    EXPECT_EQ(Sorted(fromWorking), Sorted({d.first, d.second}));
}

TEST_F(DynBlocks, AnUnknownOrStaticBlockFindsNothing) {
    AcArray<AcDbObjectId> ids;
    ids.append(d.post);
    // An unknown name gives false, and the array is emptied all the same.
    EXPECT_FALSE(GetAllDynRefByBlockName(L"НЕТ_ТАКОГО", ids, db()));
    EXPECT_EQ(ids.length(), 0);
    // The result tells whether the block exists, not whether anything was found: a static block
    // gives true with an empty list.
    EXPECT_TRUE(GetAllDynRefByBlockName(L"ПРОСТОЙ", ids, db()));
    EXPECT_EQ(ids.length(), 0);
}

TEST_F(DynBlocks, SeveralNamesAppendTheirReferencesAndAlwaysSucceed) {
    AcArray<AcDbObjectId> ids;
    ids.append(d.post);
    // Unlike the call with one name, the call with a list keeps what the array holds. The unknown
    // name is skipped without failing the call, and the repeated name adds its two references
    // again: 1 + 0 + 2 + 2 = 5 ids.
    EXPECT_TRUE(GetAllDynRefByBlockName({L"НЕТ_ТАКОГО", L"ОПОРА", L"ОПОРА"}, ids, db()));
    EXPECT_EQ(Sorted(ids), Sorted({d.post, d.first, d.second, d.first, d.second}));
    // Checked on the unsorted array, since sorting would hide whether the earlier id stayed in
    // front.
    EXPECT_EQ(ids[0], d.post);
}

TEST_F(DynBlocks, TheParentOfAStretchedReferenceIsTheDynamicBlock) {
    ASSERT_TRUE(SetValue(d.first, L"ВЫСОТА_1", 15.0));
    AcDbObjectId parent;
    ASSERT_TRUE(GetParentBlock(d.first, parent));
    // The stretched reference points to an anonymous copy, but the answer must be the definition
    // that copy was made from.
    EXPECT_EQ(parent, d.support);
    ASSERT_TRUE(GetParentBlock(d.plainReference, parent));
    EXPECT_EQ(parent, d.plain);
    // Filled with a known id to show that a failed call leaves the output as it was.
    parent = d.post;
    EXPECT_FALSE(GetParentBlock(d.post, parent));
    EXPECT_EQ(parent, d.post);
    EXPECT_FALSE(GetParentBlock(AcDbObjectId(), parent));
}

TEST_F(DynBlocks, ValuesSurviveASaveAndARead) {
    ASSERT_TRUE(SetValue(d.first, L"ВЫСОТА_1", 15.0));
    ASSERT_TRUE(SetValue(d.first, L"Формат", CString(L"А2")));
    ASSERT_TRUE(SetValue(d.second, L"Точка", AcGePoint3d(-1, 0.25, 8)));
    kest::testing::TempFolder folder;
    const std::wstring path = folder.Wide("dynamic.dxf");
    ASSERT_EQ(db()->saveAs(path.c_str()), Acad::eOk);
    // Object ids are valid only while their database is in memory, whereas handles are written to
    // the file. They must be taken before closeAll, and the ids in d must not be used after it.
    const AcDbHandle firstHandle = d.first.handle();
    const AcDbHandle secondHandle = d.second.handle();
    acDocManager->closeAll();

    // With false the database is created without default contents, as readDwgFile expects.
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    // Declared after the database, so it is destroyed first and the working database is reset
    // before the one it points to goes away. The search by name at the end, which is given no
    // database, depends on it.
    const WorkingDatabase working(&read);
    AcDbObjectId first, second;
    // The false asks only for a lookup, so a handle that was not saved gives an error instead of a
    // newly created entry.
    ASSERT_EQ(read.getAcDbObjectId(first, false, firstHandle), Acad::eOk);
    ASSERT_EQ(read.getAcDbObjectId(second, false, secondHandle), Acad::eOk);
    double height = 0;
    CString format;
    AcGePoint3d point;
    EXPECT_TRUE(GetValue(first, L"ВЫСОТА_1", height));
    EXPECT_TRUE(GetValue(first, L"Формат", format));
    EXPECT_TRUE(GetValue(second, L"Точка", point));
    EXPECT_EQ(height, 15.0);
    EXPECT_EQ(format, L"А2");
    EXPECT_EQ(point, AcGePoint3d(-1, 0.25, 8));
    AcArray<AcDbObjectId> ids;
    ASSERT_TRUE(GetAllDynRefByBlockName(L"ОПОРА", ids));
    // One of the two references was stretched and the other only had its point changed. Both must
    // still lead back to the same definition after reading.
    EXPECT_EQ(Sorted(ids), Sorted({first, second}));
}

TEST_F(DynBlocks, TheIndependentReaderSeesTheValuesAndTheStretchedCopy) {
    ASSERT_TRUE(SetValue(d.first, L"ВЫСОТА_1", 15.0));
    ASSERT_TRUE(SetValue(d.first, L"Формат", CString(L"А3")));
    kest::testing::TempFolder folder;
    const std::wstring path = folder.Wide("dynamic.dxf");
    ASSERT_EQ(db()->saveAs(path.c_str()), Acad::eOk);
    // Text makes a quoted JSON string, while numbers and booleans are passed to Array and Object
    // as ready JSON text such as "15.0" or "true".
    const std::string handle = Text(platform::db::HandleText(d.first.handle()));
    const std::string secondHandle = Text(platform::db::HandleText(d.second.handle()));
    // A line is written as start x, start y, end x, end y. The post from (0, 0) to (0, 10) is the
    // same in both references. The cross line follows the height: it lies at y = 15 in the
    // stretched reference and at y = 10 in the other.
    const std::string post = Array({"0", "0", "0", "10"});
    // The second reference was never changed, so it is expected to have no stored values and no
    // anonymous block. The definition must list its six properties in the same order as
    // GetPropertyList gives them.
    const std::string checks = Object(
        {{"inserts", Array({Object({{"handle", handle},
                                    {"anonymous", "true"},
                                    {"values", Array({Array({Text(L"ВЫСОТА_1"), "15.0"}),
                                                      Array({Text(L"Формат"), Text(L"А3")})})},
                                    {"lines", Array({post, Array({"-2", "15", "2", "15"})})}}),
                            Object({{"handle", secondHandle},
                                    {"anonymous", "false"},
                                    {"values", Array({})},
                                    {"lines", Array({post, Array({"-2", "10", "2", "10"})})}})})},
         {"definitions",
          Array({Object(
              {{"name", Text(L"ОПОРА")},
               {"properties", Array({Text(L"ВЫСОТА_1"), Text(L"Формат"), Text(L"Номер"),
                                     Text(L"Смещение"), Text(L"Точка"), Text(L"Длина")})}})})}});
    plinthtest::ExpectScriptAgrees("dynblock_oracle.py", checks, {platform::WideToUtf8(path)});
}

// A drawing that another program wrote: its dynamic block and the values it keeps are
// read, a new value stretches a copy, and the drawing saved again passes the audit.
TEST(ForeignDynBlocks, ADrawingMadeByAnotherWriterIsReadAndChanged) {
    // There is no document session here, so the test supplies both the database and the working
    // database itself.
    kest::testing::TempFolder folder;
    const std::filesystem::path made = folder / "made.dxf";
    const kest::testing::ProgramResult result = kest::testing::RunProgram(
        {"/usr/bin/python3",
         (std::filesystem::path(KEST_TEST_DATA).parent_path() / "dynblock_drawing.py").string(),
         made.string()},
        std::chrono::seconds(120));
    // Everything below needs the file, so the test stops here if the script fails and shows what
    // it printed.
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(platform::Utf8ToWide(made.string()).c_str()), Acad::eOk);
    const WorkingDatabase working(&read);
    AcArray<AcDbObjectId> ids;
    ASSERT_TRUE(GetAllDynRefByBlockName(L"ОПОРА", ids));
    ASSERT_EQ(ids.length(), 2);
    std::vector<double> heights;
    for (int i = 0; i < ids.length(); ++i) {
        double height = 0;
        EXPECT_TRUE(GetValue(ids[i], L"ВЫСОТА_1", height));
        heights.push_back(height);
    }
    // The order in which the references are found is not part of the check, so the heights are
    // sorted first.
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<double>{10.0, 12.5}));
    std::vector<CString> names;
    ASSERT_TRUE(GetPropertyList(ids[0], names));
    EXPECT_EQ(names, (std::vector<CString>{L"ВЫСОТА_1", L"Формат"}));
    EXPECT_FALSE(SetValue(ids[0], L"Формат", CString(L"А1")));
    // Either reference may be ids[0], with a height of 10.0 or 12.5. The value 20.0 differs from
    // both, so the block has to be stretched in either case.
    ASSERT_TRUE(SetValue(ids[0], L"ВЫСОТА_1", 20.0));
    ASSERT_TRUE(SetValue(ids[0], L"Формат", CString(L"А3")));

    const std::wstring saved = folder.Wide("saved.dxf");
    ASSERT_EQ(read.saveAs(saved.c_str()), Acad::eOk);
    // Only the changed reference is described. Its cross line must have moved to y = 20 while the
    // post keeps its length of 10.
    const std::string checks = Object(
        {{"inserts", Array({Object({{"handle", Text(platform::db::HandleText(ids[0].handle()))},
                                    {"anonymous", "true"},
                                    {"values", Array({Array({Text(L"ВЫСОТА_1"), "20.0"}),
                                                      Array({Text(L"Формат"), Text(L"А3")})})},
                                    {"lines", Array({Array({"0", "0", "0", "10"}),
                                                     Array({"-2", "20", "2", "20"})})}})})}});
    plinthtest::ExpectScriptAgrees("dynblock_oracle.py", checks, {platform::WideToUtf8(saved)});
}

}  // namespace
