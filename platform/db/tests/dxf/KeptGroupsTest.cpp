// Groups of the modelled kinds that the layer does not interpret stay in the subclass they
// stood in, after the group they followed, through a save and through a copy of the entity.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

// One row of the entity table: `read` goes into a hand-made file, and `written` must come back
// twice, from the entity itself and from its clone. `name` ends up in the test's name, so it must
// be unique in the table and hold only letters, digits and underscores.
struct Case {
    const char* name;
    // The text of the entity's group 0, which opens it in the file the test builds.
    const char* kind;
    // The entity's groups after those of every entity, as read and as written back.
    Pairs read;
    // Compared as text, not as numbers, so a real number must be spelled as the writer spells it:
    // a read "1" comes back as "1.0", while whole-number groups such as 90 keep "7".
    Pairs written;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The 90 stands between the major axis (11, 21, 31) and the normal (210, 220, 230), so a writer
// that gathered such groups at the end of the entity would fail here. The extended data from 1001
// on must still come last.
const Pairs kEllipseRead = {{100, "AcDbEllipse"},
                            {10, "1"},
                            {20, "2"},
                            {30, "0"},
                            {11, "4"},
                            {21, "0"},
                            {31, "0"},
                            {90, "7"},
                            {210, "0"},
                            {220, "0"},
                            {230, "1"},
                            {40, "0.5"},
                            {41, "0"},
                            {42, "3"},
                            {1001, "APP"},
                            {1000, "xdata"}};
// The same sixteen groups in the same order as read; only the spelling of the reals changes, "0"
// to "0.0" and "3" to "3.0", while "0.5" already has its decimal point.
const Pairs kEllipseWritten = {{100, "AcDbEllipse"}, {10, "1.0"},  {20, "2.0"},   {30, "0.0"},
                               {11, "4.0"},          {21, "0.0"},  {31, "0.0"},   {90, "7"},
                               {210, "0.0"},         {220, "0.0"}, {230, "1.0"},  {40, "0.5"},
                               {41, "0.0"},          {42, "3.0"},  {1001, "APP"}, {1000, "xdata"}};

// Two things are kept here: a 280 ahead of the block name, and a whole trailing subclass,
// AcDbKestExtra, with its marker and its 90.
const Pairs kDimensionRead = {{100, "AcDbDimension"},
                              {280, "0"},
                              {2, "*D1"},
                              {3, "Standard"},
                              {10, "0"},
                              {20, "5"},
                              {30, "0"},
                              {11, "5"},
                              {21, "5.2"},
                              {31, "0"},
                              {70, "33"},
                              {71, "5"},
                              {74, "1"},
                              {1, "<>"},
                              {100, "AcDbAlignedDimension"},
                              {13, "0"},
                              {23, "0"},
                              {33, "0"},
                              {14, "10"},
                              {24, "0"},
                              {34, "0"},
                              {100, "AcDbKestExtra"},
                              {90, "12"}};
// The writer adds a 50 of "0.0" that was not read. It has to land at the end of
// AcDbAlignedDimension, before the AcDbKestExtra marker; after that marker it would belong to the
// wrong subclass.
const Pairs kDimensionWritten = {{100, "AcDbDimension"},
                                 {280, "0"},
                                 {2, "*D1"},
                                 {3, "Standard"},
                                 {10, "0.0"},
                                 {20, "5.0"},
                                 {30, "0.0"},
                                 {11, "5.0"},
                                 {21, "5.2"},
                                 {31, "0.0"},
                                 {70, "33"},
                                 {71, "5"},
                                 {74, "1"},
                                 {1, "<>"},
                                 {100, "AcDbAlignedDimension"},
                                 {13, "0.0"},
                                 {23, "0.0"},
                                 {33, "0.0"},
                                 {14, "10.0"},
                                 {24, "0.0"},
                                 {34, "0.0"},
                                 {50, "0.0"},
                                 {100, "AcDbKestExtra"},
                                 {90, "12"}};

// The counts agree with the lists that follow: 72 says four knots and there are four 40 groups, 73
// says two control points and there are two 10/20/30 triples, and 74 says no fit points. Four
// knots is also two points plus degree 1 plus 1.
const Pairs kSplineRead = {
    {100, "AcDbSpline"}, {70, "8"}, {71, "1"}, {72, "4"}, {73, "2"},     {74, "0"},  {42, "1e-10"},
    {43, "1e-10"},       {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"},     {10, "0"},  {20, "0"},
    {30, "0"},           {10, "3"}, {20, "4"}, {30, "0"}, {1001, "APP"}, {1071, "5"}};
// A 44 of "1e-10" is added after 42 and 43, though the source has none. The tolerances keep their
// exponent form, while the knots and points gain ".0".
const Pairs kSplineWritten = {
    {100, "AcDbSpline"}, {70, "8"},     {71, "1"},     {72, "4"},   {73, "2"},   {74, "0"},
    {42, "1e-10"},       {43, "1e-10"}, {44, "1e-10"}, {40, "0.0"}, {40, "0.0"}, {40, "1.0"},
    {40, "1.0"},         {10, "0.0"},   {20, "0.0"},   {30, "0.0"}, {10, "3.0"}, {20, "4.0"},
    {30, "0.0"},         {1001, "APP"}, {1071, "5"}};

// Groups out of the format's order cannot be read as loops; they come back as they were.
const Pairs kHatchOutOfOrder = {
    {100, "AcDbHatch"}, {2, "SOLID"}, {10, "0.0"},  {20, "0.0"}, {30, "0.0"},
    {210, "0.0"},       {220, "0.0"}, {230, "1.0"}, {70, "1"},   {71, "0"},
    {91, "1"},          {92, "2"},    {73, "1"},    {72, "0"},   {93, "3"},
    {10, "0.0"},        {20, "0.0"},  {10, "4.0"},  {20, "0.0"}, {10, "4.0"},
    {20, "4.0"},        {97, "0"},    {75, "0"},    {76, "1"},   {98, "0"}};

// Each of the two subclasses has a group of its own to keep: 90 between the centre and the radius
// of AcDbCircle, 91 after the angles of AcDbArc. The 39 stands ahead of the centre and must stay
// there as well.
const Pairs kArcRead = {{100, "AcDbCircle"}, {39, "0.5"}, {10, "1"},  {20, "2"},  {30, "0"},
                        {90, "3"},           {40, "2"},   {210, "0"}, {220, "0"}, {230, "1"},
                        {100, "AcDbArc"},    {50, "10"},  {51, "20"}, {91, "4"}};
// If the 90 and the 91 were kept in one list for the entity, without the subclass, both would end
// up in one place and this order would not come out.
const Pairs kArcWritten = {{100, "AcDbCircle"}, {39, "0.5"},  {10, "1.0"},      {20, "2.0"},
                           {30, "0.0"},         {90, "3"},    {40, "2.0"},      {210, "0.0"},
                           {220, "0.0"},        {230, "1.0"}, {100, "AcDbArc"}, {50, "10.0"},
                           {51, "20.0"},        {91, "4"}};

// The 92 belongs to the polyline as a whole, since it precedes the first 10. Each 91 follows the
// 20 of its own vertex, so 7 must stay with the first vertex and 8 with the second, there ahead of
// the bulge in 42.
const Pairs kPolylineRead = {{100, "AcDbPolyline"},
                             {90, "2"},
                             {70, "1"},
                             {43, "0.5"},
                             {92, "5"},
                             {10, "0"},
                             {20, "0"},
                             {91, "7"},
                             {10, "1"},
                             {20, "1"},
                             {91, "8"},
                             {42, "0.5"}};
// Only the vertex coordinates change their spelling. The 91 of the second vertex still precedes
// its 42, so the place within a vertex is kept too, not just the vertex.
const Pairs kPolylineWritten = {
    {100, "AcDbPolyline"}, {90, "2"}, {70, "1"},   {43, "0.5"}, {92, "5"}, {10, "0.0"},
    {20, "0.0"},           {91, "7"}, {10, "1.0"}, {20, "1.0"}, {91, "8"}, {42, "0.5"}};

// The marker AcDbText occurs twice in this kind, so the subclass name alone cannot tell where a
// group stood: 92 belongs to the first part and 93 to the second, ahead of 73.
const Pairs kTextRead = {{100, "AcDbText"}, {10, "1"}, {20, "2"},         {30, "0"}, {40, "2.5"},
                         {1, "Ду"},         {92, "9"}, {7, "Standard"},   {72, "1"}, {11, "3"},
                         {21, "2"},         {31, "0"}, {100, "AcDbText"}, {93, "4"}, {73, "2"}};
// The height "2.5" and the Cyrillic string come back unchanged. The 93 directly after the second
// marker shows that the two parts of the same name were not merged.
const Pairs kTextWritten = {{100, "AcDbText"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"},
                            {40, "2.5"},       {1, "Ду"},   {92, "9"},   {7, "Standard"},
                            {72, "1"},         {11, "3.0"}, {21, "2.0"}, {31, "0.0"},
                            {100, "AcDbText"}, {93, "4"},   {73, "2"}};

// The hatch row passes one list as both sides, which works because its reals are already spelled
// as the writer spells them. The other rows need a separate written list for that spelling or for
// groups the writer adds.
const Case kCases[] = {
    {"TextGroupsOfNoFieldInBothSubclasses", "TEXT", kTextRead, kTextWritten},
    {"PolylineVertexIdentifiersAndGroupOfNoField", "LWPOLYLINE", kPolylineRead, kPolylineWritten},
    {"ArcGroupsOfNoFieldInBothSubclasses", "ARC", kArcRead, kArcWritten},
    {"HatchOutOfOrder", "HATCH", kHatchOutOfOrder, kHatchOutOfOrder},
    {"EllipseGroupOfNoField", "ELLIPSE", kEllipseRead, kEllipseWritten},
    {"DimensionGroupsAndSubclassOfNoField", "DIMENSION", kDimensionRead, kDimensionWritten},
    {"SplineListsAndCounts", "SPLINE", kSplineRead, kSplineWritten},
};

// Turns pairs into the text form of DXF, with the code on one line and the value on the next; {0,
// "SECTION"} gives "0", a line break, "SECTION" and a line break.
std::string Text(const Pairs& pairs) {
    std::string text;
    // An empty value still takes a line of its own, as for {4, ""} in the text style case.
    // Dropping it would shift each later code into the place of a value.
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// The groups of each entity of model space after those of every entity.
std::vector<Pairs> SavedEntities(AcDbDatabase& database, const dbtest::TempFolder& folder) {
    // The name is fixed, so a folder holds the result of the latest save only.
    const auto file = folder / "saved.dxf";
    // A fatal ASSERT can only be used in a function returning void, so the helpers that return a
    // value use EXPECT and carry on after a failure.
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error));
    std::vector<Pairs> entities;
    // Becomes true at the section's name and stays so; the loop leaves at that section's end, so
    // groups of other sections are not collected.
    bool inEntities = false;
    // False from an entity's group 0 until its first marker other than AcDbEntity. The handle,
    // layer and other common groups are skipped in that stretch, which is what lets a clone with
    // another handle be compared with the same list.
    bool own = false;
    for (const platform::db::DxfPair& pair : pairs) {
        // The name pair itself passes through the rest of the loop without effect, because no
        // entity has been opened yet and `own` is still false.
        if (pair.code == 2 && pair.text == "ENTITIES") inEntities = true;
        if (!inEntities) continue;
        if (pair.code == 0) {
            // The first ENDSEC after the name closes ENTITIES, so it must be tested before a group
            // 0 is taken for a new entity.
            if (pair.text == "ENDSEC") break;
            // The list is opened at once, so an entity without a subclass of its own still counts
            // in the result's size, with an empty list.
            entities.emplace_back();
            own = false;
            continue;
        }
        // Every entity's own subclass starts after AcDbEntity's.
        if (pair.code == 100 && pair.text != "AcDbEntity") own = true;
        // `own` is set just above, in the same pass, so the marker is itself the first pair
        // collected; the expected lists therefore start with a 100.
        if (own && !entities.empty()) entities.back().emplace_back(pair.code, pair.text);
    }
    // The entities come in file order, which the test relies on to tell the original from the
    // copy.
    return entities;
}

class KeptGroups : public ::testing::TestWithParam<Case> {};

// Reads a file of one entity, clones that entity into the same model space, saves once and
// compares both results with the same list. One save thus covers the way through the reader and
// writer and the way through clone().
TEST_P(KeptGroups, StayInTheirSubclassThroughASaveAndACopy) {
    const Case& c = GetParam();
    AcDbDatabase database(false);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    // The APPID table registers APP because the ellipse and the spline carry extended data under
    // that name. The entity's common groups end with the layer, so the case's own groups, starting
    // at their subclass marker, can follow directly.
    const std::string file = Text({{0, "SECTION"},
                                   {2, "TABLES"},
                                   {0, "TABLE"},
                                   {2, "APPID"},
                                   {0, "APPID"},
                                   {2, "APP"},
                                   {70, "0"},
                                   {0, "ENDTAB"},
                                   {0, "ENDSEC"},
                                   {0, "SECTION"},
                                   {2, "ENTITIES"},
                                   {0, c.kind},
                                   {5, "2A"},
                                   {100, "AcDbEntity"},
                                   {8, "0"}}) +
                             Text(c.read) + Text({{0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    {
        // The smart pointers close the block record and the entity when this block ends, so
        // neither is still open when the database is saved below. The record is opened for write
        // because the copy is appended to it.
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        // One entity in must give one object: an unknown group or subclass must neither make the
        // reader drop the entity nor split it. The check also guards the index 0 below.
        ASSERT_EQ(space->entityIds().size(), 1u);
        AcDbObjectPointer<AcDbEntity> entity(space->entityIds()[0], AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        // clone() returns the general base type, hence the cast. The clone belongs to no database
        // until it is appended, so what it keeps must have been copied from the entity and not
        // looked up through the drawing.
        auto* copy = AcDbEntity::cast(entity->clone());
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(space->appendAcDbEntity(copy), Acad::eOk);
        // After a successful append the database owns the copy, which is still open; it is closed
        // here and not deleted.
        copy->close();
    }
    dbtest::TempFolder folder;
    const std::vector<Pairs> saved = SavedEntities(database, folder);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Fatal, because the two lines below index the list. The original comes first and the appended
    // copy second.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], c.written);
    EXPECT_EQ(saved[1], c.written);
}

// The groups of the named record of the kind in the saved file, from its name on.
Pairs SavedRecord(AcDbDatabase& database, const dbtest::TempFolder& folder, const char* kind,
                  const char* name) {
    // Takes the whole saved file apart again, since the record may stand in any of its tables.
    const auto file = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error));
    Pairs record;
    // Set by the kind alone at a group 0 and withdrawn once the record turns out to have another
    // name.
    bool inRecord = false;
    for (const platform::db::DxfPair& pair : pairs) {
        if (pair.code == 0) {
            // An empty `record` means that the name has not been met yet, so the search goes on;
            // once it holds something, the next group 0 is the end of the record.
            if (inRecord && !record.empty()) break;
            // A table's header opens with TABLE, not with the kind, so the 2 that names the table
            // is not mistaken for a record's name.
            inRecord = pair.text == kind;
            continue;
        }
        // This applies to each 2 in the record, not just the first, so the lists of the cases hold
        // a single 2.
        if (inRecord && pair.code == 2 && pair.text != name) inRecord = false;
        // Collecting starts at the name, which leaves out the handle, the owner and the subclass
        // markers before it. From then on each group is taken, whatever its code.
        if (inRecord && (pair.code == 2 || !record.empty()))
            record.emplace_back(pair.code, pair.text);
    }
    return record;
}

// One row of the symbol table cases. The groups go in after the markers and are looked for again
// from the record's name on, so both lists start with the 2.
struct RecordCase {
    const char* name;
    const char* kind;
    // Written after the AcDbSymbolTableRecord marker in the source file; the comparison does not
    // look at it.
    const char* subclass;
    // The name to look for in the saved file, equal to the value of the 2 in `read`. It is needed
    // because a saved table may hold other records of the same kind.
    const char* record;
    // The record's groups after its subclass marker, as read and as written back; none
    // written where they come back as read.
    Pairs read;
    // Left empty for a record that comes back unchanged; the test then compares with `read`.
    Pairs written;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// A line type with two dashes and, after them, groups it does not know: written back as read.
const Pairs kLinetypeGroups = {{2, "ПУНКТИР"}, {70, "0"},   {3, "__ __"}, {72, "65"},
                               {73, "2"},      {40, "1.5"}, {49, "1.0"},  {74, "0"},
                               {49, "-0.5"},   {74, "0"},   {91, "17"},   {94, "3"}};

// Groups it does not know amid those it knows, one between the dashes: each comes back where
// it stood.
const Pairs kLinetypeGroupsAmid = {
    {2, "ПУНКТИР"}, {70, "0"}, {3, "__ __"}, {91, "17"},   {72, "65"},   {73, "2"}, {40, "1.5"},
    {49, "1.0"},    {74, "0"}, {92, "5"},    {1, "между"}, {49, "-0.5"}, {74, "0"}, {94, "3"}};

// The reals are given as the writer spells them, so one list can serve as both input and
// expectation. Only the block record needs a second one, because the save adds a 340 of "0"
// directly after its name while the kept 91 and 1 stay at the end.
const RecordCase kRecordCases[] = {
    {"LineTypeWithDashes", "LTYPE", "AcDbLinetypeTableRecord", "ПУНКТИР", kLinetypeGroups, {}},
    {"LineTypeWithGroupsAmidItsOwn",
     "LTYPE",
     "AcDbLinetypeTableRecord",
     "ПУНКТИР",
     kLinetypeGroupsAmid,
     {}},
    {"LayerWithAGroupAmidItsOwn",
     "LAYER",
     "AcDbLayerTableRecord",
     "Сети",
     {{2, "Сети"}, {70, "0"}, {91, "17"}, {62, "3"}, {6, "Continuous"}, {370, "-3"}},
     {}},
    // Bits of 70 that the kind gives no meaning are kept with the record.
    {"ApplicationWithFlagsOfItsOwn",
     "APPID",
     "AcDbRegAppTableRecord",
     "KEST",
     {{2, "KEST"}, {70, "1"}, {91, "17"}},
     {}},
    // A second 70 is no flags group; it stays where it stood.
    {"TextStyleWithASecondSeventy",
     "STYLE",
     "AcDbTextStyleTableRecord",
     "Узкий",
     {{2, "Узкий"},
      {70, "4"},
      {40, "0.0"},
      {41, "0.8"},
      {70, "9"},
      {50, "0.0"},
      {71, "0"},
      {42, "2.5"},
      {3, "txt"},
      {4, ""}},
     {}},
    {"BlockRecord",
     "BLOCK_RECORD",
     "AcDbBlockTableRecord",
     "Колодец",
     {{2, "Колодец"}, {70, "4"}, {280, "1"}, {281, "0"}, {91, "17"}, {1, "kept"}},
     {{2, "Колодец"}, {340, "0"}, {70, "4"}, {280, "1"}, {281, "0"}, {91, "17"}, {1, "kept"}}},
};

class KeptRecordGroups : public ::testing::TestWithParam<RecordCase> {};

// Reads a file holding one table with one record, saves it and compares that record from its name
// on. The comparison covers order as well as content, so a kept group that moved past a known
// neighbour fails.
TEST_P(KeptRecordGroups, ComeBackWhereTheyStood) {
    const RecordCase& c = GetParam();
    AcDbDatabase database(false);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    // The kind appears twice with different meanings: under 2 it names the table, under 0 it opens
    // the record.
    const std::string file = Text({{0, "SECTION"},
                                   {2, "TABLES"},
                                   {0, "TABLE"},
                                   {2, c.kind},
                                   {0, c.kind},
                                   {5, "14"},
                                   {100, "AcDbSymbolTableRecord"},
                                   {100, c.subclass}}) +
                             Text(c.read) + Text({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    dbtest::TempFolder folder;
    const Pairs saved = SavedRecord(database, folder, c.kind, c.record);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // For LineTypeWithDashes `written` is empty, so the seventeen and the three of its unknown
    // groups are expected just as read; for BlockRecord the longer list with the 340 is used.
    EXPECT_EQ(saved, c.written.empty() ? c.read : c.written);
}

// The prefix Modelled is used for two fixtures without a clash, since the fixture's name is also
// part of the full test name.
INSTANTIATE_TEST_SUITE_P(Modelled, KeptRecordGroups, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Modelled, KeptGroups, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The groups a kind of another program keeps, as the database holds them.
Pairs KeptForeignGroups(const AcDbDatabase& database) {
    // Looks at the entity in the open database and not at a saved file, so a difference found here
    // arose in reading.
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    EXPECT_EQ(space->entityIds().size(), 1u);
    // EXPECT does not stop the function, so the empty list must be left here before index 0 is
    // used. The empty result also fails the caller's comparison, as no source has empty groups.
    if (space->entityIds().empty()) return {};
    // Opening it under this type is a check in itself: an entity read as some other class would
    // not open, and the status below would say so.
    AcDbObjectPointer<platform::db::ForeignEntity> entity(space->entityIds()[0], AcDb::kForRead);
    EXPECT_EQ(entity.openStatus(), Acad::eOk);
    // The pointer may only be followed when the open succeeded.
    if (entity.openStatus() != Acad::eOk) return {};
    Pairs kept;
    for (const platform::db::DxfPair& pair : entity->groups().pairs)
        kept.emplace_back(pair.code, pair.text);
    return kept;
}

// One starting file for an entity of a kind the layer has no class for.
struct ForeignSource {
    const char* name;
    // What stands before the ENTITIES section, and the entity's groups after its layer.
    Pairs before;
    // Both the input and the expectation of each cycle, so nothing may be respelled, added or
    // dropped, not even a subclass marker.
    Pairs groups;
};

void PrintTo(const ForeignSource& c, std::ostream* out) { *out << c.name; }

// The 13 and 14 stand without the 23 and 24 that would make them points. For a kind that is not
// interpreted they are just pairs, and must not be completed or joined.
const Pairs kOwnGroups = {{70, "1"}, {13, "0.0"}, {14, "5.0"}};

// The rows differ in whether a version is declared and whether the entity has a marker. In the
// second, a version whose entities normally carry markers meets an entity with none, and the
// groups must still come back without one.
const ForeignSource kForeignSources[] = {
    {"NoHeader", {}, kOwnGroups},
    {"R2000HeaderWithoutSubclasses",
     {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"}},
     kOwnGroups},
    {"R2018HeaderWithItsSubclass",
     {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1032"}, {0, "ENDSEC"}},
     {{100, "AcDbOtherKind"}, {70, "1"}, {13, "0.0"}, {14, "5.0"}}},
};

class KeptForeignEntity : public ::testing::TestWithParam<ForeignSource> {};

// Repeats reading and saving on its own output, because some changes only show on a later pass: a
// marker or group added by the first save would be read as one of the entity's own groups in the
// second cycle.
TEST_P(KeptForeignEntity, KeepsItsGroupsThroughEveryOpenAndSave) {
    const ForeignSource& c = GetParam();
    dbtest::TempFolder folder;
    // The entity has only a layer before its own groups, no handle and no AcDbEntity marker, so
    // the first cycle reads a sparser form than the later ones may.
    std::string text = Text(c.before) +
                       Text({{0, "SECTION"}, {2, "ENTITIES"}, {0, "OTHERKIND"}, {8, "0"}}) +
                       Text(c.groups) + Text({{0, "ENDSEC"}, {0, "EOF"}});
    // The first cycle reads the hand-made text, the second and third read what the layer saved.
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A new database for each cycle, so that the text is all that passes from one to the next.
        AcDbDatabase database(false);
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        ASSERT_EQ(platform::db::ReadDxfText(database, text), Acad::eOk) << database.lastFileError();
        // The cycle is reported counting from 1: a failure at "read 1" points to the reader alone,
        // one first seen at "read 2" to the save before it.
        EXPECT_EQ(KeptForeignGroups(database), c.groups) << "read " << cycle + 1;
        const auto saved = folder / "saved.dxf";
        ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        // Replaces the input, so the next cycle starts from this save.
        text = kest::testing::ReadBytes(saved);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, KeptForeignEntity, ::testing::ValuesIn(kForeignSources),
                         [](const auto& info) { return std::string(info.param.name); });

// The groups of the saved object of the handle after its subclass marker.
Pairs SavedObject(const platform::db::DxfPairs& pairs, const char* handle, const char* subclass) {
    Pairs groups;
    // True from the handle in group 5 until the object ends, so the handle must precede the
    // subclass marker.
    bool mine = false;
    bool own = false;
    for (const platform::db::DxfPair& pair : pairs) {
        if (pair.code == 0) {
            // Handles are unique in a drawing, so the search can end with the object that had this
            // one.
            if (mine) break;
            continue;
        }
        if (pair.code == 5) mine = pair.text == handle;
        // Tested before `own` is updated, so the marker itself is left out: for dictionary D the
        // result begins with its 280, not with the 100.
        if (mine && own) groups.emplace_back(pair.code, pair.text);
        // Stays true once set; a later marker in the same object would be collected as an ordinary
        // group.
        own = own || (mine && pair.code == 100 && pair.text == subclass);
    }
    return groups;
}

// A file of the objects, under the key in the root dictionary "C" as the dictionary "D".
std::string InObjects(const char* key, const Pairs& objects) {
    // The root has the owner "0" and one entry, which points to D through 350. The objects passed
    // in must therefore include one of handle D, and that one names C as its owner.
    return Text({{0, "SECTION"},
                 {2, "OBJECTS"},
                 {0, "DICTIONARY"},
                 {5, "C"},
                 {330, "0"},
                 {100, "AcDbDictionary"},
                 {281, "1"},
                 {3, key},
                 {350, "D"}}) +
           Text(objects) + Text({{0, "ENDSEC"}, {0, "EOF"}});
}

// The pairs of the file as saved after reading it.
platform::db::DxfPairs SavedAfterReading(const std::string& file) {
    // The database lives only inside this call, so what the tests see is what reached the saved
    // file.
    AcDbDatabase database(false);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    platform::db::DxfPairs pairs;
    EXPECT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    dbtest::TempFolder folder;
    const auto saved = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    // Cleared while the local database still exists, so the host is not left pointing to a
    // destroyed one.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(saved), pairs, error));
    return pairs;
}

TEST(KeptObjectGroups, DictionariesAndGroupsKeepTheGroupsTheyDoNotKnowWhereTheyStood) {
    // D holds a 92 between its flags and its first entry, and the group E a 91 after its last
    // known group. E is reached only through D's entry, so that entry must survive for E to be
    // found.
    const std::string file = InObjects("ACAD_GROUP", {{0, "DICTIONARY"},
                                                      {5, "D"},
                                                      {330, "C"},
                                                      {100, "AcDbDictionary"},
                                                      {281, "1"},
                                                      {92, "5"},
                                                      {3, "ТРУБЫ"},
                                                      {350, "E"},
                                                      {0, "GROUP"},
                                                      {5, "E"},
                                                      {330, "D"},
                                                      {100, "AcDbGroup"},
                                                      {300, "трубы"},
                                                      {70, "0"},
                                                      {71, "1"},
                                                      {91, "3"}});
    const platform::db::DxfPairs pairs = SavedAfterReading(file);
    // The 280 of "0" is not in the source; the save adds it ahead of 281. The 92 still stands
    // before the entry, and the entry still names E, since handles are kept.
    EXPECT_EQ(SavedObject(pairs, "D", "AcDbDictionary"),
              (Pairs{{280, "0"}, {281, "1"}, {92, "5"}, {3, "ТРУБЫ"}, {350, "E"}}));
    EXPECT_EQ(SavedObject(pairs, "E", "AcDbGroup"),
              (Pairs{{300, "трубы"}, {70, "0"}, {71, "1"}, {91, "3"}}));
}

// A dictionary that owns its objects hard names them in 360; its entries keep their order, a
// key without its object is not written, and a group of no field stays between the entries.
TEST(KeptObjectGroups, HardOwningDictionariesKeepTheirEntriesInOrderUnder360) {
    // The entries are in neither key nor handle order: "Б" comes before "А" and F before E, while
    // the objects themselves follow as E, then F. Sorting by any of these would change the result.
    const std::string file = InObjects("ЗАПИСИ", {{0, "DICTIONARY"}, {5, "D"},
                                                  {330, "C"},        {100, "AcDbDictionary"},
                                                  {280, "1"},        {281, "2"},
                                                  {3, "Б"},          {360, "F"},
                                                  {93, "7"},         {3, "пусто"},
                                                  {3, "А"},          {360, "E"},
                                                  {0, "XRECORD"},    {5, "E"},
                                                  {330, "D"},        {100, "AcDbXrecord"},
                                                  {280, "1"},        {1, "первая"},
                                                  {0, "XRECORD"},    {5, "F"},
                                                  {330, "D"},        {100, "AcDbXrecord"},
                                                  {280, "1"},        {1, "вторая"}});
    const platform::db::DxfPairs pairs = SavedAfterReading(file);
    // Only the 3 of "пусто", which has no 360 after it, is gone. The 93 stays after the entry it
    // followed, although the key next to it was dropped.
    EXPECT_EQ(
        SavedObject(pairs, "D", "AcDbDictionary"),
        (Pairs{{280, "1"}, {281, "2"}, {3, "Б"}, {360, "F"}, {93, "7"}, {3, "А"}, {360, "E"}}));
}

// Plot settings of margins, scales and a plot style of their own, and a group of no field.
const Pairs kPlotSettingsGroups = {
    {1, "Лист"},    {2, "plotter.pc3"}, {4, "ISO_A1"},         {6, "Схема"},  {40, "7.5"},
    {41, "5.0"},    {42, "10.0"},       {43, "12.0"},          {44, "841.0"}, {45, "594.0"},
    {46, "3.0"},    {47, "4.0"},        {48, "1.0"},           {49, "2.0"},   {140, "300.0"},
    {141, "200.0"}, {142, "1.0"},       {143, "50.0"},         {70, "688"},   {72, "1"},
    {73, "1"},      {74, "5"},          {7, "monochrome.ctb"}, {75, "16"},    {76, "0"},
    {77, "2"},      {78, "150"},        {147, "2.5"},          {148, "6.0"},  {149, "8.0"},
    {91, "17"}};

// Compares the whole subclass, so it covers the values the layer understands as well as the 91 at
// the end. The list serves as input and expectation, hence its reals are spelled as the writer
// spells them.
TEST(KeptObjectGroups, PlotSettingsWriteWhatTheFileSaidAndKeepTheGroupsTheyDoNotKnow) {
    Pairs objects = {{0, "DICTIONARY"},
                     {5, "D"},
                     {330, "C"},
                     {100, "AcDbDictionary"},
                     {281, "1"},
                     {3, "Лист"},
                     {350, "E"},
                     {0, "PLOTSETTINGS"},
                     {5, "E"},
                     {330, "D"},
                     {100, "AcDbPlotSettings"}};
    // The object list ends with the AcDbPlotSettings marker, so the groups added here fall into
    // that subclass.
    objects.insert(objects.end(), kPlotSettingsGroups.begin(), kPlotSettingsGroups.end());
    const std::string file = InObjects("ACAD_PLOTSETTINGS", objects);
    const platform::db::DxfPairs pairs = SavedAfterReading(file);
    EXPECT_EQ(SavedObject(pairs, "E", "AcDbPlotSettings"), kPlotSettingsGroups);
}

// Where the named object of the kind starts.
platform::db::DxfPairs::iterator ObjectNamed(platform::db::DxfPairs& pairs, const char* kind,
                                             int nameCode, const char* name) {
    // The end stands for "not inside an object of this kind".
    auto start = pairs.end();
    for (auto at = pairs.begin(); at != pairs.end(); ++at) {
        // Each group 0 starts afresh, so a name found in one object is never credited to an
        // earlier one.
        if (at->code == 0) start = at->text == kind ? at : pairs.end();
        // Returns the object's group 0, not the pair with the name, because the helpers below walk
        // the object from its start.
        if (start != pairs.end() && at->code == nameCode && at->text == name) return start;
    }
    return pairs.end();
}

// The first pair of the code in the object that starts at `start`, or the end.
platform::db::DxfPairs::iterator FindInObject(platform::db::DxfPairs& pairs,
                                              platform::db::DxfPairs::iterator start, int code,
                                              const char* text) {
    // Starts one past the object's own group 0; starting on it would end the loop at once. The
    // next group 0 bounds the search to this object.
    for (auto at = start + 1; at != pairs.end() && at->code != 0; ++at)
        if (at->code == code && at->text == text) return at;
    return pairs.end();
}

// A group of no field, put in the named object: after the marker of its subclass, or after
// the name in a version without markers.
struct UnknownGroup {
    // One row of the unknown groups; the same row says where to insert the pair before reading and
    // where to look for it after saving.
    const char* kind;
    int nameCode;
    const char* name;
    const char* subclass;
    // The rows use different pairs, so a group found after the save can only be the one put in for
    // that row.
    platform::db::DxfPair pair;
    // False for BLOCK_RECORD and LAYOUT, which an R12 file does not have.
    bool inR12;
};

// LAYOUT appears twice, once for each of its two subclasses, so a group that slipped from
// AcDbPlotSettings into AcDbLayout is noticed.
const UnknownGroup kUnknownGroups[] = {
    {"LAYER", 2, "0", "AcDbLayerTableRecord", {91, "17"}, true},
    {"LTYPE", 2, "DASHED", "AcDbLinetypeTableRecord", {91, "18"}, true},
    {"STYLE", 2, "Standard", "AcDbTextStyleTableRecord", {91, "19"}, true},
    {"DIMSTYLE", 2, "Standard", "AcDbDimStyleTableRecord", {91, "20"}, true},
    {"APPID", 2, "ACAD", "AcDbRegAppTableRecord", {91, "21"}, true},
    {"BLOCK_RECORD", 2, "*Model_Space", "AcDbBlockTableRecord", {91, "22"}, false},
    {"LAYOUT", 1, "Layout1", "AcDbPlotSettings", {91, "23"}, false},
    {"LAYOUT", 1, "Layout1", "AcDbLayout", {94, "3"}, false},
};

// Where the group goes in the object that starts at `start`; the end when it has no place.
platform::db::DxfPairs::iterator PlaceOf(platform::db::DxfPairs& pairs,
                                         platform::db::DxfPairs::iterator start,
                                         const UnknownGroup& unknown, bool flat) {
    // R12 has no subclass markers, so there the name is the only fixed point inside the record.
    const auto at = flat ? FindInObject(pairs, start, unknown.nameCode, unknown.name)
                         : FindInObject(pairs, start, 100, unknown.subclass);
    // insert() puts a pair before the given position, so one past the found pair places it
    // directly behind. The end is passed on as it is, since stepping past it is not allowed.
    return at == pairs.end() ? at : at + 1;
}

// The groups of the object that starts at `start`: its subclass's, or all in a version
// without markers.
Pairs GroupsOf(platform::db::DxfPairs& pairs, platform::db::DxfPairs::iterator start,
               const UnknownGroup& unknown, bool flat) {
    Pairs groups;
    // Without markers the whole object counts from the start; otherwise nothing does until the
    // right marker comes.
    bool own = flat;
    for (auto at = start + 1; at != pairs.end() && at->code != 0; ++at) {
        // Each marker switches collecting on or off, so for AcDbPlotSettings it stops at the
        // AcDbLayout marker of the same object. Markers are not collected themselves.
        if (at->code == 100 && !flat)
            own = at->text == unknown.subclass;
        else if (own)
            groups.emplace_back(at->code, at->text);
    }
    return groups;
}

class KeptUnknownGroups : public ::testing::TestWithParam<const char*> {};

// Puts one unknown group into each listed object of a drawing made by a script, then reads, saves
// and looks for each group in the object and subclass it was put in.
TEST_P(KeptUnknownGroups, StayInTheRecordOrSubclassTheyStoodInThroughASave) {
    const bool flat = std::string(GetParam()) == "R12";
    dbtest::TempFolder folder;
    const auto source = folder / "source.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("make_drawing.py", {GetParam(), source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    platform::db::DxfPairs pairs;
    std::wstring error;
    ASSERT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(source), pairs, error));
    for (const UnknownGroup& unknown : kUnknownGroups) {
        if (flat && !unknown.inR12) continue;
        // Searched anew for each row, because the insertion at the end of the previous round may
        // have invalidated earlier iterators.
        const auto start = ObjectNamed(pairs, unknown.kind, unknown.nameCode, unknown.name);
        ASSERT_NE(start, pairs.end()) << unknown.kind << " " << unknown.name;
        const auto place = PlaceOf(pairs, start, unknown, flat);
        ASSERT_NE(place, pairs.end()) << unknown.subclass;
        pairs.insert(place, unknown.pair);
    }
    AcDbDatabase database(false);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    // The pairs are turned back into text, so the changed drawing goes through the same reading as
    // a file would.
    ASSERT_EQ(platform::db::ReadDxfText(database, platform::db::WriteDxfPairs(pairs)), Acad::eOk)
        << database.lastFileError();
    const auto saved = folder / "saved.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(saved), pairs, error));
    for (const UnknownGroup& unknown : kUnknownGroups) {
        if (flat && !unknown.inR12) continue;
        const auto start = ObjectNamed(pairs, unknown.kind, unknown.nameCode, unknown.name);
        ASSERT_NE(start, pairs.end()) << unknown.kind << " " << unknown.name;
        const Pairs groups = GroupsOf(pairs, start, unknown, flat);
        // Asks only that the group is among those of its record or subclass; its exact place is
        // left to the tests above, which compare whole lists.
        EXPECT_NE(std::ranges::find(
                      groups, std::pair<int, std::string>(unknown.pair.code, unknown.pair.text)),
                  groups.end())
            << unknown.kind << " " << unknown.subclass;
    }
}

// The value serves both as the script's version argument and as the test's name, so it must be a
// valid test name too.
INSTANTIATE_TEST_SUITE_P(EzdxfWritten, KeptUnknownGroups,
                         ::testing::Values("R12", "R2000", "R2004", "R2007", "R2010", "R2013",
                                           "R2018"),
                         [](const auto& version) { return std::string(version.param); });

}  // namespace
