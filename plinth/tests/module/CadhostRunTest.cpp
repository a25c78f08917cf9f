/*
 * Runs the cadhost program with the Plinth.dll module loaded, feeds it a command script, and
 * checks its exit code, its printed output and the drawing it saves. The fixture owns a temporary
 * folder in which the source drawing, the script and the saved result lie side by side. The source
 * is written by the database classes in this process, so the host is tested on a file it did not
 * make itself. Saved drawings go to the oracle scripts for judgement, and one test also reads its
 * drawing back here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/tests/OracleSupport.h"

namespace {

// The host is expected beside the running test binary, which Linux names through /proc/self/exe,
// so the working directory does not matter. If the link cannot be read, the error_code overload
// gives an empty path instead of throwing, and the result is the bare relative name "cadhost".
std::filesystem::path Cadhost() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

class CadhostRun : public testing::Test {
protected:
    // Two lines and a circle in model space, saved by our own writer.
    std::string makeDrawing() {
        AcDbDatabase database;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        // The casts give the braced list a single element type; a line pointer and a circle
        // pointer side by side would not deduce one.
        for (AcDbEntity* entity :
             {static_cast<AcDbEntity*>(new AcDbLine({0, 0, 0}, {10, 0, 0})),
              static_cast<AcDbEntity*>(new AcDbLine({0, 2, 0}, {10, 2, 0})),
              static_cast<AcDbEntity*>(new AcDbCircle({5, 5, 0}, AcGeVector3d::kZAxis, 1.5))}) {
            AcDbObjectId id;
            platform::db::AppendNewEntity(*space, entity, id);
        }
        // Model space is open for write until here; closing it first means that saveAs meets no
        // record still being edited.
        space.close();
        const std::string file = (folder / "network.dxf").string();
        // An ASSERT cannot stand here because it returns without a value, so a failed save is
        // recorded and the path is still handed back.
        EXPECT_EQ(database.saveAs(platform::Utf8ToWide(file).c_str()), Acad::eOk);
        return file;
    }

    kest::testing::ProgramResult run(const std::string& script, const std::string& saved) {
        kest::testing::WriteBytes(folder / "edit.scr", script);
        return kest::testing::RunProgram({Cadhost().string(), "--load", "Plinth.dll", "--open",
                                          makeDrawing(), "--script", (folder / "edit.scr").string(),
                                          "--save", saved});
    }

    // GoogleTest builds a new fixture for each test, so fixed names such as edit.scr cannot clash
    // between tests.
    kest::testing::TempFolder folder;
};

TEST_F(CadhostRun, PlinthLoadsIntoTheSessionAndTheEditedDrawingReadsBackCleanly) {
    const std::string saved = (folder / "edited.dxf").string();
    // Copy both lines up, erase the circle, take the erasure back, move the circle, and
    // erase the last copy for good.
    const auto result =
        run("COPY\nALL\n\n0,0\n0,10\n"
            "ERASE\nL\n\nU\n"
            "ERASE\nALL\n\nU\n"
            "MOVE\nL\n\n0,0\n1,1\n",
            saved);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Command: MOVE"), std::string::npos);

    // With false the database starts without default contents, which is what ObjectARX wants of
    // one that readDwgFile will fill.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(platform::Utf8ToWide(saved).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
    // Three entities and their three copies make six, since each ERASE is followed by a U. The
    // lines start at y = 0 and 2, and their copies, 10 higher, at 10 and 12.
    EXPECT_EQ(space->entityIds().size(), 6u);
    plinthtest::ExpectScriptAgrees(
        "cadhost_oracle.py",
        R"({"counts": {"LINE": 4, "CIRCLE": 2}, "line_starts": [[0, 0], [0, 2], [0, 10], [0, 12]]})",
        {saved});
}

// The script answers MOVE's base point with 0,0 and then ends, so the second point is still being
// asked for. The host must report that and save no drawing.
TEST_F(CadhostRun, AScriptThatEndsInsideAPromptExitsWithFailure) {
    const std::string saved = (folder / "edited.dxf").string();
    const auto result = run("MOVE\nALL\n\n0,0\n", saved);
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.errors.find("inside a prompt"), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(saved));
}

TEST_F(CadhostRun, ThePlanPolylineSelfTestPrintsNothingAndLeavesItsDrawing) {
    const std::string saved = (folder / "selftest.dxf").string();
    kest::testing::WriteBytes(folder / "check.scr", "PLANCHECK\n");
    const auto result = kest::testing::RunProgram(
        {Cadhost().string(), "--load", "Plinth.dll", "--load", KEST_PLAN_CHECK_MODULE, "--open",
         makeDrawing(), "--script", (folder / "check.scr").string(), "--save", saved});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The search for complaints starts at the echoed command, so text printed earlier, while
    // modules load, is not held against the self-test.
    const size_t command = result.output.find("PLANCHECK");
    ASSERT_NE(command, std::string::npos) << result.output;
    for (const char* complaint : {"error", "tmpDist", "failDist"})
        EXPECT_EQ(result.output.find(complaint, command), std::string::npos) << result.output;
    // 7 closest-point lines; two courses with 12 tangents each.
    plinthtest::ExpectScriptAgrees("plan_selftest_oracle.py",
                                   R"({"polylines": {"0": 1, "Test_line2d_move": 1,
                                       "Test_line2d_intersect": 1, "Test_line2d_closest_pnt": 7,
                                       "Test_line2d_first_deriv": 26}})",
                                   {saved});
}

}  // namespace
