// Drawings whose groups stand out of their usual order are saved as the saved file is saved
// again: each group the reader keeps goes back to where a second read finds it in the same
// place, so the first save already is what every later one writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/HandSeed.h"
#include "platform/testing/FileBytes.h"

namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

struct Case {
    const char* name;
    // The section the object stands in, and its pairs.
    const char* section;
    Pairs object;
    // Pairs the saved file holds one after another.
    Pairs saved;
    // The drawing's version, when the file names one.
    const char* version = nullptr;
    // What reading the file tells the user, when it tells something.
    const wchar_t* told = nullptr;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The objects under the key in the root dictionary "C", which names the first of them "D".
Pairs UnderRoot(const char* key, const Pairs& objects) {
    Pairs pairs = {{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"},
                   {281, "1"},        {3, key}, {350, "D"}};
    pairs.insert(pairs.end(), objects.begin(), objects.end());
    return pairs;
}

// An entity of model space with handle A, of one subclass that holds `groups`.
Pairs Entity(const char* type, const char* subclass, const Pairs& groups) {
    Pairs pairs = {{0, type}, {5, "A"}, {100, "AcDbEntity"}, {8, "0"}, {100, subclass}};
    pairs.insert(pairs.end(), groups.begin(), groups.end());
    return pairs;
}

// A line of model space (handle A) from the origin to (1, 1), and the groups after it.
Pairs UnitLineWith(const Pairs& after) {
    Pairs pairs = Entity("LINE", "AcDbLine",
                         {{10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}});
    pairs.insert(pairs.end(), after.begin(), after.end());
    return pairs;
}

// A 2D polyline of model space (handle A) with one vertex (B), whose groups after its handle
// are `vertex`, and its sequence's end (C).
Pairs PolylineOfOneVertex(const Pairs& vertex) {
    Pairs pairs = Entity("POLYLINE", "AcDb2dPolyline", {{66, "1"}, {70, "0"}});
    pairs.insert(pairs.end(), {{0, "VERTEX"}, {5, "B"}});
    pairs.insert(pairs.end(), vertex.begin(), vertex.end());
    pairs.insert(pairs.end(), {{0, "SEQEND"}, {5, "C"}});
    return pairs;
}

// The block frame `name` holding a line, as the oldest versions write it.
Pairs FramedLine(const char* name) {
    return {{0, "BLOCK"}, {8, "0"},    {2, name}, {70, "0"},     {10, "0"}, {20, "0"},
            {30, "0"},    {0, "LINE"}, {8, "0"},  {10, "0"},     {20, "0"}, {30, "0"},
            {11, "1"},    {21, "1"},   {31, "0"}, {0, "ENDBLK"}, {8, "0"}};
}

// The table `name` of handle 5 holding `records` as they stand.
Pairs TableOf(const char* name, const Pairs& records) {
    Pairs pairs = {{0, "TABLE"}, {2, name}, {5, "5"}, {100, "AcDbSymbolTable"}, {70, "1"}};
    pairs.insert(pairs.end(), records.begin(), records.end());
    pairs.push_back({0, "ENDTAB"});
    return pairs;
}

// The table `name` (handle `table`) with one record under `record`, whose groups after its
// first marker are `groups`.
Pairs OneRecordTable(const char* name, const char* table, const char* record, const Pairs& groups) {
    Pairs pairs = {
        {0, "TABLE"}, {2, name},   {5, table},   {100, "AcDbSymbolTable"},      {70, "1"},
        {0, name},    {5, record}, {330, table}, {100, "AcDbSymbolTableRecord"}};
    pairs.insert(pairs.end(), groups.begin(), groups.end());
    pairs.push_back({0, "ENDTAB"});
    return pairs;
}

// The viewport table with its active record, which holds `groups` after its name and flags.
Pairs ActiveViewport(const Pairs& groups) {
    Pairs record = {{100, "AcDbViewportTableRecord"}, {2, "*Active"}, {70, "0"}};
    record.insert(record.end(), groups.begin(), groups.end());
    return OneRecordTable("VPORT", "8", "23", record);
}

// The block record table with the record 1F, whose groups after its first marker are `groups`.
Pairs BlockRecordTable(const Pairs& groups) {
    return OneRecordTable("BLOCK_RECORD", "9", "1F", groups);
}

// The empty block B1 of record 1F, framed in the blocks section, then the entities section
// holding `entities`.
Pairs BlockThenEntities(const Pairs& entities) {
    Pairs pairs = BlockRecordTable({{100, "AcDbBlockTableRecord"}, {2, "B1"}});
    const Pairs frame = {{0, "ENDSEC"},       {0, "SECTION"}, {2, "BLOCKS"},
                         {0, "BLOCK"},        {5, "20"},      {330, "1F"},
                         {100, "AcDbEntity"}, {8, "0"},       {100, "AcDbBlockBegin"},
                         {2, "B1"},           {70, "0"},      {10, "0"},
                         {20, "0"},           {30, "0"},      {3, "B1"},
                         {0, "ENDBLK"},       {5, "21"},      {330, "1F"},
                         {100, "AcDbEntity"}, {8, "0"},       {100, "AcDbBlockEnd"},
                         {0, "ENDSEC"},       {0, "SECTION"}, {2, "ENTITIES"}};
    pairs.insert(pairs.end(), frame.begin(), frame.end());
    pairs.insert(pairs.end(), entities.begin(), entities.end());
    return pairs;
}

// The group E, whose groups after its handle are `group`, in the root's groups dictionary D.
Pairs InGroupsDictionary(const Pairs& group) {
    Pairs pairs = {{0, "DICTIONARY"}, {5, "D"},     {330, "C"}, {100, "AcDbDictionary"},
                   {281, "1"},        {3, "ТРУБЫ"}, {350, "E"}, {0, "GROUP"},
                   {5, "E"}};
    pairs.insert(pairs.end(), group.begin(), group.end());
    return UnderRoot("ACAD_GROUP", pairs);
}

// The block table with the block `name`, whose layout stands among the blocks outside any
// block's frame, where it is read as an entity of another kind.
Pairs BlockNamingALayoutAmongTheBlocks(const char* name) {
    return {{0, "TABLE"},
            {2, "BLOCK_RECORD"},
            {5, "9"},
            {100, "AcDbSymbolTable"},
            {70, "1"},
            {0, "BLOCK_RECORD"},
            {5, "1B"},
            {330, "9"},
            {100, "AcDbSymbolTableRecord"},
            {100, "AcDbBlockTableRecord"},
            {2, name},
            {340, "1E"},
            {70, "0"},
            {0, "ENDTAB"},
            {0, "ENDSEC"},
            {0, "SECTION"},
            {2, "BLOCKS"},
            {0, "LAYOUT"},
            {5, "1E"},
            {100, "AcDbPlotSettings"},
            {100, "AcDbLayout"},
            {1, "Layout2"}};
}

// The layout `name` under `handle`, owned by `owner`, and its block record, which stands
// outside any table.
Pairs LayoutOfARecordOutsideItsTable(const char* handle, const char* owner, const char* name) {
    return {{0, "LAYOUT"},
            {5, handle},
            {330, owner},
            {100, "AcDbPlotSettings"},
            {100, "AcDbLayout"},
            {1, name},
            {330, "17"},
            {0, "BLOCK_RECORD"},
            {5, "17"},
            {100, "AcDbSymbolTableRecord"},
            {100, "AcDbBlockTableRecord"},
            {2, "*Model_Space"},
            {340, handle}};
}

Pairs Concatenated(Pairs first, const Pairs& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The attribute MARK, which names no owner.
const Pairs kAttribute = {
    {0, "ATTRIB"}, {8, "0"},  {100, "AcDbText"},      {10, "5"},   {20, "5"}, {30, "0"},
    {40, "2.5"},   {1, "A1"}, {100, "AcDbAttribute"}, {2, "MARK"}, {70, "0"}};

// A reference to the block B1 that announces attributes (66 = 1) or not, and the pairs after it.
Pairs ReferenceToB1(bool announcing, const Pairs& after) {
    Pairs pairs = {{0, "INSERT"}, {8, "0"}, {100, "AcDbBlockReference"}};
    if (announcing) pairs.push_back({66, "1"});
    pairs.insert(pairs.end(), {{2, "B1"}, {10, "0"}, {20, "0"}, {30, "0"}});
    return Concatenated(pairs, after);
}

const Case kCases[] = {
    // A point without its y: a kept group that followed it goes after the whole point.
    {"TextPointWithoutItsY",
     "ENTITIES",
     {{0, "TEXT"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbText"},
      {10, "1"},
      {21, "7"},
      {30, "0"},
      {40, "2.5"},
      {1, "Ду"},
      {100, "AcDbText"}},
     {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}, {21, "7"}, {30, "0"}, {40, "2.5"}, {1, "Ду"}}},
    // An attribute after a reference that does not announce attributes is not its own: it stays
    // an entity of the space, written after the reference as it was read.
    {"AttributeAfterAReferenceNotAnnouncingAttributes",
     "TABLES",
     BlockThenEntities(ReferenceToB1(false, kAttribute)),
     {{100, "AcDbBlockReference"},
      {2, "B1"},
      {10, "0.0"},
      {20, "0.0"},
      {30, "0.0"},
      {0, "ATTRIB"}}},
    // A reference whose sequence ends before any attribute has none: the attribute after its
    // end is written after the reference, which does not announce it, in R12 too.
    {"AttributeAfterTheSequenceEndOfAReference",
     "TABLES",
     BlockThenEntities(ReferenceToB1(true, Concatenated({{0, "SEQEND"}}, kAttribute))),
     {{2, "B1"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {0, "ATTRIB"}},
     "AC1009"},
    // Members follow their owner within its block's frame only: an attribute among the entities
    // is not of the reference that ended the last block.
    {"AttributeAfterTheBlockOfAReferenceAnnouncingAttributes",
     "BLOCKS",
     Concatenated(
         {{0, "BLOCK"},
          {8, "0"},
          {2, "B1"},
          {70, "0"},
          {10, "0"},
          {20, "0"},
          {30, "0"},
          {0, "ENDBLK"},
          {8, "0"},
          {0, "BLOCK"},
          {8, "0"},
          {2, "B2"},
          {70, "0"},
          {10, "0"},
          {20, "0"},
          {30, "0"}},
         ReferenceToB1(
             true,
             Concatenated({{0, "ENDBLK"}, {8, "0"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}},
                          kAttribute))),
     {{2, "ENTITIES"}, {0, "ATTRIB"}},
     "AC1009"},
    // A multiline text of R12, written as a text a line, leaves out a rotation and a
    // justification at their defaults, as the text read back leaves them out.
    {"MultilineTextSavedAsLinesWithoutMarkers",
     "ENTITIES",
     Entity("MTEXT", "AcDbMText",
            {{10, "0"}, {20, "0"}, {30, "0"}, {40, "2"}, {71, "1"}, {1, "Pipe\\Psupport"}}),
     {{1, "Pipe"}, {7, "Standard"}, {11, "0.0"}},
     "AC1009"},
    // Its lines' rotation is written as degrees that read back as the same radians.
    {"MultilineTextAtAnAngleSavedAsLinesWithoutMarkers",
     "ENTITIES",
     Entity("MTEXT", "AcDbMText",
            {{10, "0"}, {20, "0"}, {30, "0"}, {40, "2"}, {11, "6"}, {21, "1"}, {1, "Pipe"}}),
     {{1, "Pipe"}, {50, "9.462322208025615"}},
     "AC1009"},
    // A record's handle group after its handle, written without markers, is read back as a
    // group of the record, not passed over as its handle again.
    {"LinetypeWithASecondHandleSavedWithoutMarkers",
     "TABLES",
     TableOf("LTYPE", {{0, "LTYPE"},
                       {5, "14"},
                       {330, "5"},
                       {100, "AcDbSymbolTableRecord"},
                       {100, "AcDbLinetypeTableRecord"},
                       {2, "PIPE"},
                       {5, "1C"},
                       {70, "0"},
                       {3, ""},
                       {72, "65"},
                       {73, "0"},
                       {40, "0.0"}}),
     {{2, "PIPE"}, {5, "1C"}, {70, "0"}},
     "AC1009"},
    // The same in an object read without markers: the group is kept, not only the handle.
    {"GroupWithASecondHandleWithoutItsMarker",
     "OBJECTS",
     UnderRoot(
         "PIPES",
         {{0, "GROUP"}, {5, "D"}, {330, "C"}, {300, "pipes"}, {5, "1C"}, {70, "0"}, {71, "1"}}),
     {{300, "pipes"}, {5, "1C"}}},
    // A group read without markers after an object's owner or handle, which its own groups
    // came before, goes after the last of them, not among the groups before the first marker,
    // nor before its own groups, where it would read as one of them.
    {"LayerWithoutMarkersKeepingAGroupAfterItsOwner",
     "TABLES",
     TableOf("LAYER", {{0, "LAYER"}, {2, "PIPES"}, {330, "5"}, {66, "1"}}),
     {{2, "PIPES"}, {66, "1"}}},
    {"DictionaryWithoutMarkerKeepingAGroupAfterItsHandle",
     "OBJECTS",
     UnderRoot("PIPES", {{0, "DICTIONARY"}, {281, "1"}, {5, "D"}, {66, "1"}}),
     {{281, "1"}, {66, "1"}}},
    {"LinetypeWithoutMarkersKeepingSecondFlagsAfterItsHandle",
     "TABLES",
     TableOf("LTYPE", {{0, "LTYPE"}, {2, "PIPE"}, {70, "2"}, {5, "14"}, {70, "0"}}),
     {{2, "PIPE"}, {70, "2"}, {70, "0"}}},
    // Flags before an entity's first marker are its own, as other readers take them: they
    // tell a mesh, kept as read.
    {"PolylineWithMeshFlagsBeforeItsFirstMarker",
     "ENTITIES",
     {{0, "POLYLINE"},
      {5, "A"},
      {70, "64"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbPolyFaceMesh"}},
     {{70, "64"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbPolyFaceMesh"}}},
    // A block frame whose name holds a control character, which no name given by a program
    // may, frames a block of its own with what it holds, not the model space.
    {"BlockNamedWithAControlCharacter",
     "BLOCKS",
     FramedLine("^P*Paper_Space"),
     {{2, "^P*Paper_Space"}, {70, "0"}},
     "AC1009"},
    // An object's first group, read without markers and kept, goes after the first marker:
    // at the end, a width before the first vertex would be the last vertex's.
    {"LightweightPolylineWithoutMarkersAndAWidthBeforeItsVertices",
     "ENTITIES",
     {{0, "LWPOLYLINE"}, {40, "2.5"}, {10, "1"}, {20, "2"}},
     {{100, "AcDbPolyline"}, {40, "2.5"}, {90, "1"}}},
    // A point in the frame of an extrusion other than z is written as read: taken to the
    // world and back, it would move its last digits at every save.
    {"ReferenceInATiltedFrame",
     "ENTITIES",
     Entity("INSERT", "AcDbBlockReference",
            {{2, "B"}, {10, "40"}, {20, "4"}, {30, "0"}, {210, "0"}, {220, "1.0"}, {230, "1.6"}}),
     {{10, "40.0"}, {20, "4.0"}, {30, "0.0"}}},
    {"CircleInATiltedFrame",
     "ENTITIES",
     Entity("CIRCLE", "AcDbCircle",
            {{10, "1.3"},
             {20, "4.7"},
             {30, "0.3"},
             {40, "2"},
             {210, "0"},
             {220, "0.6"},
             {230, "0.8"}}),
     {{10, "1.3"}, {20, "4.7"}, {30, "0.3"}}},
    {"TextInATiltedFrame",
     "ENTITIES",
     Entity("TEXT", "AcDbText",
            {{10, "1.3"},
             {20, "4.7"},
             {30, "0.3"},
             {40, "2"},
             {1, "ab"},
             {72, "1"},
             {11, "3.1"},
             {21, "2.9"},
             {31, "0.3"},
             {210, "0"},
             {220, "0.6"},
             {230, "0.8"}}),
     {{72, "1"}, {11, "3.1"}, {21, "2.9"}, {31, "0.3"}}},
    // A layout among the blocks, outside any block's frame, is read as the layout it is and
    // joins the drawing's layouts: the paper space naming it keeps it.
    {"PaperSpaceNamingALayoutOutsideItsSection",
     "TABLES",
     BlockNamingALayoutAmongTheBlocks("*Paper_Space"),
     {{3, "Layout2"}, {350, "1E"}}},
    // As does another block naming such a layout.
    {"BlockNamingALayoutOutsideItsSection",
     "TABLES",
     BlockNamingALayoutAmongTheBlocks("ОПОРА"),
     {{2, "ОПОРА"}, {340, "1E"}}},
    // A record after its table's end, before the next table, is read into its table.
    {"RecordAfterItsTablesEnd",
     "TABLES",
     Concatenated(
         TableOf("LAYER", {}),
         Concatenated({{0, "LAYER"},
                       {5, "30"},
                       {100, "AcDbSymbolTableRecord"},
                       {100, "AcDbLayerTableRecord"},
                       {2, "СТРАЙ"},
                       {70, "0"},
                       {62, "3"}},
                      OneRecordTable("STYLE", "3", "31",
                                     {{100, "AcDbTextStyleTableRecord"}, {2, "ПОДПИСИ"}}))),
     {{100, "AcDbLayerTableRecord"}, {2, "СТРАЙ"}, {70, "0"}, {62, "3"}}},
    // A layout naming a block record that stands outside the block table, which the save
    // does not write, takes the record made afresh in the first save, as on the next read.
    {"LayoutNamingABlockRecordOutsideItsTable",
     "OBJECTS",
     UnderRoot("ACAD_LAYOUT", Concatenated({{0, "DICTIONARY"},
                                            {5, "D"},
                                            {330, "C"},
                                            {100, "AcDbDictionary"},
                                            {281, "1"},
                                            {3, "Model"},
                                            {350, "1A"}},
                                           LayoutOfARecordOutsideItsTable("1A", "D", "Model"))),
     {{100, "AcDbLayout"}, {1, "Model"}}},
    // Any other layout naming a record among the objects names it still, once the record
    // stands in its table.
    {"OtherLayoutNamingABlockRecordOutsideItsTable",
     "OBJECTS",
     UnderRoot("PLOTS", LayoutOfARecordOutsideItsTable("D", "C", "Layout2")),
     {{76, "0"}, {330, "17"}}},
    // A custom property's value before any tag is the value of a tag without a name, not
    // left to follow the tags and be read back as the last one's.
    {"CustomPropertyBeforeItsTag",
     "HEADER",
     {{9, "$CUSTOMPROPERTY"}, {1, "DN100"}, {9, "$CUSTOMPROPERTYTAG"}, {1, "Pipe"}},
     {{9, "$CUSTOMPROPERTYTAG"},
      {1, ""},
      {9, "$CUSTOMPROPERTY"},
      {1, "DN100"},
      {9, "$CUSTOMPROPERTYTAG"},
      {1, "Pipe"},
      {9, "$CUSTOMPROPERTY"},
      {1, ""}}},
    // A layer kept in the subclass of an entity of another kind stays out of a version
    // without markers, where it would read back as the entity's own.
    {"ForeignEntityLayerKeptInItsSubclassSavedWithoutMarkers",
     "ENTITIES",
     Entity("SOLID", "AcDbTrace",
            {{10, "0"}, {20, "0"}, {30, "0"}, {8, "PIPES"}, {11, "1"}, {21, "0"}, {31, "0"}}),
     {{8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}},
     "AC1009"},
    // A normal made unit length when read stays as it was saved.
    {"CircleNormalMadeUnitLength",
     "ENTITIES",
     {{0, "CIRCLE"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbCircle"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {40, "1"},
      {210, "0"},
      {220, "2"},
      {230, "1"}},
     {{210, "0.0"}, {220, "0.8944271909999159"}, {230, "0.4472135954999579"}}},
    // A subclass after the entity's last goes back after all of the entity's own groups, not
    // with the group kept last in its subclass.
    {"MTextFollowedByAnotherSubclass",
     "ENTITIES",
     {{0, "MTEXT"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbMText"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {40, "2"},
      {1, "Много"},
      {92, "9"},
      {100, "AcDbLayout"},
      {1, "Model"},
      {70, "1"}},
     {{44, "1.0"}, {100, "AcDbLayout"}, {1, "Model"}, {70, "1"}, {0, "ENDSEC"}}},
    // Groups kept in the dictionary's subclass after a handle and an owner of their own stay
    // there, not after the object's handle; a second marker of its subclass is kept at its end.
    {"DictionaryHoldingAHandleAndOwnerOfItsOwn",
     "OBJECTS",
     UnderRoot("ДАННЫЕ", {{0, "DICTIONARY"},
                          {5, "D"},
                          {330, "C"},
                          {100, "AcDbDictionary"},
                          {281, "1"},
                          {5, "DICTIONARY"},
                          {5, "16"},
                          {330, "C"},
                          {100, "AcDbDictionary"},
                          {281, "1"}}),
     {{0, "DICTIONARY"},
      {5, "D"},
      {330, "C"},
      {100, "AcDbDictionary"},
      {280, "0"},
      {281, "1"},
      {5, "DICTIONARY"},
      {5, "16"},
      {330, "C"},
      {100, "AcDbDictionary"},
      {281, "1"},
      {0, "DICTIONARY"}}},
    // An object without markers writes its handle, reactors and owner once, and the group
    // that followed them after its marker.
    {"GroupWithoutItsMarker",
     "OBJECTS",
     InGroupsDictionary({{102, "{ACAD_REACTORS"},
                         {330, "D"},
                         {102, "}"},
                         {330, "D"},
                         {200, "AcDbGroup"},
                         {300, "трубы"},
                         {70, "0"},
                         {71, "1"}}),
     {{0, "GROUP"},
      {5, "E"},
      {102, "{ACAD_REACTORS"},
      {330, "D"},
      {102, "}"},
      {330, "D"},
      {100, "AcDbGroup"},
      {200, "AcDbGroup"},
      {300, "трубы"},
      {70, "0"},
      {71, "1"},
      {0, "DICTIONARY"}}},
    // An object without markers whose reactors are never closed keeps them once, and what
    // followed them.
    {"StyleWithoutMarkersAndUnclosedReactors",
     "OBJECTS",
     UnderRoot("ACAD_MLEADERSTYLE", {{0, "MLEADERSTYLE"},
                                     {5, "D"},
                                     {102, "{ACAD_REACTORS"},
                                     {330, "C"},
                                     {102, "TL"},
                                     {280, "0"}}),
     {{102, "{ACAD_REACTORS"}, {330, "C"}, {102, "}"}, {330, "0"}, {102, "TL"}, {280, "0"}}},
    // A block's end read without its handle gets one in the first save, not only in the next.
    {"BlockEndWithoutItsHandle",
     "BLOCKS",
     {{0, "BLOCK"},
      {5, "20"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbBlockBegin"},
      {2, "ОПОРА"},
      {70, "0"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {3, "ОПОРА"},
      {0, "ENDBLK"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbBlockEnd"}},
     {{3, "ОПОРА"}, {1, ""}, {0, "ENDBLK"}}},
    // An entity outside any block's frame is model space's, also in a file that names no block
    // records before it: written there, and counted once among the objects of its class.
    {"EntityOutsideAnyBlock",
     "BLOCKS",
     {{0, "LWPOLYLINE"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbPolyline"},
      {90, "2"},
      {70, "0"},
      {10, "0"},
      {20, "0"},
      {10, "5"},
      {20, "0"}},
     {{1, "LWPOLYLINE"}, {2, "AcDbPolyline"}, {3, "ObjectDBX Classes"}, {90, "0"}, {91, "1"}}},
    // A vertex with two flags is of the kind its last flag tells, the one it keeps and writes.
    {"VertexWithTwoFlags",
     "ENTITIES",
     {{0, "POLYLINE"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDb3dPolyline"},
      {66, "1"},
      {70, "8"},
      {0, "VERTEX"},
      {5, "B"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbVertex"},
      {70, "0"},
      {10, "1"},
      {20, "2"},
      {30, "3"},
      {70, "32"},
      {0, "SEQEND"},
      {5, "C"},
      {100, "AcDbEntity"},
      {8, "0"}},
     {{100, "AcDbVertex"}, {100, "AcDb3dPolylineVertex"}}},
    // Groups kept right after each of a record's two markers stay in their own subclass.
    {"ApplicationRecordWithTheSameGroupsInBothSubclasses",
     "TABLES",
     {{0, "TABLE"},
      {2, "APPID"},
      {5, "3"},
      {100, "AcDbSymbolTable"},
      {70, "1"},
      {0, "APPID"},
      {5, "2A"},
      {330, "3"},
      {100, "AcDbSymbolTableRecord"},
      {9, "$ПЕРВАЯ"},
      {280, "1"},
      {100, "AcDbRegAppTableRecord"},
      {9, "$ВТОРАЯ"},
      {280, "2"},
      {2, "KEST"},
      {70, "0"},
      {0, "ENDTAB"}},
     {{100, "AcDbSymbolTableRecord"},
      {9, "$ПЕРВАЯ"},
      {280, "1"},
      {100, "AcDbRegAppTableRecord"},
      {9, "$ВТОРАЯ"},
      {280, "2"}}},
    // A table among the objects is read as a table: its records keep their handles, which
    // the drawing's entities and layouts name.
    {"BlockTableAmongTheObjects",
     "OBJECTS",
     {{0, "TABLE"},
      {2, "BLOCK_RECORD"},
      {5, "9"},
      {330, "0"},
      {100, "AcDbSymbolTable"},
      {70, "1"},
      {0, "BLOCK_RECORD"},
      {5, "17"},
      {330, "9"},
      {100, "AcDbSymbolTableRecord"},
      {100, "AcDbBlockTableRecord"},
      {2, "*Model_Space"},
      {0, "ENDTAB"}},
     {{0, "TABLE"},
      {2, "BLOCK_RECORD"},
      {5, "9"},
      {330, "0"},
      {100, "AcDbSymbolTable"},
      {70, "2"},
      {0, "BLOCK_RECORD"},
      {5, "17"},
      {330, "9"}}},
    // A group between a record's first marker and its kind's: the record's groups after the
    // kind's marker are still its own, and the group stays where it stood.
    {"DimensionStyleWithAGroupBeforeItsMarker",
     "TABLES",
     {{0, "TABLE"},
      {2, "DIMSTYLE"},
      {5, "4"},
      {100, "AcDbSymbolTable"},
      {70, "1"},
      {100, "AcDbDimStyleTable"},
      {0, "DIMSTYLE"},
      {105, "2B"},
      {330, "4"},
      {100, "AcDbSymbolTableRecord"},
      {200, "AcDbDimStyleTableRecord"},
      {100, "AcDbDimStyleTableRecord"},
      {2, "Standard"},
      {70, "0"},
      {40, "2.0"},
      {0, "ENDTAB"}},
     {{100, "AcDbSymbolTableRecord"},
      {200, "AcDbDimStyleTableRecord"},
      {100, "AcDbDimStyleTableRecord"},
      {2, "Standard"},
      {70, "0"},
      {40, "2.0"}}},
    // A type is known whatever its case, and its form told as for the name in capitals: an
    // aligned dimension stays one.
    {"DimensionTypeInSmallLetters",
     "ENTITIES",
     {{0, "Dimension"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbDimension"},
      {70, "1"},
      {100, "AcDbAlignedDimension"},
      {13, "1"},
      {14, "5"}},
     {{100, "AcDbAlignedDimension"}, {13, "1.0"}}},
    // A direction made unit length when read stays as it was saved.
    {"MTextDirectionMadeUnitLength",
     "ENTITIES",
     Entity(
         "MTEXT", "AcDbMText",
         {{10, "0"}, {20, "0"}, {30, "0"}, {40, "2"}, {1, "a"}, {11, "3"}, {21, "3"}, {31, "0"}}),
     {{11, "0.7071067811865476"}, {21, "0.7071067811865476"}}},
    // A polyline without vertices still ends its sequence: a vertex of no polyline after it
    // does not become its own on the next read.
    {"PolylineWithoutVerticesBeforeAStrayVertex",
     "ENTITIES",
     {{0, "POLYLINE"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDb2dPolyline"},
      {66, "1"},
      {70, "0"},
      {0, "SEQEND"},
      {5, "B"},
      {0, "VERTEX"},
      {5, "C"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbVertex"},
      {100, "AcDb2dVertex"},
      {10, "1"},
      {20, "2"},
      {30, "0"},
      {70, "0"}},
     {{100, "AcDb2dPolyline"},
      {66, "1"},
      {10, "0.0"},
      {20, "0.0"},
      {30, "0.0"},
      {70, "0"},
      {0, "SEQEND"}}},
    // Groups kept one after another stay one run after the pair the first followed: the second
    // does not go after a pair of the record's own of the code the first had.
    {"ViewportGroupsKeptOneAfterAnother",
     "TABLES",
     ActiveViewport({{12, "1"}, {21, "0"}, {31, "0"}}),
     {{12, "1.0"}, {22, "0.0"}, {21, "0"}, {31, "0"}}},
    // A type ends before a control character, as a line or a C string would end it.
    {"TypeEndingInACarriageReturn",
     "ENTITIES",
     Entity("CIRCLE\r", "AcDbCircle", {{10, "1"}, {20, "2"}, {30, "0"}, {40, "3"}}),
     {{0, "CIRCLE"}, {5, "A"}}},
    // In a file of LF lines a CR before the LF is the value's, and stays when the value is kept
    // as read.
    {"KeptValueEndingInCarriageReturns",
     "ENTITIES",
     Entity("ZZZ_THING", "AcDbZzzThing", {{1, "a\r\r"}}),
     {{0, "ZZZ_THING"}, {5, "A"}}},
    // An attribute's type stays out of a version without markers, where it would read as its
    // text's generation flags.
    {"AttributeTypeSavedWithoutMarkers",
     "ENTITIES",
     {{0, "INSERT"},
      {5, "A"},
      {8, "0"},
      {66, "1"},
      {2, "B"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {0, "ATTRIB"},
      {5, "B"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbText"},
      {10, "5"},
      {20, "5"},
      {30, "0"},
      {40, "2.5"},
      {1, "A1"},
      {100, "AcDbAttribute"},
      {280, "0"},
      {2, "MARK"},
      {70, "0"},
      {71, "1"},
      {0, "SEQEND"},
      {5, "C"},
      {8, "0"}},
     {{2, "MARK"}, {70, "0"}, {0, "SEQEND"}},
     "AC1009"},
    // An entity of a kind the layer does not know, saved without markers: the layer and colour
    // of a subclass of another program stay out, where they would read as the entity's own.
    {"ForeignSubclassLayerSavedWithoutMarkers",
     "ENTITIES",
     {{0, "SOLID"},
      {5, "A"},
      {100, "AcDbFoo"},
      {8, "L1"},
      {6, "BYBLOCK"},
      {62, "3"},
      {100, "AcDbTrace"},
      {10, "-9"},
      {40, "1.5"}},
     {{0, "SOLID"}, {5, "A"}, {8, "0"}, {10, "-9"}, {40, "1.5"}},
     "AC1009"},
    // A dimension style's text style that names no object is left out, as the next read
    // finds it missing.
    {"DimensionStyleNamingNoTextStyle",
     "TABLES",
     {{0, "TABLE"},
      {2, "DIMSTYLE"},
      {0, "DIMSTYLE"},
      {105, "B"},
      {100, "AcDbSymbolTableRecord"},
      {100, "AcDbDimStyleTableRecord"},
      {2, "D1"},
      {70, "0"},
      {340, "1A"},
      {0, "ENDTAB"}},
     {{2, "D1"}, {70, "0"}}},
    // A block's frame in small letters is still its frame: the block and what it holds stay.
    {"BlockFrameInSmallLetters",
     "BLOCKS",
     {{0, "block"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbBlockBegin"},
      {2, "B1"},
      {70, "0"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {3, "B1"},
      {0, "line"},
      {5, "B"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbLine"},
      {10, "0"},
      {20, "0"},
      {30, "0"},
      {11, "1"},
      {21, "0"},
      {31, "0"},
      {0, "endblk"},
      {5, "C"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbBlockEnd"}},
     {{100, "AcDbBlockBegin"}, {2, "B1"}}},
    // A version without subclass markers: a group an entity's subclass kept is not written,
    // for a reader of that form drops it.
    {"CircleGroupKeptInItsSubclassSavedWithoutMarkers",
     "ENTITIES",
     Entity("CIRCLE", "AcDbCircle", {{10, "40"}, {20, "25"}, {31, "0"}, {40, "1.2"}}),
     {{30, "0.0"}, {40, "1.2"}},
     "AC1009"},
    // A block's frames among the entities are none of the block's entities: its own frame
    // stays whole around nothing.
    {"BlockFramesAmongTheEntities",
     "TABLES",
     BlockThenEntities({{0, "BLOCK"},
                        {5, "30"},
                        {330, "1F"},
                        {100, "AcDbEntity"},
                        {8, "0"},
                        {100, "AcDbBlockBegin"},
                        {2, "B1"},
                        {0, "ENDBLK"},
                        {5, "21"},
                        {330, "1F"},
                        {100, "AcDbEntity"},
                        {8, "0"},
                        {100, "AcDbBlockEnd"}}),
     {{3, "B1"},
      {1, ""},
      {0, "ENDBLK"},
      {5, "21"},
      {330, "1F"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbBlockEnd"}}},
    // Flags in the extended data are none of the object's: they tell not its kind.
    {"DimensionWithFlagsInItsExtendedData",
     "ENTITIES",
     Entity("DIMENSION", "AcDbDimension",
            {{2, "*D1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "32"}, {1000, "4"}, {70, "3"}}),
     {{70, "32"}}},
    // A handle group of the other code in a record saved without markers is kept, as it is
    // none the writer writes.
    {"ViewportGroupOfTheDimensionStylesHandleCodeSavedWithoutMarkers",
     "TABLES",
     ActiveViewport({{105, "AcDbViewportTableRecord"}}),
     {{70, "0"}, {105, "AcDbViewportTableRecord"}, {10, "0.0"}},
     "AC1009"},
    // A marker of the CAD program's prefix but of characters no class name holds stands in
    // place of the record's: the name after it is the record's, which names its block's frame.
    {"BlockRecordWithAGarbledMarkerSavedWithoutMarkers",
     "TABLES",
     BlockRecordTable({{100, "AcDbBlockTable\x01rd"}, {2, "B1"}}),
     {{8, "0"}, {2, "B1"}, {70, "0"}},
     "AC1009"},
    // A block record without a name is framed without one, and the frame read back is its
    // block again, which holds what the frame does.
    {"BlockRecordWithoutANameSavedWithoutMarkers",
     "TABLES",
     BlockRecordTable({{100, "AcDbBlockTableRecord"}}),
     {{8, "0"}, {2, ""}, {70, "0"}},
     "AC1009"},
    {"BlockFrameWithoutAName", "BLOCKS", FramedLine(""), {{3, ""}, {1, ""}, {0, "LINE"}}, "AC1009"},
    // A z without its y is the point's: written whole, the point reads back the same.
    {"ViewportSnapBaseWithAZ",
     "TABLES",
     ActiveViewport({{13, "0.0"}, {33, "0.0"}, {14, "0.5"}, {24, "0.5"}}),
     {{13, "0.0"}, {23, "0.0"}, {14, "0.5"}}},
    // A dictionary without its marker: a group after its owner, where only a kept group came
    // before them, goes after the marker written, not before it where a reader passes it over.
    {"DictionaryWithoutMarkerKeepingAGroupAfterItsOwner",
     "OBJECTS",
     UnderRoot(
         "ДАННЫЕ",
         {{0, "DICTIONARY"}, {2, "X"}, {5, "D"}, {330, "C"}, {553, "AcDbDictionary"}, {281, "1"}}),
     {{330, "C"}, {100, "AcDbDictionary"}, {2, "X"}, {553, "AcDbDictionary"}}},
    // A group without its marker whose reactors are closed by a group of another code: that
    // group ends them, the pointer after it is the owner, and what follows goes after the marker.
    {"GroupWithReactorsClosedByAnotherCode",
     "OBJECTS",
     InGroupsDictionary({{102, "{ACAD_REACTORS"},
                         {330, "D"},
                         {104, "}"},
                         {330, "D"},
                         {200, "AcDbGroup"},
                         {300, "трубы"},
                         {70, "0"},
                         {71, "1"}}),
     {{102, "}"}, {330, "D"}, {100, "AcDbGroup"}, {104, "}"}, {200, "AcDbGroup"}}},
    // A block record among the objects, its table's start lost, goes into the block table: it
    // is saved, and the layout naming it names it in the next read too.
    {"BlockRecordAmongTheObjects",
     "OBJECTS",
     UnderRoot("ЛИСТ", {{0, "LAYOUT"},
                        {5, "D"},
                        {330, "C"},
                        {0, "BLOCK_RECORD"},
                        {5, "17"},
                        {330, "9"},
                        {100, "AcDbSymbolTableRecord"},
                        {100, "AcDbBlockTableRecord"},
                        {2, "*Model_Space"},
                        {340, "D"}}),
     {{0, "BLOCK_RECORD"},
      {5, "17"},
      {330, "E"},
      {100, "AcDbSymbolTableRecord"},
      {100, "AcDbBlockTableRecord"},
      {2, "*Model_Space"},
      {340, "D"}}},
    // Flags under a subclass of the CAD program's prefix after the object's own are kept there
    // and written back after the object's flags, so the next read finds the same kind.
    {"VertexWithFlagsUnderASubclassAfterItsOwn",
     "ENTITIES",
     PolylineOfOneVertex({{100, "AcDb2dVertex"}, {70, "64"}, {100, "AcDbMaterial"}, {70, "0"}}),
     {{100, "AcDb2dVertex"},
      {10, "0.0"},
      {20, "0.0"},
      {30, "0.0"},
      {70, "64"},
      {100, "AcDbMaterial"},
      {70, "0"},
      {0, "SEQEND"}}},
    // A polyline's and a dimension's alike: their kinds are told by their flags too.
    {"PolylineWithFlagsUnderASubclassAfterItsOwn",
     "ENTITIES",
     Entity("POLYLINE", "AcDb2dPolyline", {{70, "8"}, {100, "AcDbMaterial"}, {70, "0"}}),
     {{100, "AcDb2dPolyline"},
      {66, "1"},
      {10, "0.0"},
      {20, "0.0"},
      {30, "0.0"},
      {70, "8"},
      {100, "AcDbMaterial"},
      {70, "0"}}},
    // Flags given again after the record's marker, with its name and flags before it, go
    // after the flags: written before them, the next read would take them for the flags.
    {"ViewportFlagsGivenAgainAfterAMarkerTheOwnFlagsPrecede",
     "TABLES",
     OneRecordTable("VPORT", "8", "23",
                    {{2, "*Active"}, {70, "0"}, {100, "AcDbViewportTableRecord"}, {70, "1"}}),
     {{100, "AcDbViewportTableRecord"}, {2, "*Active"}, {70, "0"}, {70, "1"}}},
    // As do flags given again before the record's marker, or right after its name.
    {"ViewportFlagsGivenAgainBeforeTheMarker",
     "TABLES",
     OneRecordTable("VPORT", "8", "23",
                    {{2, "*Active"}, {70, "0"}, {70, "1"}, {100, "AcDbViewportTableRecord"}}),
     {{100, "AcDbViewportTableRecord"}, {2, "*Active"}, {70, "0"}, {70, "1"}}},
    {"ViewportFlagsGivenAgainAfterTheName",
     "TABLES",
     OneRecordTable("VPORT", "8", "23",
                    {{100, "AcDbViewportTableRecord"}, {70, "0"}, {2, "*Active"}, {70, "1"}}),
     {{100, "AcDbViewportTableRecord"}, {2, "*Active"}, {70, "0"}, {70, "1"}}},
    {"ViewportFlagsGivenAgainAfterAGroupKeptAfterTheName",
     "TABLES",
     OneRecordTable(
         "VPORT", "8", "23",
         {{100, "AcDbViewportTableRecord"}, {70, "0"}, {2, "*Active"}, {1, "x"}, {70, "1"}}),
     {{100, "AcDbViewportTableRecord"}, {2, "*Active"}, {1, "x"}, {70, "0"}, {70, "1"}}},
    // After a point they stay after it, where the next read finds them after a field of the
    // kind again; a point given without its y is written whole, and they follow it there.
    {"ViewportFlagsGivenAgainAfterAPoint",
     "TABLES",
     ActiveViewport({{11, "1"}, {21, "1"}, {70, "1"}}),
     {{11, "1.0"}, {21, "1.0"}, {70, "1"}}},
    {"ViewportFlagsGivenAgainAfterAPointWithoutItsY",
     "TABLES",
     ActiveViewport({{11, "1"}, {70, "1"}}),
     {{11, "1.0"}, {21, "0.0"}, {70, "1"}}},
    // Kept after a marker read as the subclass's, they go back after the subclass's marker.
    {"LightweightPolylineKeepingGroupsAfterAMarkerOfAnotherName",
     "ENTITIES",
     Entity("LWPOLYLINE", "AcDbPolylin00.0", {{9, "$X"}, {40, "2.5"}, {10, "1"}, {20, "2"}}),
     {{100, "AcDbPolyline"}, {9, "$X"}, {40, "2.5"}, {90, "1"}}},
    // A width before the first vertex goes before the vertices, even after a group given
    // twice, which is written once.
    {"LightweightPolylineWithAWidthAfterItsFlagsGivenTwice",
     "ENTITIES",
     Entity("LWPOLYLINE", "AcDbPolyline",
            {{70, "0"}, {70, "1"}, {40, "2.5"}, {9, "$X"}, {10, "1"}, {20, "2"}}),
     {{100, "AcDbPolyline"}, {40, "2.5"}, {9, "$X"}, {90, "1"}}},
    // Two records of one name, from two block tables, are framed apart in R12, and each frame
    // read back is a block of its own again.
    {"BlockRecordsOfOneNameInTwoTablesSavedWithoutMarkers",
     "TABLES",
     Concatenated(
         BlockRecordTable({{100, "AcDbBlockTableRecord"}, {2, "B"}}),
         OneRecordTable("BLOCK_RECORD", "19", "2F", {{100, "AcDbBlockTableRecord"}, {2, "B"}})),
     {{2, "B"}, {70, "0"}},
     "AC1009"},
    // As are two frames of a name the table refuses, the first framing the record read.
    {"RecordOfANameTheTableRefusesFramedTwice",
     "TABLES",
     Concatenated(Concatenated(BlockRecordTable({{100, "AcDbBlockTableRecord"}, {2, "0*B"}}),
                               {{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}}),
                  Concatenated(FramedLine("0*B"), FramedLine("0*B"))),
     {{2, "0*B"}},
     "AC1009"},
    // An angle of more than a turn, brought into one, is written back with the degrees it
    // was read with.
    {"ArcStartingPastAFullTurn",
     "ENTITIES",
     Concatenated(Entity("ARC", "AcDbCircle", {{10, "1"}, {20, "2"}, {30, "0"}, {40, "3"}}),
                  {{100, "AcDbArc"}, {50, "1040"}, {51, "80"}}),
     {{50, "1040.0"}, {51, "80.0"}}},
    {"ArcEndingPastAFullTurnBackwards",
     "ENTITIES",
     Concatenated(Entity("ARC", "AcDbCircle", {{10, "1"}, {20, "2"}, {30, "0"}, {40, "3"}}),
                  {{100, "AcDbArc"}, {50, "720.5"}, {51, "-30"}}),
     {{50, "720.5"}, {51, "-30.0"}}},
    // A reference to a block the drawing lacks keeps the block's name.
    {"ReferenceToAMissingBlock",
     "ENTITIES",
     Entity("INSERT", "AcDbBlockReference", {{2, "НЕТ_БЛОКА"}, {10, "1"}, {20, "2"}, {30, "0"}}),
     {{100, "AcDbBlockReference"}, {2, "НЕТ_БЛОКА"}, {10, "1.0"}},
     nullptr,
     L"the INSERT A names the block НЕТ_БЛОКА, which the drawing lacks; kept with its name"},
    // Extended data before the first application name is the next application's.
    {"ExtendedDataBeforeItsApplicationName",
     "ENTITIES",
     UnitLineWith({{1000, "до"}, {1070, "7"}, {1001, "KEST_APP"}, {1000, "после"}}),
     {{1001, "KEST_APP"}, {1000, "до"}, {1070, "7"}, {1000, "после"}}},
    // With no application after it, it is left out, and the user hears which entity lost it.
    {"ExtendedDataOfNoApplication",
     "ENTITIES",
     UnitLineWith({{1000, "ничей"}}),
     {{100, "AcDbLine"}, {10, "0.0"}},
     nullptr,
     L"the extended data of the LINE A names no application; 1 group is left out"},
    // Groups of an entity's own before its first marker are read as other readers take
    // them, and written back in their subclass.
    {"LineWithItsStartBeforeItsFirstMarker",
     "ENTITIES",
     {{0, "LINE"},
      {5, "A"},
      {10, "1"},
      {20, "2"},
      {30, "0"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbLine"},
      {11, "5"},
      {21, "6"},
      {31, "0"}},
     {{100, "AcDbLine"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "5.0"}}},
    {"CircleWithItsRadiusBeforeItsFirstMarker",
     "ENTITIES",
     {{0, "CIRCLE"},
      {5, "A"},
      {40, "3"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbCircle"},
      {10, "1"},
      {20, "2"},
      {30, "0"}},
     {{30, "0.0"}, {40, "3.0"}}},
    // One no subclass takes goes back before the first marker, where it stood.
    {"LineKeepingAGroupBeforeItsFirstMarker",
     "ENTITIES",
     {{0, "LINE"}, {5, "A"}, {1, "пометка"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}},
     {{1, "пометка"}, {100, "AcDbEntity"}}},
    // So it does when the file leaves out the entity's own marker, which the save writes first:
    // after it, the group would read back inside a subclass that keeps nothing it does not know.
    {"LineKeepingAGroupBeforeItsOnlyMarker",
     "ENTITIES",
     {{0, "LINE"}, {5, "A"}, {7, "пометка"}, {8, "0"}, {100, "AcDbLine"}},
     {{7, "пометка"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}}},
    // A subclass of the CAD program's prefix that names no known class, between the
    // object's own, stays where it stood, and the object's own subclasses are read past it.
    {"LineWithAnUnknownSubclassOfTheOwnPrefixBetweenItsOwn",
     "ENTITIES",
     {{0, "LINE"},
      {5, "A"},
      {100, "AcDbEntity"},
      {8, "0"},
      {100, "AcDbFutureKind"},
      {90, "7"},
      {100, "AcDbLine"},
      {10, "1"},
      {20, "2"},
      {30, "0"},
      {11, "5"},
      {21, "6"},
      {31, "0"}},
     {{100, "AcDbFutureKind"}, {90, "7"}, {100, "AcDbLine"}, {10, "1.0"}, {20, "2.0"}}},
    // An object's handle is its group 5 wherever it stands; a dimension style's is its 105,
    // as its 5 is the arrow block's name in the oldest versions.
    {"LineWithAnotherCodesHandleBeforeItsOwn",
     "ENTITIES",
     {{0, "LINE"}, {105, "CD"}, {5, "AB"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}},
     {{0, "LINE"}, {5, "AB"}}},
    {"LineWithItsHandleAfterItsFirstMarker",
     "ENTITIES",
     {{0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {5, "AB"}, {100, "AcDbLine"}},
     {{0, "LINE"}, {5, "AB"}}},
    {"DimensionStyleWithItsArrowBlockInGroup5",
     "TABLES",
     TableOf("DIMSTYLE",
             {{0, "DIMSTYLE"}, {2, "ST"}, {70, "0"}, {5, "ARCHTICK"}, {105, "2A"}, {40, "1"}}),
     {{0, "DIMSTYLE"}, {105, "2A"}},
     "AC1009",
     L"the DIMSTYLE ST names the arrow block ARCHTICK, which the drawing lacks; kept with its "
     L"name"},
    {"DimensionWithFlagsUnderASubclassAfterItsOwn",
     "ENTITIES",
     Entity("DIMENSION", "AcDbDimension",
            {{2, "*D1"}, {70, "33"}, {100, "AcDbMaterial"}, {70, "0"}}),
     {{100, "AcDbMaterial"}, {70, "0"}}},
};

std::string Text(const Pairs& pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

std::string FileOf(const Case& c) {
    const std::string header =
        c.version == nullptr
            ? std::string()
            : Text({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, c.version}, {0, "ENDSEC"}});
    return header + Text({{0, "SECTION"}, {2, c.section}}) + Text(c.object) +
           Text({{0, "ENDSEC"}, {0, "EOF"}});
}

// The text of the drawing saved after reading `text`, and what reading it told.
std::string SavedAfterReading(const std::string& text, const dbtest::TempFolder& folder,
                              std::vector<std::wstring>* told = nullptr) {
    AcDbDatabase database(false);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    EXPECT_EQ(platform::db::ReadDxfText(database, text), Acad::eOk) << database.lastFileError();
    if (told != nullptr) *told = database.readWarnings();
    const auto saved = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return kest::testing::ReadBytes(saved);
}

Pairs PairsOf(const std::string& text) {
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(text, pairs, error));
    Pairs found;
    for (const platform::db::DxfPair& pair : pairs) found.emplace_back(pair.code, pair.text);
    return found;
}

class SavedAgainAlike : public ::testing::TestWithParam<Case> {};

TEST_P(SavedAgainAlike, KeepsWhatItReadWhereTheNextReadFindsItAgain) {
    const Case& c = GetParam();
    dbtest::TempFolder folder;
    std::vector<std::wstring> told;
    const std::string first = SavedAfterReading(FileOf(c), folder, &told);
    if (c.told != nullptr) {
        EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                                [&](const std::wstring& warning) {
                                    return warning.find(c.told) != std::wstring::npos;
                                }))
            << "not told: " << platform::WideToUtf8(c.told);
    }
    const Pairs saved = PairsOf(first);
    EXPECT_NE(std::search(saved.begin(), saved.end(), c.saved.begin(), c.saved.end()), saved.end())
        << "not found in the saved drawing";
    EXPECT_EQ(dbtest::WithoutHandSeed(SavedAfterReading(first, folder)),
              dbtest::WithoutHandSeed(first));
}

INSTANTIATE_TEST_SUITE_P(OutOfOrder, SavedAgainAlike, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
