// A drawing of another program is saved in the version it was read in, in its code page,
// with every header variable, table record and entity (grids of references and regions with
// their boundary data among them) as that program reads them back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/imp/DatabaseHeader.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MInsertBlock.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/Region.h"
#include "platform/db/entities/Text.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/HandSeed.h"
#include "platform/testing/DxfValueTypes.h"
#include "platform/testing/FileBytes.h"

namespace {

// The drawing ezdxf writes in the version, read.
std::filesystem::path ReadMadeDrawing(const char* version, const dbtest::TempFolder& folder,
                                      AcDbDatabase& database) {
    const auto source = folder / "source.dxf";
    // The script gets the version name and the path to write, so the drawing to be read comes from
    // another program and not from this library.
    const dbtest::ProgramResult made =
        dbtest::RunScript("make_drawing.py", {version, source.string()});
    // Both checks are EXPECTs because ASSERT macros work only in functions that return void. A
    // failed script or read is recorded here, and the caller goes on with whatever the database
    // then holds.
    EXPECT_EQ(made.exitCode, 0) << made.output;
    EXPECT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk)
        << database.lastFileError();
    return source;
}

// The parameter is the version name handed to the script, such as "R12" or "R2018". Each test
// below runs once for each name in the list of the instantiation.
class VersionRoundTrip : public ::testing::TestWithParam<const char*> {
protected:
    std::filesystem::path readSource(AcDbDatabase& database) {
        return ReadMadeDrawing(GetParam(), folder, database);
    }

    // gtest builds a new fixture object for every test and version, so each run has a TempFolder
    // of its own that stands until the test body is done.
    dbtest::TempFolder folder;
};

// Ids of the live entities in the order of the block. The list is a copy, so it stays usable after
// the record closes.
std::vector<AcDbObjectId> ModelSpace(const AcDbDatabase& database) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    std::vector<AcDbObjectId> ids = space->entityIds();
    // Erased entities are dropped because callers go straight from the id to its object. The R12
    // test that erases a region and a record counts on this when it lists what should be in the
    // file.
    std::erase_if(ids, [](const AcDbObjectId& id) { return id.isErased(); });
    return ids;
}

// The handle in the text form that save messages use. Put through WideToUtf8 it also serves for
// the check lists and for comparison with DXF groups.
std::wstring HandleOf(const AcDbObjectId& id) { return platform::db::HandleText(id.handle()); }

// The version name in the file's header.
std::string AcadVer(const std::string& bytes) {
    const size_t mark = bytes.find("$ACADVER");
    // The search starts 8 characters on, past "$ACADVER" itself, which has an "AC" of its own. In
    // "$ACADVER\n1\nAC1009" it therefore lands on the value, and six characters from there give
    // "AC1009".
    const size_t value = bytes.find("AC", mark + 8);
    // Without the variable, mark is npos and mark + 8 wraps round to 7, which is still a valid
    // place to search from. That result is thrown away and the text is empty.
    return mark == std::string::npos ? "" : bytes.substr(value, 6);
}

TEST_P(VersionRoundTrip, AGridOfReferencesIsReadWithItsColumnsRowsAndSpacings) {
    // With false the database starts without the default contents of a new drawing, as readDwgFile
    // needs; what the test finds comes from the file.
    AcDbDatabase database(false);
    readSource(database);
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space.openStatus(), Acad::eOk);
    std::vector<const AcDbMInsertBlock*> grids;
    // The cast gives null for anything that is not a grid, so plain references do not count. The
    // pointers belong to the database and are used only while it lives.
    for (const AcDbObjectId& id : space->entityIds())
        if (const auto* grid = AcDbMInsertBlock::cast(id.stub()->object())) grids.push_back(grid);
    // An ASSERT, since the lines below index the first grid and would run off an empty vector.
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0]->columns(), 3);
    EXPECT_EQ(grids[0]->rows(), 2);
    EXPECT_EQ(grids[0]->columnSpacing(), 5.0);
    EXPECT_EQ(grids[0]->rowSpacing(), 10.0);
    EXPECT_EQ(grids[0]->position(), AcGePoint3d(50, 50, 0));
}

