// What a drawing from another program holds is read as it means: the oldest versions'
// groups without subclass markers, texts without a style, layers without their line type,
// true colours beside their palette index.

#include <gtest/gtest.h>

#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/entities/Face.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/TextStyleTable.h"

namespace {

// A file of pairs written one to a line.
std::string Dxf(std::initializer_list<std::pair<int, const char*>> pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

template <class Kind>
Kind* Nth(AcDbDatabase& database, size_t index) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk || space->entityIds().size() <= index) return nullptr;
    const AcDbObjectId id = space->entityIds()[index];
    return Kind::cast(id.stub()->object());
}

std::wstring NameOf(const AcDbObjectId& id) { return platform::db::RecordName(id); }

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
    AcDb2dPolyline* polyline = Nth<AcDb2dPolyline>(database, 1);
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_EQ(polyline->elevation(), 2.5);
    std::vector<double> bulges;
    polyline->subentities()->forEach([&](const AcDbEntity& vertex) {
        bulges.push_back(static_cast<const AcDb2dVertex&>(vertex).bulge());
    });
    EXPECT_EQ(bulges, (std::vector<double>{0.5, 0.0}));
    const AcDbFace* face = Nth<AcDbFace>(database, 2);
    ASSERT_NE(face, nullptr);
    AcGePoint3d corner;
    face->getVertexAt(2, corner);
    EXPECT_EQ(corner, AcGePoint3d(1, 1, 0));
    Adesk::Boolean visible = true;
    face->isEdgeVisibleAt(2, visible);
    EXPECT_FALSE(visible);
}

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
    EXPECT_EQ(NameOf(database.textstyle()), L"Подписи");
    ASSERT_NE(Nth<AcDbText>(database, 0), nullptr);
    EXPECT_EQ(NameOf(Nth<AcDbText>(database, 0)->textStyle()), L"Standard");
    ASSERT_NE(Nth<AcDbMText>(database, 1), nullptr);
    EXPECT_EQ(NameOf(Nth<AcDbMText>(database, 1)->textStyle()), L"Standard");
    const AcDbObjectId layer =
        platform::db::FindRecord(&database, platform::db::TableKind::kLayer, L"Без_типа");
    ASSERT_TRUE(layer.isValid());
    EXPECT_EQ(NameOf(AcDbLayerTableRecord::cast(layer.stub()->object())->linetypeObjectId()),
              L"Continuous");
    const AcDbLine* line = Nth<AcDbLine>(database, 2);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->color().isByColor());
    EXPECT_EQ(line->color().rgb(), 0xFF0000u);
    EXPECT_EQ(line->color().companionIndex(), 256);
}

struct EnumCase {
    const char* kind;
    int code;
    const char* value;
};

TEST(DxfReading, AnEnumeratedGroupOutsideItsValuesIsAReadErrorNamingItsLine) {
    const EnumCase cases[] = {
        {"TEXT", 72, "6"}, {"TEXT", 73, "-1"}, {"ATTDEF", 74, "4"}, {"TEXT", 72, "1e+20"}};
    for (const EnumCase& c : cases) {
        AcDbDatabase database(false);
        const std::string code = std::to_string(c.code);
        const std::string subclass = c.code == 74 ? "AcDbAttributeDefinition" : "AcDbText";
        const std::string file = Dxf({{0, "SECTION"},
                                      {2, "BLOCKS"},
                                      {0, "ENDSEC"},
                                      {0, "SECTION"},
                                      {2, "ENTITIES"},
                                      {0, c.kind},
                                      {100, "AcDbEntity"},
                                      {8, "0"},
                                      {100, "AcDbText"},
                                      {10, "0"},
                                      {20, "0"},
                                      {40, "1"},
                                      {1, "a"},
                                      {100, subclass.c_str()},
                                      {2, "TAG"},
                                      {c.code, c.value},
                                      {0, "ENDSEC"},
                                      {0, "EOF"}});
        EXPECT_NE(platform::db::ReadDxfText(database, file), Acad::eOk) << c.kind << " " << code;
        const std::wstring error = database.lastFileError();
        EXPECT_NE(error.find(L"line 31:"), std::wstring::npos) << error;
        EXPECT_NE(error.find(L"group " + std::to_wstring(c.code)), std::wstring::npos) << error;
    }
}

TEST(DxfReading, AMultilineTextAttachedToNoCornerIsAReadErrorNamingItsLine) {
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
    EXPECT_NE(platform::db::ReadDxfText(database, file), Acad::eOk);
    const std::wstring error = database.lastFileError();
    EXPECT_NE(error.find(L"line 19:"), std::wstring::npos) << error;
    EXPECT_NE(error.find(L"group 71 holds 12"), std::wstring::npos) << error;
}

}  // namespace
