// Values a file holds that no member of the drawing can take: an enumerated group outside
// its enum's values, a header variable given in a group of another kind. They are read as
// the default, noted once among the read warnings, and never written back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

using platform::db::DxfPairs;

// The constructor of HostileValues stores its xrecord under this key and MergeStyleOfXrecord finds
// it there.
constexpr const wchar_t* kXrecordKey = L"KEST_HOSTILE";

// The pairs of the drawing saved to a file.
DxfPairs Saved(AcDbDatabase& database, const dbtest::TempFolder& folder) {
    // A later save into the same folder replaces this file. That does no harm to earlier results,
    // since the pairs are returned in memory.
    const auto file = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error)) << error;
    return pairs;
}

// Where a case spoils the file: every object (code 0) or header variable (code 9) named
// `owner`, in its groups of `code`.
struct Spot {
    int ownerCode;
    const char* owner;
    // Code 10 stands for a whole point: Spoil then takes the groups 20 and 30 as well.
    int code;
};

// Puts `replacement` in place of the spot's groups; false when the file has none.
bool Spoil(DxfPairs& pairs, const Spot& spot, const DxfPairs& replacement) {
    // The pairs are copied to a new list, because a replacement may hold more or fewer groups than
    // it displaces.
    DxfPairs spoiled;
    bool inside = false;
    bool found = false;
    for (const auto& pair : pairs) {
        // An object or a variable lasts until the next group 0 or 9. The test is made anew at each
        // of them, so every owner of that name is spoiled, not just the first.
        if (pair.code == 0 || pair.code == 9)
            inside = pair.code == spot.ownerCode && pair.text == spot.owner;
        // For the spot {9, "$EXTMIN", 10} the groups 10, 20 and 30 are all hits, but only the 10
        // brings in the replacement: three groups go and one comes.
        const bool hit = inside && (pair.code == spot.code ||
                                    (spot.code == 10 && (pair.code == 20 || pair.code == 30)));
        if (!hit) {
            spoiled.push_back(pair);
            continue;
        }
        // A point's three groups give way to one replacement.
        if (pair.code == spot.code)
            spoiled.insert(spoiled.end(), replacement.begin(), replacement.end());
        found = true;
    }
    // The list is replaced even when nothing was found; it then holds the same pairs as before.
    pairs = std::move(spoiled);
    return found;
}

// Reaches the line through its stub without opening it, so the caller has nothing to close. Null
// when model space is empty or its first entity is no line.
AcDbLine* FirstLine(AcDbDatabase& database) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk || space->entityIds().empty()) return nullptr;
    return AcDbLine::cast(space->entityIds().front().stub()->object());
}

AcDbDictionary* NamedObjects(AcDbDatabase& database) {
    return AcDbDictionary::cast(database.namedObjectsDictionaryId().stub()->object());
}

// The -100 for a missing line equals none of the expected weights, so a line lost in reading
// cannot pass for one with its default weight.
int LineWeightOfLine(AcDbDatabase& database) {
    const AcDbLine* line = FirstLine(database);
    return line != nullptr ? line->lineWeight() : -100;
}

int LineWeightOfLayer0(AcDbDatabase& database) {
    const AcDbObjectId id =
        platform::db::FindRecord(&database, platform::db::TableKind::kLayer, L"0");
    if (!id.isValid()) return -100;
    return AcDbLayerTableRecord::cast(id.stub()->object())->lineWeight();
}

// The xrecord is looked up by its key, so a read that drops the dictionary entry gives -100 and
// fails the comparison.
int MergeStyleOfXrecord(AcDbDatabase& database) {
    AcDbObjectId id;
    if (NamedObjects(database)->getAt(kXrecordKey, id) != Acad::eOk) return -100;
    return AcDbXrecord::cast(id.stub()->object())->mergeStyle();
}

// Reads the named objects dictionary alone, although a spot on DICTIONARY spoils each dictionary
// in the file that has the group.
int MergeStyleOfDictionary(AcDbDatabase& database) { return NamedObjects(database)->mergeStyle(); }

int Celweight(AcDbDatabase& database) { return database.celweight(); }