// The drawing goes through a read and a save with nothing changed in between. Three checks follow:
// the version in the header, the contents as the other program compares them, and the value types
// of the groups.
TEST_P(VersionRoundTrip, OpenAndSaveKeepsTheVersionHeaderTablesAndEntities) {
    AcDbDatabase database(false);
    const auto source = readSource(database);
    const auto saved = folder / "saved.dxf";
    // No version is passed, so the save must take the one the drawing was read in. Naming one here
    // would make the version check below pointless.
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk) << database.lastFileError();
    EXPECT_EQ(AcadVer(kest::testing::ReadBytes(saved)), AcadVer(kest::testing::ReadBytes(source)));
    // The script gets the source first and the saved file second and reports by its exit code. Its
    // output is printed on failure, as it is the only account of what differs.
    const dbtest::ProgramResult compared =
        dbtest::RunScript("roundtrip_oracle.py", {source.string(), saved.string()});
    EXPECT_EQ(compared.exitCode, 0) << compared.output;
    // The result is a text compared with the empty one, so a failure prints what was found.
    EXPECT_EQ(kest::testing::DxfGroupsOfWrongType(saved), "");
}

// The lambda puts the version name into the test name in place of an index, so a failure in one
// version can be seen and run alone. gtest takes only letters, digits and underscores there, and
// no name twice.
INSTANTIATE_TEST_SUITE_P(EzdxfWritten, VersionRoundTrip,
                         ::testing::Values("R12", "R2000", "R2004", "R2007", "R2010", "R2013",
                                           "R2018"),
                         [](const auto& version) { return std::string(version.param); });

// A default database is saved twice to the same path, first with no version given and then with
// one, so the second check also shows that the first file was replaced.
TEST(SaveVersion, ADrawingIsSavedInTheVersionAskedForAndANewOneInTheCurrentVersion) {
    dbtest::TempFolder folder;
    AcDbDatabase database;
    const auto file = folder / "new.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    // A drawing that was never read from a file has no version of its own to keep, so the current
    // one, AC1032, is written.
    EXPECT_EQ(AcadVer(kest::testing::ReadBytes(file)), "AC1032");
    ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1015), Acad::eOk);
    EXPECT_EQ(AcadVer(kest::testing::ReadBytes(file)), "AC1015");
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    // The version read from the file is what a later save without a version goes by, so it must be
    // the 1015 of this file and not the current one.
    EXPECT_EQ(back.originalFileVersion(), AcDb::kDHL_1015);
}

