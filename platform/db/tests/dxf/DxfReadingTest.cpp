// What a drawing from another program holds is read as it means: the oldest versions'
// groups without subclass markers, texts without a style, layers without their line type,
// true colours beside their palette index, values out of their range as their default.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Face.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Text.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

// A file of pairs written one to a line.
std::string Dxf(std::initializer_list<std::pair<int, const char*>> pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// Finds an entity by its place in model space, counted from 0. The result is null when the space
// cannot be opened, when there are too few entities or when the entity is of another kind, so
// tests assert on it before use.
template <class Kind>
Kind* Nth(AcDbDatabase& database, size_t index) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk || space->entityIds().size() <= index) return nullptr;
    const AcDbObjectId id = space->entityIds()[index];
    // The pointer comes straight from the stub without opening the object. The database keeps
    // ownership, so there is nothing to close and the pointer must not outlive the database.
    return Kind::cast(id.stub()->object());
}

std::wstring NameOf(const AcDbObjectId& id) { return platform::db::RecordName(id); }

// The file has no HEADER or TABLES section and no group 100, so the reader has to tell from the
// entity's name alone what a group means, and has to supply the layer that the line names.
TEST(DxfReading, TheOldestVersionsEntitiesAreReadFromGroupsWithoutSubclassMarkers) {
    AcDbDatabase database(false);
    const std::string file =
        Dxf({{0, "SECTION"},  {2, "ENTITIES"}, {0, "LINE"},   {8, "Сети"}, {10, "1"},
             {20, "2"},       {30, "3"},       {11, "4"},     {21, "5"},   {31, "6"},
             {0, "POLYLINE"}, {8, "0"},        {66, "1"},     {10, "0"},   {20, "0"},
             {30, "2.5"},     {70, "1"},       {0, "VERTEX"}, {8, "0"},    {10, "1"},
             {20, "1"},       {42, "0.5"},     {0, "VERTEX"}, {8, "0"},    {10, "3"},
             {20, "1"},       {0, "SEQEND"},   {0, "3DFACE"}, {8, "0"},    {10, "0"},
             {20, "0"},       {11, "1"},       {12, "1"},     {22, "1"},   {13, "0"},
             {23, "1"},       {70, "4"},       {0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    const AcDbLine* line = Nth<AcDbLine>(database, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(line->layer(), AcString(L"Сети"));
    // The vertices and the SEQEND belong to the polyline and take no places in model space, which
    // is why the polyline is at 1 and the face at 2.
    AcDb2dPolyline* polyline = Nth<AcDb2dPolyline>(database, 1);
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(polyline->isClosed());
    // An old POLYLINE carries its elevation as the z of a point whose x and y are zero, here group
    // 30 with 2.5.
    EXPECT_EQ(polyline->elevation(), 2.5);
    std::vector<double> bulges;
    // The cast is unchecked and relies on the walk visiting nothing but vertices. The list of
    // exactly two bulges confirms that the SEQEND is not among them.
    polyline->subentities()->forEach([&](const AcDbEntity& vertex) {
        bulges.push_back(static_cast<const AcDb2dVertex&>(vertex).bulge());
    });
    // The second vertex has no group 42, so its bulge is 0.
    EXPECT_EQ(bulges, (std::vector<double>{0.5, 0.0}));
    const AcDbFace* face = Nth<AcDbFace>(database, 2);
    ASSERT_NE(face, nullptr);
    AcGePoint3d corner;
    // Index 2 is the third corner, groups 12 and 22. Its group 32 is left out, so z is read as 0.
    face->getVertexAt(2, corner);
    EXPECT_EQ(corner, AcGePoint3d(1, 1, 0));
    // Starts as true so that the false expected below can only come from the call. Group 70 holds
    // 4, the bit for the third edge, which is index 2.
    Adesk::Boolean visible = true;
    face->isEdgeVisibleAt(2, visible);
    EXPECT_FALSE(visible);
}

// The header makes another style current, so the test can tell the two possible defaults apart: a
// text without group 7 means Standard, not the style that new texts would get.
TEST(DxfReading, TextsWithoutAStyleAreInStandardAndLayersWithoutTheirLinetypeContinuous) {
    AcDbDatabase database(false);
    const std::string file =
        Dxf({{0, "SECTION"}, {2, "HEADER"},   {9, "$TEXTSTYLE"}, {7, "Подписи"},  {0, "ENDSEC"},
             {0, "SECTION"}, {2, "TABLES"},   {0, "TABLE"},      {2, "STYLE"},    {0, "STYLE"},
             {2, "Подписи"}, {70, "0"},       {0, "ENDTAB"},     {0, "TABLE"},    {2, "LAYER"},
             {0, "LAYER"},   {2, "Без_типа"}, {70, "0"},         {62, "1"},       {6, "НЕТ_ТАКОГО"},
             {0, "ENDTAB"},  {0, "ENDSEC"},   {0, "SECTION"},    {2, "ENTITIES"}, {0, "TEXT"},
             {8, "0"},       {10, "0"},       {20, "0"},         {40, "1"},       {1, "a"},
             {0, "MTEXT"},   {8, "0"},        {10, "0"},         {20, "0"},       {40, "1"},
             {1, "b"},       {0, "LINE"},     {8, "0"},          {62, "256"},     {420, "16711680"},
             {0, "ENDSEC"},  {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    // The header names the style before the STYLE table defines it, so the name has to be resolved
    // once the tables have been read.
    EXPECT_EQ(NameOf(database.textstyle()), L"Подписи");
    ASSERT_NE(Nth<AcDbText>(database, 0), nullptr);
    EXPECT_EQ(NameOf(Nth<AcDbText>(database, 0)->textStyle()), L"Standard");
    ASSERT_NE(Nth<AcDbMText>(database, 1), nullptr);
    EXPECT_EQ(NameOf(Nth<AcDbMText>(database, 1)->textStyle()), L"Standard");
    const AcDbObjectId layer =
        platform::db::FindRecord(&database, platform::db::TableKind::kLayer, L"Без_типа");
    ASSERT_TRUE(layer.isValid());
    // The layer asks for a line type that the file does not define. The layer is kept and falls
    // back to Continuous.
    EXPECT_EQ(NameOf(AcDbLayerTableRecord::cast(layer.stub()->object())->linetypeObjectId()),
              L"Continuous");
    const AcDbLine* line = Nth<AcDbLine>(database, 2);
    ASSERT_NE(line, nullptr);
    // The line holds both 62 and 420. The true colour wins, 16711680 being 0xFF0000, and the index
    // 256 (by layer) is kept beside it as the companion.
    EXPECT_TRUE(line->color().isByColor());
    EXPECT_EQ(line->color().rgb(), 0xFF0000u);
    EXPECT_EQ(line->color().companionIndex(), 256);
}

// One group to be put into an entity: the DXF name of the entity, the group's code and its raw
// text, which may be out of range or no number.
struct EnumCase {
    const char* kind;
    int code;
    const char* value;
};

// A text-like entity whose group `code` holds `value`, in a drawing of `copies` of it.
std::string TextWithGroup(const EnumCase& c, int copies = 1) {
    // Group 74 is the vertical alignment of an attribute definition and belongs under that
    // subclass, while 72 and 73 are read under AcDbText. A TEXT therefore carries the AcDbText
    // marker twice.
    const std::string subclass = c.code == 74 ? "AcDbAttributeDefinition" : "AcDbText";
    std::string entities;
    for (int i = 0; i < copies; ++i)
        entities += Dxf({{0, c.kind},
                         {100, "AcDbEntity"},
                         {8, "0"},
                         {100, "AcDbText"},
                         {10, "0"},
                         {20, "0"},
                         {40, "1"},
                         {1, "a"},
                         {100, subclass.c_str()},
                         {2, "TAG"},
                         {c.code, c.value}});
    return Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) +
           entities + Dxf({{0, "ENDSEC"}, {0, "EOF"}});
}

// Ahead of the extended data, 70 is a flag or a count that helps choose the class: a DIMENSION
// with 1 is aligned and with 3 a diameter, and an INSERT with more than one column or row is an
// array of blocks. The same codes after 1001 must not be taken for these.
TEST(DxfReading, FlagsAndCountsInTheExtendedDataTellNotAnEntitysKind) {
    // Holds the desc function rather than its result, so the class is asked for only when the
    // entity is compared.
    struct KindCase {
        const char* type;
        const char* subclass;
        AcRxClass* (*kind)();
    };
    const KindCase cases[] = {{"INSERT", "AcDbBlockReference", &AcDbBlockReference::desc},
                              {"DIMENSION", "AcDbDimension", &AcDbAlignedDimension::desc}};
    for (const KindCase& c : cases) {
        AcDbDatabase database(false);
        // The 70 and 71 after the 1001 hold 3. A reader that scanned the whole entity for them
        // would build a diameter dimension and a 3 by 3 block array.
        const std::string file = Dxf({{0, "SECTION"},
                                      {2, "ENTITIES"},
                                      {0, c.type},
                                      {5, "A"},
                                      {8, "0"},
                                      {100, c.subclass},
                                      {70, "1"},
                                      {1001, "KEST"},
                                      {1000, "4"},
                                      {70, "3"},
                                      {71, "3"},
                                      {0, "ENDSEC"},
                                      {0, "EOF"}});
        ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk)
            << c.type << ": " << database.lastFileError();
        const AcDbEntity* entity = Nth<AcDbEntity>(database, 0);
        ASSERT_NE(entity, nullptr) << c.type;
        // Compares the exact class with isA. A cast would also let a class derived from the
        // expected one pass, and the array of blocks derives from the plain reference.
        EXPECT_EQ(entity->isA(), c.kind()) << c.type;
    }
}

// As other readers take them: attributes and their SEQEND follow a reference announcing them
// (66 = 1), and an attribute after a reference that does not is an entity of its own.
TEST(DxfReading, AttributesAfterAReferenceAreItsOwnOnlyWhenItAnnouncesThem) {
    AcDbDatabase database(false);
    // Block B is not defined in this file, and both references to it must still be read. The first
    // announces its attributes with 66 and ends them with a SEQEND; the second does neither.
    const std::string file = Dxf(
        {{0, "SECTION"}, {2, "ENTITIES"}, {0, "INSERT"}, {8, "0"},  {66, "1"},     {2, "B"},
         {10, "0"},      {20, "0"},       {0, "ATTRIB"}, {8, "0"},  {10, "0"},     {20, "0"},
         {40, "1"},      {1, "a"},        {2, "FIRST"},  {70, "0"}, {0, "SEQEND"}, {8, "0"},
         {0, "INSERT"},  {8, "0"},        {2, "B"},      {10, "0"}, {20, "0"},     {0, "ATTRIB"},
         {8, "0"},       {10, "0"},       {20, "0"},     {40, "1"}, {1, "b"},      {2, "SECOND"},
         {70, "0"},      {0, "ENDSEC"},   {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    const AcDbBlockReference* announcing = Nth<AcDbBlockReference>(database, 0);
    ASSERT_NE(announcing, nullptr);
    // Exactly one attribute: the list of the first reference ends at its SEQEND and does not reach
    // on to SECOND.
    ASSERT_EQ(announcing->attributeIds().size(), 1u);
    AcDbObjectPointer<AcDbAttribute> own(announcing->attributeIds().front(), AcDb::kForRead);
    EXPECT_STREQ(own->tagConst(), L"FIRST");
    const AcDbBlockReference* silent = Nth<AcDbBlockReference>(database, 1);
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->attributeIds().empty());
    // Index 2 shows that FIRST and the SEQEND take no place in model space: the entities there are
    // the two references and the lone attribute.
    const AcDbAttribute* alone = Nth<AcDbAttribute>(database, 2);
    ASSERT_NE(alone, nullptr);
    EXPECT_STREQ(alone->tagConst(), L"SECOND");
    // An attribute on its own belongs to the space it stands in, not to the reference before it.
    EXPECT_EQ(alone->ownerId(), database.modelSpaceId());
}

// Records read or made before a table of their kind (model space, made for an entity ahead of
// the tables; the records of an earlier table of the kind) go into it, with what they hold.
TEST(DxfReading, RecordsAheadOfTheirTableGoIntoIt) {
    AcDbDatabase database(false);
    // The LINE stands in BLOCKS outside any block, so model space has to exist before TABLES is
    // reached. BLOCK_RECORD then comes as two tables, and the second must add to the first rather
    // than replace it.
    const std::string file = Dxf({{0, "SECTION"},
                                  {2, "BLOCKS"},
                                  {0, "LINE"},
                                  {8, "0"},
                                  {10, "0"},
                                  {20, "0"},
                                  {11, "1"},
                                  {21, "1"},
                                  {0, "ENDSEC"},
                                  {0, "SECTION"},
                                  {2, "TABLES"},
                                  {0, "TABLE"},
                                  {2, "BLOCK_RECORD"},
                                  {0, "BLOCK_RECORD"},
                                  {2, "B"},
                                  {0, "ENDTAB"},
                                  {0, "TABLE"},
                                  {2, "BLOCK_RECORD"},
                                  {0, "BLOCK_RECORD"},
                                  {2, "C"},
                                  {0, "ENDTAB"},
                                  {0, "ENDSEC"},
                                  {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    const AcDbLine* line = Nth<AcDbLine>(database, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ownerId(), database.modelSpaceId());
    // Opens the table that the database finally refers to. The records made early have to be
    // listed in it.
    AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForRead);
    ASSERT_EQ(table.openStatus(), Acad::eOk);
    std::vector<std::wstring> names;
    for (const AcDbObjectId& record : table->recordIds()) {
        names.push_back(NameOf(record));
        // Being listed is not enough: a record that still names an earlier table as its owner
        // would pass the search by name below and fail here.
        EXPECT_EQ(record.stub()->object()->ownerId(), database.blockTableId()) << names.back();
    }
    // Looks for the names in any order, and lets the table hold further records.
    for (const wchar_t* name : {ACDB_MODEL_SPACE, L"B", L"C"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(DxfReading, AnEnumeratedGroupOutsideItsValuesIsReadAsItsDefaultAndNotedOnceWithItsLine) {
    // Each value is one step outside its range: 72 runs from 0 to 5, and 73 and 74 from 0 to 3.
    const EnumCase cases[] = {{"TEXT", 72, "6"}, {"TEXT", 73, "-1"}, {"ATTDEF", 74, "4"}};
    for (const EnumCase& c : cases) {
        AcDbDatabase database(false);
        // Three copies with the same fault must give one warning. It names the line of the first
        // copy and counts the other two.
        ASSERT_EQ(platform::db::ReadDxfText(database, TextWithGroup(c, 3)), Acad::eOk)
            << c.kind << " " << c.code << ": " << database.lastFileError();
        ASSERT_EQ(database.readWarnings().size(), 1u) << c.kind << " " << c.code;
        const std::wstring warning = database.readWarnings().front();
        EXPECT_NE(warning.find(L"line 31: group " + std::to_wstring(c.code) + L" holds " +
                               platform::Utf8ToWide(c.value)),
                  std::wstring::npos)
            << warning;
        EXPECT_NE(warning.find(L"(and 2 more times)"), std::wstring::npos) << warning;
        // Looks at the last copy, whose fault has no warning of its own, to see that the default
        // is applied there as well. An ATTDEF passes the cast because its class derives from
        // AcDbText.
        const AcDbText* text = Nth<AcDbText>(database, 2);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->horizontalMode(), AcDb::kTextLeft);
        EXPECT_EQ(text->verticalMode(), AcDb::kTextBase);
    }
}

// A number outside the range has a default to fall back on, but text that cannot be read as an
// integer stops the whole read. The line is again 31, that of the group's code and not of its
// value.
TEST(DxfReading, AnEnumeratedGroupThatIsNoNumberIsAReadErrorNamingItsLine) {
    AcDbDatabase database(false);
    EXPECT_EQ(platform::db::ReadDxfText(database, TextWithGroup({"TEXT", 72, "1e+20"})),
              Acad::eDwgNotRecoverable);
    const std::wstring error = database.lastFileError();
    EXPECT_NE(error.find(L"line 31:"), std::wstring::npos) << error;
    EXPECT_NE(error.find(L"group 72"), std::wstring::npos) << error;
}

TEST(DxfReading, AMultilineTextAttachedToNoCornerHangsFromTheTopLeftAndIsNoted) {
    AcDbDatabase database(false);
    const std::string file = Dxf({{0, "SECTION"},
                                  {2, "ENTITIES"},
                                  {0, "MTEXT"},
                                  {100, "AcDbEntity"},
                                  {8, "0"},
                                  {100, "AcDbMText"},
                                  {10, "0"},
                                  {20, "0"},
                                  {40, "1"},
                                  {71, "12"},
                                  {1, "a"},
                                  {0, "ENDSEC"},
                                  {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    ASSERT_EQ(database.readWarnings().size(), 1u);
    EXPECT_NE(database.readWarnings().front().find(L"line 19: group 71 holds 12"),
              std::wstring::npos)
        << database.readWarnings().front();
    const AcDbMText* text = Nth<AcDbMText>(database, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->attachment(), AcDbMText::kTopLeft);
    // The text comes after the faulty group, so this shows that the rest of the entity is still
    // read.
    EXPECT_STREQ(text->contentsConst(), L"a");
}

// Lines enough that a file is read in several pieces, with pairs cut at every boundary.
std::string ManyLines(size_t count, const char* layer) {
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    // Each entity takes 12 lines after the 4 of the section's start, and its start x is its index
    // plus a half, so one entity can be told from the next. Tests that work out line numbers
    // depend on both counts.
    for (size_t i = 0; i < count; ++i)
        text += "  0\r\nLINE\r\n  8\r\n" + std::string(layer) + "\r\n 10\r\n" + std::to_string(i) +
                ".5\r\n 20\r\n2.0\r\n 11\r\n3.0\r\n 21\r\n4.0\r\n";
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// Counts whatever entities model space holds, of any kind. It gives 0 when the space cannot be
// opened, so callers compare it with a count above zero.
size_t LineCount(AcDbDatabase& database) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    return space.openStatus() == Acad::eOk ? space->entityIds().size() : 0;
}

TEST(DxfReadingFile, ALargeFileIsReadWholeWhateverItsEncoding) {
    // At about 70 bytes an entity in UTF-8, this makes a file of about 2 MB.
    constexpr size_t kLines = 30000;
    const std::string utf8 = ManyLines(kLines, "Сети");
    // Only the layer names change here. The rest is ASCII, which has the same bytes in both
    // encodings.
    const auto cp1251 = platform::EncodeText(platform::Utf8ToWide(utf8), "windows-1251");
    ASSERT_TRUE(cp1251.ok());
    // The header section that names the code page has to come ahead of the converted text, since
    // the reader needs it to decode the first layer name.
    const std::string withCodePage =
        "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1251\r\n"
        "  0\r\nENDSEC\r\n" +
        cp1251.value;
    // The same drawing three ways: UTF-8 without a mark, UTF-8 with a byte order mark, and
    // windows-1251 named by the header.
    const std::string files[] = {utf8, "\xEF\xBB\xBF" + utf8, withCodePage};
    kest::testing::TempFolder folder;
    for (const std::string& bytes : files) {
        kest::testing::WriteBytes(folder / "large.dxf", bytes);
        AcDbDatabase database(false);
        ASSERT_EQ(database.readDwgFile(folder.Wide("large.dxf").c_str()), Acad::eOk)
            << database.lastFileError();
        ASSERT_EQ(LineCount(database), kLines);
        const AcDbLine* last = Nth<AcDbLine>(database, kLines - 1);
        ASSERT_NE(last, nullptr);
        // The last entity has index 29999 and so starts at x = 29999.5. A pair lost or shifted at
        // a boundary earlier in the file would show up here or in the count.
        EXPECT_EQ(last->startPoint(), AcGePoint3d(kLines - 0.5, 2, 0));
        EXPECT_EQ(last->layer(), AcString(L"Сети"));
    }
}

TEST(DxfReadingFile, ALastLineWithoutItsEndIsReadAndAFileCutOffAfterAValueIsRefused) {
    kest::testing::TempFolder folder;
    // One entity makes a tiny file and 20000 a large one, so the end of the file is tested both
    // near its start and far into it.
    for (const size_t lines : {size_t{1}, size_t{20000}}) {
        std::string whole = ManyLines(lines, "0");
        // Drops the section's end and adds a LINE whose layer name is the last text, with no line
        // break after it.
        whole.resize(whole.find("  0\r\nENDSEC"));
        whole += "  0\r\nLINE\r\n  8\r\nСети";
        // The copy has to be taken before the ending is added. The cut file stops right after a
        // complete value, so no pair is damaged and only the ENDSEC is missing.
        const std::string cut = whole;
        whole += "\r\n  0\r\nENDSEC\r\n  0\r\nEOF";
        const std::wstring missing = L"line " + std::to_wstring(4 + 12 * lines + 4) +
                                     L": the ENTITIES section has no ENDSEC";
        kest::testing::WriteBytes(folder / "whole.dxf", whole);
        kest::testing::WriteBytes(folder / "cut.dxf", cut);
        AcDbDatabase database(false);
        ASSERT_EQ(database.readDwgFile(folder.Wide("whole.dxf").c_str()), Acad::eOk)
            << database.lastFileError();
        EXPECT_EQ(LineCount(database), lines + 1);
        // Index `lines` is the added entity, because the others fill 0 to lines - 1.
        const AcDbLine* last = Nth<AcDbLine>(database, lines);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->layer(), AcString(L"Сети"));
        AcDbDatabase fromFile(false);
        EXPECT_EQ(fromFile.readDwgFile(folder.Wide("cut.dxf").c_str()), Acad::eDwgNotRecoverable);
        EXPECT_EQ(fromFile.lastFileError(), missing);
        // The same bytes given as text must fail with the same status and the same message as from
        // a file.
        AcDbDatabase fromText(false);
        EXPECT_EQ(platform::db::ReadDxfText(fromText, cut), Acad::eDwgNotRecoverable);
        EXPECT_EQ(fromText.lastFileError(), missing);
    }
}

TEST(DxfReadingFile, AFaultyPairFarIntoAFileIsAnErrorNamingItsLine) {
    constexpr size_t kLines = 20000;
    std::string good = ManyLines(kLines, "0");
    // Removes the closing pairs so that the tail of each case becomes the last thing in the file,
    // directly after a complete entity.
    good.resize(good.size() - std::string("  0\r\nENDSEC\r\n  0\r\nEOF\r\n").size());
    // Each line entity takes 12 lines after the 4 of the section's start.
    const size_t faultyLine = 4 + 12 * kLines + 1;
    struct Case {
        std::string tail;
        std::wstring error;
    };
    // The three faults are a code that is no number, a code with nothing after it, and a number
    // outside the range of group codes. In each the line named is that of the code, even when it
    // is the value that is missing.
    const Case cases[] = {
        {"not a code\r\nx\r\n", L"line " + std::to_wstring(faultyLine) + L": a group code"},
        {"  0\r\n", L"line " + std::to_wstring(faultyLine) + L": the group has no value"},
        {"99999\r\nx\r\n", L"line " + std::to_wstring(faultyLine) + L": 99999 is no group"},
    };
    kest::testing::TempFolder folder;
    for (const Case& c : cases) {
        kest::testing::WriteBytes(folder / "faulty.dxf", good + c.tail);
        AcDbDatabase database(false);
        EXPECT_EQ(database.readDwgFile(folder.Wide("faulty.dxf").c_str()),
                  Acad::eDwgNotRecoverable);
        // Searches for part of the message, since the cases state only how it begins.
        EXPECT_NE(database.lastFileError().find(c.error), std::wstring::npos)
            << database.lastFileError();
    }
    // A file that cannot be opened has a status of its own, so callers can tell it from one that
    // was opened and found faulty.
    AcDbDatabase database(false);
    EXPECT_EQ(database.readDwgFile(folder.Wide("missing.dxf").c_str()), Acad::eFileNotFound);
    EXPECT_NE(database.lastFileError().find(L"cannot open"), std::wstring::npos);
}

}  // namespace