// A drawing whose values of the spots are set away from their defaults.
class HostileValues : public dbtest::DrawingTest {
protected:
    // The expected results of the enumerated cases are defaults, so each value set here must
    // differ from the default of its group. A line weight of 25 that comes back as by-layer can
    // only have come from the reader's fallback.
    HostileValues() {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        line->setLineWeight(AcDb::kLnWt025);
        add(line);
        const AcDbObjectId layer =
            platform::db::FindRecord(db.get(), platform::db::TableKind::kLayer, L"0");
        AcDbObjectPointer<AcDbLayerTableRecord> zero(layer, AcDb::kForWrite);
        zero->setLineWeight(AcDb::kLnWt030);
        zero.close();
        AcDbDictionary* named = nullptr;
        // The checks in this constructor are EXPECT and not ASSERT, because a fatal assertion
        // returns from its function with a value, which a constructor cannot do.
        EXPECT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        named->setMergeStyle(AcDb::kDrcMangleName);
        auto* xrecord = new AcDbXrecord;
        xrecord->setMergeStyle(AcDb::kDrcReplace);
        AcDbObjectId id;
        // The dictionary must be open for write to take the entry. Both objects are closed
        // afterwards, before a test saves the drawing.
        EXPECT_EQ(named->setAt(kXrecordKey, xrecord, id), Acad::eOk);
        xrecord->close();
        named->close();
        db->setCelweight(AcDb::kLnWt050);
    }

    // Reads the saved drawing with the spot spoiled into `read`.
    void readSpoiled(const Spot& spot, const DxfPairs& replacement, AcDbDatabase& read) {
        // A fatal assertion in here ends this helper only; the test that called it goes on with
        // `read` as it then stands.
        DxfPairs pairs = Saved(*db, folder);
        // Fails when the save holds no such group, so a case cannot pass merely because nothing
        // was spoiled.
        ASSERT_TRUE(Spoil(pairs, spot, replacement)) << spot.owner;
        ASSERT_EQ(platform::db::ReadDxfText(read, platform::db::WriteDxfPairs(pairs)), Acad::eOk)
            << read.lastFileError();
    }

    dbtest::TempFolder folder;
};