TEST(SaveVersion, WhatR12CannotHoldIsNamedAndNothingIsWritten) {
    dbtest::TempFolder folder;
    AcDbDatabase database;
    // The host services keep only a pointer to this local database, so it is set back to null
    // before the test ends.
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    {
        // The inner block closes model space when it ends. ModelSpace opens the same record for
        // reading below, which would fail while it is still open for writing.
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        // Two ellipses rather than one, so that the message has to count them and list both
        // handles.
        for (int i = 0; i < 2; ++i) {
            auto* ellipse = new AcDbEllipse(AcGePoint3d(i, 0, 0), AcGeVector3d::kZAxis,
                                            AcGeVector3d(2, 0, 0), 0.5);
            ASSERT_EQ(space->appendAcDbEntity(ellipse), Acad::eOk);
            // Appending hands the entity over to the database but leaves it open, so it is closed
            // here and not deleted.
            ellipse->close();
        }
    }
    const std::vector<AcDbObjectId> ellipses = ModelSpace(database);
    const auto file = folder / "old.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1009),
              Acad::eNotApplicable);
    // The message gives the version, the count and type, and the handles in model space order with
    // a space between them, which lets a user find each entity that stands in the way.
    EXPECT_EQ(database.lastFileError(), L"AC1009 cannot hold 2 ELLIPSE (" + HandleOf(ellipses[0]) +
                                            L" " + HandleOf(ellipses[1]) +
                                            L"); save in a later version");
    // A refused save must leave no file behind, neither an empty one nor one without the ellipses.
    EXPECT_FALSE(std::filesystem::exists(file));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(SaveVersion, AMultilineTextIsSavedInR12AsATextALineWhereItsLinesLie) {
    dbtest::TempFolder folder;
    AcDbDatabase database;
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        auto* text = new AcDbMText;
        // The braces hold a font change, and \P ends the paragraph. Plain TEXT can carry neither,
        // so the save has to strip the codes and split the contents into two lines.
        text->setContents(L"{\\fArial|b1;Первая}\\Pвторая");
        text->setLocation(AcGePoint3d(10, 20, 0));
        text->setTextHeight(2.5);
        // Middle centre attachment puts the location at the centre of the whole text, so neither
        // line lies at (10, 20): one is above it and the other below.
        text->setAttachment(AcDbMText::kMiddleCenter);
        text->setRotation(std::numbers::pi / 6);
        // This overload also returns the id, which the test needs to see under which handle the
        // first line is saved.
        ASSERT_EQ(space->appendAcDbEntity(id, text), Acad::eOk);
        text->close();
    }
    const auto file = folder / "old.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1009), Acad::eOk)
        << database.lastFileError();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
    const std::vector<AcDbObjectId> read = ModelSpace(back);
    ASSERT_EQ(read.size(), 2u);
    // The first line takes over the handle of the multiline text, so whatever referred to that
    // text by handle still finds an entity. The second line needs a handle of its own.
    EXPECT_EQ(read[0].handle(), id.handle());
    // Half a line spacing above and below the middle, across the turned lines.
    const AcGeVector3d up = AcGeVector3d(-0.5, std::sqrt(3.0) / 2, 0) * (2.5 * 5.0 / 3.0 / 2);
    const struct {
        const wchar_t* text;
        AcGePoint3d at;
    } wanted[] = {{L"Первая", AcGePoint3d(10, 20, 0) + up},
                  {L"вторая", AcGePoint3d(10, 20, 0) - up}};
    for (size_t i = 0; i < 2; ++i) {
        const auto* line = AcDbText::cast(read[i].stub()->object());
        ASSERT_NE(line, nullptr);
        EXPECT_STREQ(line->textStringConst(), wanted[i].text);
        // For a text with centre and middle modes the alignment point is the one that places it,
        // while its position follows from the width of the letters. So the alignment point is
        // compared.
        EXPECT_TRUE(line->alignmentPoint().isEqualTo(wanted[i].at)) << i;
        EXPECT_EQ(line->horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(line->verticalMode(), AcDb::kTextVertMid);
        EXPECT_NEAR(line->rotation(), std::numbers::pi / 6, 1e-12);
        EXPECT_EQ(line->height(), 2.5);
    }
    // The check list gives the other program the handle and the type it has to find for each of
    // the two lines.
    kest::testing::WriteBytes(
        folder / "checks.json",
        "{\"entities\": [{\"handle\": \"" + platform::WideToUtf8(HandleOf(read[0])) +
            "\", \"type\": \"TEXT\"}, {\"handle\": \"" + platform::WideToUtf8(HandleOf(read[1])) +
            "\", \"type\": \"TEXT\"}]}");
    const dbtest::ProgramResult audited =
        dbtest::RunScript("dxf_oracle.py", {file.string(), (folder / "checks.json").string()});
    EXPECT_EQ(audited.exitCode, 0) << audited.output << audited.errors;
}

