#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Face.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

std::filesystem::path Cadhost() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

// Two faces on layer 0: the left one at 10.004, the right one rising from 20 to 21.
std::string MakeDrawing(const std::filesystem::path& file) {
    AcDbDatabase database;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
    for (AcDbFace* face :
         {new AcDbFace({0, 0, 10.004}, {10, 0, 10.004}, {0, 10, 10.004}, {0, 10, 10.004}),
          new AcDbFace({20, 0, 20}, {30, 0, 21}, {20, 10, 20}, {20, 10, 20})}) {
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, face), Acad::eOk);
        AcDbObjectPointer<AcDbFace> closing;
        closing.acquire(face);
    }
    space.close();
    EXPECT_EQ(database.saveAs(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    return file.string();
}

TEST(DtmJigInSession, TheMarkUnderTheCursorShowsUntilTheUserCancels) {
    kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "jig.scr",
                              // Over the left face, still there, over the right face, off
                              // every face, a pick, Enter for a fresh line, then Escape.
                              "DTMJIG\n0\nR\n~2,2\n~2,2\n~25,2\n~15,2\n25,5\n\n~2,3\n^C\n");
    const auto result = kest::testing::RunProgram(
        {Cadhost().string(), "--echo", "--load", KEST_DTM_JIG_MODULE, "--open",
         MakeDrawing(folder / "faces.dxf"), "--script", (folder / "jig.scr").string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Each answer is echoed after the prompt it answers: the mark stays while the cursor
    // stays, Enter opens a fresh line and Escape ends the jig.
    std::size_t at = 0;
    for (const char* step :
         {"Mark: 10.00м~2,2", "Mark: 10.00м~25,2", "Mark: 20.50м~15,2", "3D-face's search.25,5",
          "Mark: 20.50м\n", "~2,3", "Mark: 10.00м^C", "Command aborted by user."}) {
        at = result.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << result.output;
    }
}

}  // namespace