struct EnumCase {
    const char* name;
    Spot spot;
    const char* value;
    // Fetches the value from the drawing after reading, as an int, so that line weights, merge
    // styles and header variables share one test.
    std::function<int(AcDbDatabase&)> valueOf;
    int expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's name; otherwise it
// would fall back on dumping the bytes of the struct.
void PrintTo(const EnumCase& c, std::ostream* out) { *out << c.name; }

// The fallback depends on the owner: a line's weight goes to by-layer, a layer's to the line
// weight default. An unlisted number is not moved to a neighbour either: 24 on a layer is not read
// as 25 but as kLnWtByLwDefault. The names serve as test names, so they must be unique and free of
// blanks.
const EnumCase kEnumCases[] = {
    {"LineWeightAboveAllOnALine", {0, "LINE", 370}, "1000", LineWeightOfLine, AcDb::kLnWtByLayer},
    {"LineWeightInsideTheSpanNotAmongTheValues",
     {0, "LINE", 370},
     "212",
     LineWeightOfLine,
     AcDb::kLnWtByLayer},
    {"LineWeightBelowAllOnALayer",
     {0, "LAYER", 370},
     "-32768",
     LineWeightOfLayer0,
     AcDb::kLnWtByLwDefault},
    {"LineWeightBetweenTwoValuesOnALayer",
     {0, "LAYER", 370},
     "24",
     LineWeightOfLayer0,
     AcDb::kLnWtByLwDefault},
    {"XrecordCloningAboveAll", {0, "XRECORD", 280}, "99", MergeStyleOfXrecord, AcDb::kDrcIgnore},
    {"XrecordCloningNegative", {0, "XRECORD", 280}, "-1", MergeStyleOfXrecord, AcDb::kDrcIgnore},
    {"DictionaryCloningAboveAll",
     {0, "DICTIONARY", 281},
     "99",
     MergeStyleOfDictionary,
     AcDb::kDrcIgnore},
    {"DictionaryCloningNegative",
     {0, "DICTIONARY", 281},
     "-1",
     MergeStyleOfDictionary,
     AcDb::kDrcIgnore},
    {"CurrentLineWeightAboveAll", {9, "$CELWEIGHT", 370}, "1000", Celweight, AcDb::kLnWtByLayer},
};

// HostileValues is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the Test base a second time.
class EnumeratedGroups : public HostileValues, public ::testing::WithParamInterface<EnumCase> {};

TEST_P(EnumeratedGroups, OutsideTheirValuesAreReadAsTheDefaultNotedAndNotWrittenBack) {
    const EnumCase& c = GetParam();
    AcDbDatabase read(false);
    // The replacement keeps the group's own code, so the value alone is out of place: {370,
    // "1000"} instead of {370, "25"} on the line.
    readSpoiled(c.spot, {{c.spot.code, c.value}}, read);
    EXPECT_EQ(c.valueOf(read), c.expected);
    // Exactly one warning is wanted, even where the spot matches several objects, as the
    // dictionaries may.
    ASSERT_EQ(read.readWarnings().size(), 1u);
    const std::wstring warning = read.readWarnings().front();
    // For the first case the warning must contain "group 370 holds 1000, which is not one of".
    EXPECT_NE(warning.find(L"group " + std::to_wstring(c.spot.code) + L" holds " +
                           platform::Utf8ToWide(c.value) + L", which is not one of"),
              std::wstring::npos)
        << warning;

    // The drawing is saved and read once more. If the save had written the spoiled value back,
    // this read would warn of it again.
    AcDbDatabase again(false);
    ASSERT_EQ(platform::db::ReadDxfText(again, platform::db::WriteDxfPairs(Saved(read, folder))),
              Acad::eOk);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(again.readWarnings().empty()) << again.readWarnings().front();
    EXPECT_EQ(c.valueOf(again), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Hostile, EnumeratedGroups, ::testing::ValuesIn(kEnumCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileValues, EveryValueOfAnEnumeratedGroupIsReadAsItStands) {
    // Negative numbers and zero are among the valid weights, so a reader that rejects all below
    // zero, or takes 0 for "not given", fails here.
    const std::pair<const char*, AcDb::LineWeight> weights[] = {{"-3", AcDb::kLnWtByLwDefault},
                                                                {"-2", AcDb::kLnWtByBlock},
                                                                {"0", AcDb::kLnWt000},
                                                                {"53", AcDb::kLnWt053},
                                                                {"211", AcDb::kLnWt211}};
    for (const auto& [text, weight] : weights) {
        AcDbDatabase read(false);
        readSpoiled({0, "LINE", 370}, {{370, text}}, read);
        EXPECT_EQ(LineWeightOfLine(read), weight) << text;
        // A valid value must pass without a note; otherwise a reader that warned of every weight
        // would go unnoticed.
        EXPECT_TRUE(read.readWarnings().empty()) << text;
    }
}

using Groups = std::vector<std::pair<int, std::string>>;

// The groups of the header variable.
Groups VariableGroups(const DxfPairs& pairs, const char* variable) {
    // Empty when the variable is absent. If it stands in the file more than once, the groups of
    // all its places are joined, so a repeated variable shows as extra groups.
    Groups groups;
    bool inside = false;
    for (const auto& pair : pairs) {
        if (pair.code == 0 || pair.code == 9) {
            // Only a group 9 opens the variable. A group 0, such as the ENDSEC after the last
            // variable, closes it.
            inside = pair.code == 9 && pair.text == variable;
            continue;
        }
        if (inside) groups.emplace_back(pair.code, pair.text);
    }
    return groups;
}

struct HeaderCase {
    const char* name;
    Spot spot;
    // Put in place of the spot's groups. Its code may differ from the spot's, which is what gives
    // a variable in a group of another kind.
    DxfPairs given;
    // What the warning says of the group.
    const wchar_t* said;
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

// Two kinds of note are told apart. A group of the wrong code "holds no ..." what the variable
// needs, even if its text looks right: "1" in group 1 is no real number for $LTSCALE. A group of
// the right code with unusable text, such as "abc" in 70, is "not a value of its kind".
const HeaderCase kHeaderCases[] = {
    {"RealAsANumberText", {9, "$LTSCALE", 40}, {{1, "1"}}, L"holds no real number"},
    {"RealAsAWord", {9, "$LTSCALE", 40}, {{1, "abc"}}, L"holds no real number"},
    {"IntegerAsANumberText", {9, "$INSUNITS", 70}, {{1, "1"}}, L"holds no integer"},
    {"IntegerAsAWord", {9, "$INSUNITS", 70}, {{1, "abc"}}, L"holds no integer"},
    {"IntegerAsAReal", {9, "$INSUNITS", 70}, {{40, "4.5"}}, L"holds no integer"},
    {"IntegerGroupHoldingAWord", {9, "$INSUNITS", 70}, {{70, "abc"}}, L"not a value of its kind"},
    {"PointAsAWord", {9, "$EXTMIN", 10}, {{1, "abc"}}, L"holds no point"},
    {"PointAsAReal", {9, "$EXTMIN", 10}, {{40, "2"}}, L"holds no point"},
    {"NameAsAnInteger", {9, "$CLAYER", 8}, {{70, "1"}}, L"holds no text"},
    {"ColourAsAText", {9, "$CECOLOR", 62}, {{1, "red"}}, L"holds no integer"},
    {"CodePageOfNoName", {9, "$DWGCODEPAGE", 3}, {{3, "ANSI_125ё2"}}, L"not a value of its kind"},
    {"CodePageWithABlank", {9, "$DWGCODEPAGE", 3}, {{3, "ANSI 1251"}}, L"not a value of its kind"},
};

class HeaderKinds : public HostileValues, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderKinds, AVariableInAGroupOfAnotherKindIsNotedAndKeepsItsDefault) {
    const HeaderCase& c = GetParam();
    // The constructor of HostileValues sets none of these variables, so the groups saved before
    // the spoiling are the measure for what the spoiled drawing must save.
    const Groups before = VariableGroups(Saved(*db, folder), c.spot.owner);
    // Without this check two empty lists would compare equal below, and a variable that is never
    // written would pass.
    ASSERT_FALSE(before.empty());
    AcDbDatabase read(false);
    readSpoiled(c.spot, c.given, read);
    ASSERT_EQ(read.readWarnings().size(), 1u);
    const std::wstring warning = read.readWarnings().front();
    EXPECT_NE(warning.find(platform::Utf8ToWide(c.spot.owner)), std::wstring::npos) << warning;
    EXPECT_NE(warning.find(c.said), std::wstring::npos) << warning;
    // Codes are compared along with values, so the variable must also be back in its proper group
    // and not in the one the spoiled file used.
    EXPECT_EQ(VariableGroups(Saved(read, folder), c.spot.owner), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HeaderKinds, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// `inserted` in the header, after the drawing's version.
void InsertAfterVersion(DxfPairs& pairs, const DxfPairs& inserted) {
    const auto version = std::find_if(pairs.begin(), pairs.end(), [](const auto& pair) {
        return pair.code == 9 && pair.text == "$ACADVER";
    });
    ASSERT_NE(version, pairs.end());
    // Steps over two pairs, the name $ACADVER and the group with its value, so the insertion does
    // not split the variable.
    pairs.insert(version + 2, inserted.begin(), inserted.end());
}

// `inserted` after the header section's end.
void InsertAfterHeader(DxfPairs& pairs, const DxfPairs& inserted) {
    // Takes the first ENDSEC of the file, so it relies on the header being the first section of a
    // save.
    const auto headerEnd = std::find_if(pairs.begin(), pairs.end(),
                                        [](const auto& pair) { return pair.text == "ENDSEC"; });
    ASSERT_NE(headerEnd, pairs.end());
    // The new pairs go between two sections, so `inserted` has to be a complete section with its
    // own SECTION and ENDSEC.
    pairs.insert(headerEnd + 1, inserted.begin(), inserted.end());
}

// A variable the reader does not know is kept as its groups only when they hold values of
// their kinds; otherwise it would be written back as no reader takes it.
TEST_F(HostileValues, AnUnknownVariableWithAValueNotOfItsKindIsNotedAndLeftOut) {
    DxfPairs pairs = Saved(*db, folder);
    // The first variable has a full point, the second has the three groups with no number in them,
    // and the third has an x without y and z. Only the first can be written back as a point.
    const DxfPairs foreign = {{9, "$KESTKEPT"},   {10, "1"},  {20, "2"}, {30, "3"},
                              {9, "$KESTSPOILT"}, {10, ""},   {20, ""},  {30, ""},
                              {9, "$KESTONLYX"},  {10, "1.5"}};
    InsertAfterVersion(pairs, foreign);
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, platform::db::WriteDxfPairs(pairs)), Acad::eOk)
        << read.lastFileError();
    // One note for each variable left out and none for $KESTKEPT, in the order in which they stand
    // in the file.
    ASSERT_EQ(read.readWarnings().size(), 2u);
    EXPECT_NE(read.readWarnings()[0].find(L"$KESTSPOILT"), std::wstring::npos);
    EXPECT_NE(read.readWarnings()[1].find(L"$KESTONLYX holds \"1.5\" in group 10"),
              std::wstring::npos)
        << read.readWarnings()[1];
    const DxfPairs saved = Saved(read, folder);
    EXPECT_EQ(VariableGroups(saved, "$KESTKEPT"), (Groups{{10, "1"}, {20, "2"}, {30, "3"}}));
    EXPECT_TRUE(std::none_of(saved.begin(), saved.end(), [](const auto& pair) {
        return pair.text == "$KESTSPOILT" || pair.text == "$KESTONLYX";
    }));
}

// A second header section: its note names its own group, not one of the section before,
// whose groups are gone by then.
TEST_F(HostileValues, AnUnknownVariableOfASecondHeaderIsNotedByItsOwnGroup) {
    DxfPairs pairs = Saved(*db, folder);
    // The x again comes without y and z, so the variable is noted, this time from a header that
    // follows a complete one.
    const DxfPairs second = {
        {0, "SECTION"}, {2, "HEADER"}, {9, "$KESTONLYX"}, {10, "1.5"}, {0, "ENDSEC"}};
    InsertAfterHeader(pairs, second);
    const std::string text = platform::db::WriteDxfPairs(pairs);
    // The line of the group 10 after the variable's name.
    const auto nameAt = text.find("$KESTONLYX");
    ASSERT_NE(nameAt, std::string::npos);
    const auto line = std::count(text.begin(), text.begin() + nameAt, '\n') + 2;
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, text), Acad::eOk) << read.lastFileError();
    ASSERT_EQ(read.readWarnings().size(), 1u);
    // The whole text is compared, so the line number must be that of the group's code, counted
    // from the start of the file and not from the start of its section.
    EXPECT_EQ(read.readWarnings()[0],
              L"line " + std::to_wstring(line) +
                  L": the variable $KESTONLYX holds \"1.5\" in group 10, which is not a value of "
                  L"its kind; ignored");
}

// Unknown variables of two header sections are all kept; one given in both takes the later
// value, as a known variable does.
TEST_F(HostileValues, UnknownVariablesOfTwoHeadersAreAllKept) {
    DxfPairs pairs = Saved(*db, folder);
    // $KESTBOTH is 1 here and 2 in the second header, while the other two variables stand in one
    // header each. A reader that started afresh at the second header would lose $KESTFIRST.
    const DxfPairs first = {{9, "$KESTFIRST"}, {1, "a"}, {9, "$KESTBOTH"}, {70, "1"}};
    InsertAfterVersion(pairs, first);
    const DxfPairs second = {{0, "SECTION"},     {2, "HEADER"}, {9, "$KESTBOTH"}, {70, "2"},
                             {9, "$KESTSECOND"}, {40, "0.5"},   {0, "ENDSEC"}};
    InsertAfterHeader(pairs, second);
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, platform::db::WriteDxfPairs(pairs)), Acad::eOk)
        << read.lastFileError();
    const DxfPairs saved = Saved(read, folder);
    EXPECT_EQ(VariableGroups(saved, "$KESTFIRST"), (Groups{{1, "a"}}));
    // VariableGroups joins the groups of every occurrence, so a first value written beside the
    // later one would show here as an additional {70, "1"}.
    EXPECT_EQ(VariableGroups(saved, "$KESTBOTH"), (Groups{{70, "2"}}));
    EXPECT_EQ(VariableGroups(saved, "$KESTSECOND"), (Groups{{40, "0.5"}}));
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(),
                            [](const auto& pair) { return pair.text == "$KESTBOTH"; }),
              1);
}