TEST(SaveVersion, ALaterDrawingGoesToR12WithoutTheStandardObjectsButNotWithoutUserData) {
    dbtest::TempFolder folder;
    AcDbDatabase database(false);
    ReadMadeDrawing("R2018", folder, database);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    AcDbObjectId note;
    {
        // The dictionary and both records are closed at the end of this block, before the save
        // reads them.
        AcDbObjectPointer<AcDbDictionary> named(database.namedObjectsDictionaryId(),
                                                AcDb::kForWrite);
        auto* record = new AcDbXrecord;
        // The 0 ends the argument list of acutBuildList. The one chain fills both records, so they
        // differ only in the key they are stored under.
        ResBufChain data(acutBuildList(1, L"сеть", 0));
        record->setFromRbChain(*data.get());
        ASSERT_EQ(named->setAt(L"KEST_NOTE", record, note), Acad::eOk);
        record->close();
        // What the CAD program keeps for itself under its own keys goes unsaid.
        auto* roundTrip = new AcDbXrecord;
        roundTrip->setFromRbChain(*data.get());
        AcDbObjectId kept;
        // This record has the same type and data as the note, yet the message expected below
        // counts one XRECORD. The key alone decides whether a record is reported.
        ASSERT_EQ(named->setAt(L"ACAD_ROUNDTRIP_2008", roundTrip, kept), Acad::eOk);
        roundTrip->close();
    }
    const auto file = folder / "old.dxf";
    AcDbObjectId region;
    for (const AcDbObjectId& id : ModelSpace(database))
        if (AcDbRegion::cast(id.stub()->object()) != nullptr) region = id;
    // The handle of the region goes into the expected message, so the test stops here if the
    // drawing has none.
    ASSERT_FALSE(region.isNull());
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1009),
              Acad::eNotApplicable);
    // Different types are listed in one message, each with its count and handles and a comma
    // between them. The standard dictionaries and the ACAD_ record are absent from it.
    EXPECT_EQ(database.lastFileError(), L"AC1009 cannot hold 1 REGION (" + HandleOf(region) +
                                            L"), 1 XRECORD (" + HandleOf(note) +
                                            L"); save in a later version");
    EXPECT_FALSE(std::filesystem::exists(file));

    // With the two named objects erased, the same save must succeed. That shows they were the
    // whole reason for the refusal.
    for (const AcDbObjectId& id : {region, note}) {
        AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
        ASSERT_EQ(object->erase(), Acad::eOk);
    }
    // In the drawing's own code page the Cyrillic names would be escaped, which the other
    // program does not read back on the SEQEND it makes up for a polyline.
    platform::db::DatabaseAccess::header(database).codePage = "ANSI_1251";
    ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1009), Acad::eOk)
        << database.lastFileError();
    // Leaving out the standard objects and the ACAD_ record gives no warning either, as the user
    // has lost nothing of their own.
    EXPECT_TRUE(database.saveWarnings().empty());
    std::string checks;
    for (const AcDbObjectId& id : ModelSpace(database)) {
        const std::wstring kind = platform::db::DxfTypeName(*id.stub()->object());
        // Every live entity must be found under the handle it had before the save. R12 has no
        // lightweight polyline, so an LWPOLYLINE is expected as a POLYLINE; the other types keep
        // their names. The comma goes before each entry but the first.
        checks += std::string(checks.empty() ? "" : ", ") + "{\"handle\": \"" +
                  platform::WideToUtf8(HandleOf(id)) + "\", \"type\": \"" +
                  (kind == L"LWPOLYLINE" ? "POLYLINE" : platform::WideToUtf8(kind)) + "\"}";
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    kest::testing::WriteBytes(folder / "checks.json", "{\"entities\": [" + checks + "]}");
    const dbtest::ProgramResult audited =
        dbtest::RunScript("dxf_oracle.py", {file.string(), (folder / "checks.json").string()});
    EXPECT_EQ(audited.exitCode, 0) << audited.output << audited.errors;
}

TEST(SaveVersion, ALightweightPolylineIsSavedInR12AsAPolylineWithItsVertices) {
    dbtest::TempFolder folder;
    AcDbDatabase database;
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    auto* polyline = new AcDbPolyline;
    // The arguments after the point are bulge, start width and end width. Only this vertex sets
    // them, so values shifted to a neighbour or swapped among themselves would show.
    polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1.0, 2.0);
    polyline->addVertexAt(1, AcGePoint2d(10, 0));
    polyline->addVertexAt(2, AcGePoint2d(10, 10));
    polyline->setClosed(true);
    // Closure and elevation belong to the polyline and not to a vertex, so they are checked apart
    // from the vertex list below.
    polyline->setElevation(2.5);
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        ASSERT_EQ(space->appendAcDbEntity(id, polyline), Acad::eOk);
        polyline->close();
    }
    const auto file = folder / "old.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1009), Acad::eOk)
        << database.lastFileError();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    const std::string text = kest::testing::ReadBytes(file);
    EXPECT_EQ(text.find("LWPOLYLINE"), std::string::npos);
    // Subclass markers such as AcDbEntity came after R12, so no class name may appear anywhere in
    // the file.
    EXPECT_EQ(text.find("AcDb"), std::string::npos);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
    EXPECT_EQ(back.originalFileVersion(), AcDb::kDHL_1009);
    AcDbObjectPointer<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
    // The vertices written as records of their own must be gathered under the polyline again,
    // which leaves a single entity in model space.
    ASSERT_EQ(space->entityIds().size(), 1u);
    // The type read back is the old style polyline. The reader does not turn it into a lightweight
    // one.
    auto* read = AcDb2dPolyline::cast(space->entityIds()[0].stub()->object());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isClosed());
    EXPECT_EQ(read->elevation(), 2.5);
    std::vector<std::vector<double>> vertices;
    // Each vertex is flattened to x, y, bulge, start width and end width, so that one comparison
    // covers their number, order and values.
    read->subentities()->forEach([&](const AcDbEntity& entity) {
        const auto& vertex = static_cast<const AcDb2dVertex&>(entity);
        vertices.push_back({vertex.position().x, vertex.position().y, vertex.bulge(),
                            vertex.startWidth(), vertex.endWidth()});
    });
    EXPECT_EQ(vertices, (std::vector<std::vector<double>>{
                            {0, 0, 0.5, 1, 2}, {10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}}));
    // The handle is the one the polyline had in the first database, so this also shows that the
    // change of type keeps it.
    kest::testing::WriteBytes(folder / "checks.json",
                              "{\"entities\": [{\"handle\": \"" +
                                  platform::WideToUtf8(platform::db::HandleText(id.handle())) +
                                  "\", \"type\": \"POLYLINE\"}]}");
    const dbtest::ProgramResult audited =
        dbtest::RunScript("dxf_oracle.py", {file.string(), (folder / "checks.json").string()});
    EXPECT_EQ(audited.exitCode, 0) << audited.output;
}

}  // namespace

