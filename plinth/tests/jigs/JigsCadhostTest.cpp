/*
 * Runs the jigs from end to end inside a separate cadhost process. The test builds a drawing with
 * one block, writes a command script, lets the host play it and save a DXF file, and then has
 * jig_oracle.py compare that file with the expected blocks and polylines. The steps depend on each
 * other, since the host needs the drawing and the script, and the comparison needs a host that
 * ended well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/tests/OracleSupport.h"

namespace {

std::filesystem::path Cadhost() {
    std::error_code error;
    // The link /proc/self/exe names the running test program, so cadhost must lie in the same
    // folder. This works on Linux; if the link can't be read, the path is just the bare program
    // name.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

// The block KW: base point (1, 2), a circle and the attributes НОМЕР "1" at (3, 2) and ТИП
// "КТ" at (3, 0).
std::string MakeDrawing(const std::filesystem::path& file) {
    AcDbDatabase database;
    AcDbObjectId blockId;
    {
        // The inner scope closes the block table before its new record is opened for writing
        // below.
        AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForWrite);
        auto block = std::make_unique<AcDbBlockTableRecord>();
        block->setName(L"KW");
        block->setOrigin(AcGePoint3d(1, 2, 0));
        // The table takes over the record, and blockId is how it is found again.
        EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(block), blockId), Acad::eOk);
    }
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    // The casts give the list one common element type, without which it could not be deduced.
    for (AcDbEntity* entity :
         {static_cast<AcDbEntity*>(new AcDbCircle({1, 2, 0}, AcGeVector3d::kZAxis, 1.0)),
          static_cast<AcDbEntity*>(new AcDbAttributeDefinition({3, 2, 0}, L"1", L"НОМЕР")),
          static_cast<AcDbEntity*>(new AcDbAttributeDefinition({3, 0, 0}, L"КТ", L"ТИП"))}) {
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(*block, entity, id), Acad::eOk);
    }
    // Ends the write opening before the database is saved.
    block.close();
    EXPECT_EQ(database.saveAs(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    return file.string();
}

TEST(JigsInSession, WhatTheScriptedJigsPlaceReadsBackInAnIndependentReader) {
    kest::testing::TempFolder folder;
    const std::string saved = (folder / "placed.dxf").string();
    // One answer stands on each line: ~ moves the cursor, ^C cancels and an empty line is Enter.
    // The single letters in the polyline commands are the keywords for undo, arc and line.
    kest::testing::WriteBytes(folder / "jigs.scr",
                              // A block at (5, 5) twice its size; one under a UCS turned a
                              // quarter about (10, 0) at half its size; one cancelled.
                              "JIGBLOCK\nKW\n2\n~1,1\n5,5\n"
                              "JIGUCS\n10,0\n90\n"
                              "JIGBLOCK\nKW\n0.5\n~2,2\n3,4\n"
                              "JIGBLOCK\nKW\n1\n^C\n"
                              "JIGWORLD\n"
                              // A reference with its attributes dragged, another cancelled.
                              "JIGREF\nKW\n~3,3\n20,10\n"
                              "JIGREF\nKW\n^C\n"
                              // A plan polyline with one point taken back.
                              "JIGPLINE\n0,0\n10,0\nО\n10,5\n20,5\n\n"
                              // Line, two tangent arcs, line.
                              "JIGBULGE\n0,0\n10,0\nД\n~15,2\n20,10\n30,10\nЛ\n40,10\n\n");
    const auto result =
        kest::testing::RunProgram({Cadhost().string(), "--load", "Plinth.dll", "--load",
                                   KEST_JIG_MODULE, "--open", MakeDrawing(folder / "blocks.dxf"),
                                   "--script", (folder / "jigs.scr").string(), "--save", saved});
    // Fatal, as there may be no saved file to compare after a failed run; the host's output is
    // shown instead.
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The cancelled commands leave no block behind, so this message is the sign that cancelling
    // was noticed.
    EXPECT_NE(result.output.find("Not placed."), std::string::npos) << result.output;
    // Three blocks are expected from five placements, two being cancelled. Attribute places count
    // from the insertion point: (3, 2) less the base point (1, 2) gives (2, 0), and (3, 0) gives
    // (2, -2). The first polyline lacks (10, 0), which was taken back.
    plinthtest::ExpectScriptAgrees("jig_oracle.py", R"({
        "blocks": [
            {"pick": [5, 5, 0], "ucs": {"origin": [0, 0, 0], "angle": 0}, "scale": 2},
            {"pick": [3, 4, 0], "ucs": {"origin": [10, 0, 0], "angle": 90}, "scale": 0.5},
            {"pick": [20, 10, 0], "ucs": {"origin": [0, 0, 0], "angle": 0}, "scale": 1,
             "attributes": {"НОМЕР": ["1", [2, 0, 0]], "ТИП": ["КТ", [2, -2, 0]]}}],
        "polylines": [
            {"points": [[0, 0], [10, 5], [20, 5]], "kinds": ["line", "line"]},
            {"points": [[0, 0], [10, 0], [20, 10], [30, 10], [40, 10]],
             "kinds": ["line", "arc", "arc", "line"]}]})",
                                   {saved});
}

}  // namespace