struct UnwritableCase {
    const char* name;
    const char* kind;
    // The entity's groups after its layer, and the group the save would spoil.
    DxfPairs groups;
    // The group of the save and not of the file read: the multiline text is given its height in
    // group 40, but the error is expected to name group 42.
    int code;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

// 1e308 is itself a finite double, whose limit is about 1.8e308, so the file can be read. Twice
// that value is already infinite, so a number worked out from it for the save can leave the range.
const UnwritableCase kUnwritableCases[] = {
    {"ArcAngleInDegrees",
     "ARC",
     {{100, "AcDbCircle"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {40, "1"},
      {100, "AcDbArc"},
      {50, "1e308"},
      {51, "90"}},
     50},
    {"MultilineTextHeightInItsMeasuredSize",
     "MTEXT",
     {{100, "AcDbMText"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "1e308"}, {1, "Трубы"}},
     42},
};

// Needs no sample drawing: each case builds a file of a single entity.
class UnwritableValues : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableValues, ASaveThatWouldWriteNoFiniteNumberNamesTheGroupAndWritesNothing) {
    const UnwritableCase& c = GetParam();
    AcDbDatabase database(false);
    // The handle 2A is given here so that the error can be checked for naming this very entity.
    DxfPairs pairs = {{0, "SECTION"}, {2, "ENTITIES"},     {0, c.kind},
                      {5, "2A"},      {100, "AcDbEntity"}, {8, "0"}};
    pairs.insert(pairs.end(), c.groups.begin(), c.groups.end());
    pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    // The read has to succeed, or the failure of the save below would say nothing about writing.
    ASSERT_EQ(platform::db::ReadDxfText(database, platform::db::WriteDxfPairs(pairs)), Acad::eOk)
        << database.lastFileError();
    dbtest::TempFolder folder;
    const auto file = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eInvalidInput);
    const std::wstring error = database.lastFileError();
    // The blank after the number keeps group 50 from matching a longer code such as 500.
    EXPECT_NE(error.find(L"group " + std::to_wstring(c.code) + L" "), std::wstring::npos) << error;
    EXPECT_NE(error.find(L"2A"), std::wstring::npos) << error;
    // The save must fail without leaving a partly written file at the target path.
    EXPECT_FALSE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Hostile, UnwritableValues, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForeignClasses, GroupsThatHoldNoNumberAreReadAsZeroNotedAndWrittenAsNumbers) {
    AcDbDatabase database(false);
    // Of the class's four numbers, group 90 holds a word and 280 is empty, while 91 and 281 are
    // good. That makes two notes, and the good 1 in group 91 must survive beside the zeros.
    const DxfPairs file = {{0, "SECTION"},     {2, "CLASSES"},    {0, "CLASS"},  {1, "KEST_OTHER"},
                           {2, "KestOther"},   {3, "OtherApp"},   {90, "abc"},   {91, "1"},
                           {280, ""},          {281, "0"},        {0, "ENDSEC"}, {0, "SECTION"},
                           {2, "OBJECTS"},     {0, "KEST_OTHER"}, {5, "2A"},     {330, "0"},
                           {100, "AcDbOther"}, {0, "ENDSEC"},     {0, "EOF"}};
    ASSERT_EQ(platform::db::ReadDxfText(database, platform::db::WriteDxfPairs(file)), Acad::eOk)
        << database.lastFileError();
    // Counts only the warnings that speak of a class, so a note on something else in this small
    // file does not upset the number.
    EXPECT_EQ(std::count_if(database.readWarnings().begin(), database.readWarnings().end(),
                            [](const std::wstring& w) { return w.find(L"class") != w.npos; }),
              2);
    dbtest::TempFolder folder;
    const DxfPairs saved = Saved(database, folder);
    const auto name = std::find_if(saved.begin(), saved.end(), [](const auto& pair) {
        return pair.code == 1 && pair.text == "KEST_OTHER";
    });
    ASSERT_NE(name, saved.end());
    std::vector<std::pair<int, std::string>> numbers;
    // Walks from the class's name to the next group 0. Codes from 90 up pick out the numbers and
    // pass over the texts in groups 1, 2 and 3.
    for (auto pair = name; pair != saved.end() && pair->code != 0; ++pair)
        if (pair->code >= 90) numbers.emplace_back(pair->code, pair->text);
    EXPECT_EQ(numbers, (std::vector<std::pair<int, std::string>>{
                           {90, "0"}, {91, "1"}, {280, "0"}, {281, "0"}}));
}