namespace {

// Handles of the entities of the kind in model space.
std::vector<AcDbObjectId> OfKind(const AcDbDatabase& database, const wchar_t* kind) {
    std::vector<AcDbObjectId> ids = ModelSpace(database);
    // Entities are told apart by their DXF type name and not by class. The match is exact, so
    // "LINE" does not take in "LWPOLYLINE".
    std::erase_if(ids, [&](const AcDbObjectId& id) {
        return platform::db::DxfTypeName(*id.stub()->object()) != kind;
    });
    return ids;
}

TEST(SaveVersion, MultilineTextsAndHatchesOfALaterDrawingGoToR12AsTextsAndLinesEachKindToldOnce) {
    dbtest::TempFolder folder;
    const auto source = folder / "later.dxf";
    const dbtest::ProgramResult made = dbtest::RunScript("make_later.py", {source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    AcDbDatabase database(false);
    ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    // The ids come from the source database before the save, as both the warnings and the check
    // list must speak of the handles it had.
    const std::vector<AcDbObjectId> texts = OfKind(database, L"MTEXT");
    const std::vector<AcDbObjectId> hatches = OfKind(database, L"HATCH");
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(hatches.size(), 2u);
    const auto file = folder / "old.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, AcDb::kDHL_1009), Acad::eOk)
        << database.lastFileError();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The whole list is compared, so there must be one warning for each kind, in this order, and
    // none besides. The two hatches share one with their handles side by side.
    EXPECT_EQ(database.saveWarnings(),
              (std::vector<std::wstring>{
                  L"AC1009 has no multiline texts: saved as a TEXT a line: 1 MTEXT (" +
                      HandleOf(texts[0]) + L")",
                  L"AC1009 has no hatches: saved as the lines of their boundary and pattern: 2 "
                  L"HATCH (" +
                      HandleOf(hatches[0]) + L" " + HandleOf(hatches[1]) + L")"}));

    // The other program finds each under its handle as its first record, and nothing amiss.
    std::string checks;
    // A hatch turns into several lines but has only one handle to pass on, which goes to its first
    // line. The rest are not in the list.
    for (const auto& [id, kind] : {std::pair{texts[0], "TEXT"}, std::pair{hatches[0], "LINE"},
                                   std::pair{hatches[1], "LINE"}})
        checks += std::string(checks.empty() ? "" : ", ") + "{\"handle\": \"" +
                  platform::WideToUtf8(HandleOf(id)) + "\", \"type\": \"" + kind + "\"}";
    kest::testing::WriteBytes(folder / "checks.json", "{\"entities\": [" + checks + "]}");
    const dbtest::ProgramResult audited =
        dbtest::RunScript("dxf_oracle.py", {file.string(), (folder / "checks.json").string()});
    EXPECT_EQ(audited.exitCode, 0) << audited.output << audited.errors;

    // Read back, the hatch about the rounded square is its three straight sides, the round one
    // as eight chords, and five pattern lines
    // (ANSI31 at twice its scale, 6.35 apart), all inside it; read and saved again alike.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
    EXPECT_TRUE(OfKind(back, L"HATCH").empty());
    std::vector<const AcDbLine*> square;
    for (const AcDbObjectId& id : OfKind(back, L"LINE")) {
        const auto* line = AcDbLine::cast(id.stub()->object());
        // Lines that start at x = 30 or beyond are left out, so only those of the hatch about the
        // square are counted: 3 sides, 8 chords and 5 pattern lines, 16 in all.
        if (line->startPoint().x < 30) square.push_back(line);
    }
    EXPECT_EQ(square.size(), 16u);
    for (const AcDbLine* line : square)
        for (const AcGePoint3d& end : {line->startPoint(), line->endPoint()}) {
            EXPECT_GE(end.x, -1e-9);
            EXPECT_LE(end.x, 20 + 1e-9);
            EXPECT_GE(end.y, -1e-9);
            EXPECT_LE(end.y, 21);
        }
    const auto again = folder / "again.dxf";
    ASSERT_EQ(back.saveAs(dbtest::Wide(again).c_str()), Acad::eOk);
    // The drawing read back is saved with no version given, so it stays in R12 and the texts can
    // be compared byte for byte. Only the handle seed is left out.
    EXPECT_EQ(dbtest::WithoutHandSeed(kest::testing::ReadBytes(again)),
              dbtest::WithoutHandSeed(kest::testing::ReadBytes(file)));
}

}  // namespace

namespace {

// The pairs of the first object of the type in the text.
platform::db::DxfPairs FirstObject(const std::string& text, const std::string& type) {
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(text, pairs, error));
    // The code must be 0 as well, since a table also carries the name of its type, as in "2
    // DIMSTYLE" after "0 TABLE", and that would match too early.
    const auto start = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) {
        return pair.code == 0 && pair.text == type;
    });
    // The search for the next object begins one pair on, or it would stop at once on the object's
    // own 0 pair. If the type was not found, start is already the end and must not be moved; the
    // result is then empty.
    const auto end = std::find_if(start + (start != pairs.end() ? 1 : 0), pairs.end(),
                                  [](const auto& pair) { return pair.code == 0; });
    return platform::db::DxfPairs(start, end);
}