// Flags with bits beyond the eight of the forms (-1 sets the 3D, mesh and polyface bits at
// once) tell no form apart: the polyline is of the first form, its flags kept as read.
class FormlessFlags : public ::testing::TestWithParam<const char*> {};

TEST_P(FormlessFlags, MakeAPolylineOfTheFirstFormNotedOnceWithItsFlagsKept) {
    AcDbDatabase database(false);
    // The file is of AC1009, which has no subclass markers, so the flags in group 70 are what
    // could tell the polyline's form.
    const DxfPairs file = {{0, "SECTION"}, {2, "HEADER"},  {9, "$ACADVER"},  {1, "AC1009"},
                           {0, "ENDSEC"},  {0, "SECTION"}, {2, "ENTITIES"},  {0, "POLYLINE"},
                           {8, "0"},       {66, "1"},      {70, GetParam()}, {0, "VERTEX"},
                           {8, "0"},       {10, "0.0"},    {20, "0.0"},      {0, "VERTEX"},
                           {8, "0"},       {10, "3.0"},    {20, "0.0"},      {0, "SEQEND"},
                           {8, "0"},       {0, "ENDSEC"},  {0, "EOF"}};
    ASSERT_EQ(platform::db::ReadDxfText(database, platform::db::WriteDxfPairs(file)), Acad::eOk)
        << database.lastFileError();
    // The polyline has two vertices, but the flags are noted once and not again for each vertex.
    ASSERT_EQ(database.readWarnings().size(), 1u);
    EXPECT_NE(database.readWarnings()[0].find(L"read as its first form"), std::wstring::npos);
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space->entityIds().size(), 1u);
    EXPECT_EQ(space->entityIds()[0].objectClass(), AcDb2dPolyline::desc());
    space.close();
    dbtest::TempFolder folder;
    const DxfPairs saved = Saved(database, folder);
    const auto polyline = std::find_if(saved.begin(), saved.end(), [](const auto& pair) {
        return pair.code == 0 && pair.text == "POLYLINE";
    });
    // The search starts at the polyline, so the first 70 found is taken as its flags. If there is
    // no polyline it starts at the end and returns the end, which the next check catches.
    const auto flags =
        std::find_if(polyline, saved.end(), [](const auto& p) { return p.code == 70; });
    ASSERT_NE(flags, saved.end());
    // The flags are compared as text: the save must give back "-1" itself, not the number with its
    // extra bits cut off.
    EXPECT_EQ(flags->text, GetParam());
    // The end of the sequence read from the file must be written once, neither lost nor doubled by
    // one the save adds.
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(),
                            [](const auto& p) { return p.code == 0 && p.text == "SEQEND"; }),
              1);
}

// The eight low bits reach up to 128, so 256 is the first bit beyond them. As a 16-bit number,
// -32768 has only its top bit set and none of the low eight, while -1 has them all.
INSTANTIATE_TEST_SUITE_P(Hostile, FormlessFlags, ::testing::Values("-1", "-32768", "256"));

}  // namespace