// The value of the first pair with the code, or an empty text if there is none. The tests compare
// with "" to show that a group was not written.
std::string GroupOf(const platform::db::DxfPairs& pairs, int code) {
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [code](const auto& pair) { return pair.code == code; });
    return found != pairs.end() ? found->text : "";
}

TEST(SaveVersion, AnArrowBlockR12NamesInGroup5IsSavedInALaterVersionAsItsBlocksHandle) {
    // In a DIMSTYLE the handle stands in group 105, here 2A, which leaves group 5 free for the
    // arrow block's name in R12. TABLES comes before BLOCKS, so the name is read before the block
    // it refers to.
    const std::string r12 =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n70\n1\n"
        "0\nDIMSTYLE\n2\nST\n70\n0\n5\nARCHTICK\n105\n2A\n40\n1\n0\nENDTAB\n0\nENDSEC\n"
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nARCHTICK\n70\n0\n10\n0\n20\n0\n30\n0\n"
        "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
        "0\nEOF\n";
    dbtest::TempFolder folder;
    AcDbDatabase database(false);
    ASSERT_EQ(platform::db::ReadDxfText(database, r12), Acad::eOk) << database.lastFileError();
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    const auto later = folder / "later.dxf";
    const auto older = folder / "older.dxf";
    // One database is saved in both forms, so the link from style to block must serve as a handle
    // in the later version and as a name in R12.
    ASSERT_EQ(database.saveAs(dbtest::Wide(later).c_str(), false, AcDb::kDHL_1032), Acad::eOk);
    ASSERT_EQ(database.saveAs(dbtest::Wide(older).c_str(), false, AcDb::kDHL_1009), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    const std::string block = platform::WideToUtf8(HandleOf(
        platform::db::FindRecord(&database, platform::db::TableKind::kBlock, L"ARCHTICK")));
    const platform::db::DxfPairs style = FirstObject(kest::testing::ReadBytes(later), "DIMSTYLE");
    EXPECT_EQ(GroupOf(style, 105), "2A");
    // The later version refers to the block by its handle in group 342, and group 5 must then be
    // absent, where a name could be taken for a handle.
    EXPECT_EQ(GroupOf(style, 342), block);
    EXPECT_EQ(GroupOf(style, 5), "");
    EXPECT_EQ(GroupOf(FirstObject(kest::testing::ReadBytes(older), "DIMSTYLE"), 5), "ARCHTICK");
}

// A name that finds no block is kept as read, and a later version, which holds the arrow only
// as a block's handle, holds it as an empty block of the name.
TEST(SaveVersion, AnArrowBlockR12NamesButTheDrawingLacksBecomesAnEmptyBlockInALaterVersion) {
    // The header states the code page the bytes of the name are to be read in. The text has no
    // BLOCKS section, so the name cannot be resolved.
    const std::string r12 =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$DWGCODEPAGE\n3\nANSI_1251\n"
        "0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n70\n1\n"
        "0\nDIMSTYLE\n2\nST\n70\n0\n5\n\xD1\xD2\xD0\xC5\xCB\xCA\xC0\n105\n2A\n40\n1\n"
        "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    dbtest::TempFolder folder;
    AcDbDatabase database(false);
    ASSERT_EQ(platform::db::ReadDxfText(database, r12), Acad::eOk) << database.lastFileError();
    const std::vector<std::wstring> told = database.readWarnings();
    // The warning is searched for in the list, so others may stand beside it without failing the
    // test.
    EXPECT_NE(std::find(told.begin(), told.end(),
                        L"the DIMSTYLE ST names the arrow block СТРЕЛКА, which the drawing lacks; "
                        L"kept with its name, as an empty block of it in later versions"),
              told.end());
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    const auto older = folder / "older.dxf";
    const auto later = folder / "later.dxf";
    // The order matters. The save in the later version adds the empty block to this database, and
    // the R12 file is to show the drawing before that.
    ASSERT_EQ(database.saveAs(dbtest::Wide(older).c_str(), false, AcDb::kDHL_1009), Acad::eOk);
    ASSERT_EQ(database.saveAs(dbtest::Wide(later).c_str(), false, AcDb::kDHL_1032), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Saved in its own version first, the drawing gains no block.
    const std::string oldName = "\xD1\xD2\xD0\xC5\xCB\xCA\xC0";
    const std::string olderText = kest::testing::ReadBytes(older);
    EXPECT_EQ(GroupOf(FirstObject(olderText, "DIMSTYLE"), 5), oldName);
    // The first and the last place of the name are the same, so it occurs once, in the style, and
    // no block of that name was written.
    EXPECT_EQ(olderText.find(oldName), olderText.rfind(oldName));
    const AcDbObjectId block =
        platform::db::FindRecord(&database, platform::db::TableKind::kBlock, L"СТРЕЛКА");
    ASSERT_FALSE(block.isNull());
    const platform::db::DxfPairs style = FirstObject(kest::testing::ReadBytes(later), "DIMSTYLE");
    EXPECT_EQ(GroupOf(style, 342), platform::WideToUtf8(HandleOf(block)));
    EXPECT_EQ(GroupOf(style, 5), "");

    // The other program reads the file and writes it again, which shows that it too follows the
    // handle to the block and keeps both.
    const auto resaved = folder / "resaved.dxf";
    const dbtest::ProgramResult ezdxf =
        dbtest::RunScript("ezdxf_resave.py", {later.string(), resaved.string()});
    ASSERT_EQ(ezdxf.exitCode, 0) << ezdxf.output;
    EXPECT_NE(ezdxf.output.find("ST\tСТРЕЛКА\n"), std::string::npos) << ezdxf.output;
    // Both files must lead from the style through the handle to a block of the right name. The
    // database is declared before the pointers, so they close before it goes.
    for (const auto& file : {later, resaved}) {
        AcDbDatabase back(false);
        ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk) << back.lastFileError();
        AcDbObjectPointer<AcDbDimStyleTableRecord> read(
            platform::db::FindRecord(&back, platform::db::TableKind::kDimStyle, L"ST"),
            AcDb::kForRead);
        ASSERT_EQ(read.openStatus(), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> arrow(read->dimblk(), AcDb::kForRead);
        ASSERT_EQ(arrow.openStatus(), Acad::eOk);
        const ACHAR* name = L"";
        arrow->getName(name);
        EXPECT_STREQ(name, L"СТРЕЛКА");
    }
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(later).c_str()), Acad::eOk);
    const auto again = folder / "again.dxf";
    ASSERT_EQ(back.saveAs(dbtest::Wide(again).c_str()), Acad::eOk);
    // Once the empty block is in the file, another read and save must add nothing: the texts are
    // equal but for the handle seed.
    EXPECT_EQ(dbtest::WithoutHandSeed(kest::testing::ReadBytes(again)),
              dbtest::WithoutHandSeed(kest::testing::ReadBytes(later)));
}

}  // namespace
