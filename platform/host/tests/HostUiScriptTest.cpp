/*
 * Runs the host program as a child process on a small generated drawing and checks what its
 * scripts print, return or save. The fixture writes that drawing before each test, and run() turns
 * a script text into a file and a command line for the host. The tests then judge the exit code
 * and the two output streams. Where the effect is on disk, LineCount opens the saved file again in
 * the test's own process. Each test gets its own fixture object, so one test's folder and drawing
 * are not seen by the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// Scripts run with a module that offers a menu for lines, a default menu, a command DROPBOX
// that opens a window taking files and a command METER that runs the progress meter.
class HostUiScript : public ::testing::Test {
protected:
    // The picks in the scripts rely on these places: 5,0 and 5,10 lie on the two lines, 52,0 lies
    // on the circle (centre 50, radius 2) and 30,30 lies on nothing. Moving an entity here means
    // changing the scripts too.
    void SetUp() override {
        AcDbDatabase database;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        for (double y : {0.0, 10.0}) {
            auto* line = new AcDbLine({0, y, 0}, {10, y, 0});
            // Once appended, the entity belongs to the database, so it is closed here and not
            // deleted.
            space->appendAcDbEntity(line);
            line->close();
        }
        auto* circle = new AcDbCircle({50, 0, 0}, AcGeVector3d::kZAxis, 2);
        space->appendAcDbEntity(circle);
        circle->close();
        // Ends the write access to model space before the database is saved; otherwise the pointer
        // would hold the record open until SetUp returns.
        space.close();
        drawing = (folder / "lines.dxf").string();
        // A fatal failure in SetUp makes the test framework skip the test body, so no script runs
        // without its drawing.
        ASSERT_EQ(database.saveAs(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
    }

    // Starts a new host process for each call, with the module loaded and the fixture's drawing
    // open. Calls in one test share the name run.scr and the same drawing, so a run that saves
    // changes what the next one opens. The extra arguments go after the script.
    kest::testing::ProgramResult run(const std::string& script,
                                     const std::vector<std::string>& more = {}) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        std::vector<std::string> arguments{
            KEST_CADHOST, "--load",   KEST_HOST_UI_MODULE,          "--open",
            drawing,      "--script", (folder / "run.scr").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return kest::testing::RunProgram(arguments);
    }

    // The lines of a saved drawing's model space.
    static int LineCount(const std::string& path) {
        // The first argument leaves out the default content, which readDwgFile needs because it
        // fills the database itself; the second keeps the database apart from any document.
        AcDbDatabase database(false, true);
        // A fatal assertion can't be used in a function that returns a value, so a failed read is
        // recorded and the count goes on.
        EXPECT_EQ(database.readDwgFile(platform::Utf8ToWide(path).c_str()), Acad::eOk) << path;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        int lines = 0;
        AcDbBlockTableRecordIterator* walk = nullptr;
        space->newIterator(walk);
        for (; !walk->done(); walk->step()) {
            // Every entity the iterator opens is closed in the same step, line or not. The cast
            // gives null for other classes, so the fixture's drawing counts 2 and its circle is
            // passed over.
            AcDbEntity* entity = nullptr;
            walk->getEntity(entity, AcDb::kForRead);
            if (AcDbLine::cast(entity) != nullptr) ++lines;
            entity->close();
        }
        // The caller owns the iterator that newIterator hands out.
        delete walk;
        return lines;
    }

    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    kest::testing::TempFolder folder;
    std::string drawing;
};

TEST_F(HostUiScript, PicksGatherASelectionWhoseObjectMenuIsOfferedForAllOfIt) {
    // The third pick repeats the first line, so three picks leave a selection of two and the menu
    // must report 2 objects, not 3.
    const auto result = run("PICK 5,0\nPICK 5,10\nPICK 5,0\nRIGHTCLICK Line info\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "[ ] Line info")) << result.output;
    EXPECT_TRUE(Has(result.output, "Line menu item 7 for 2 objects"))
        << "a second pick of one line adds nothing\n"
        << result.output;
}

TEST_F(HostUiScript, ASelectionOfMixedObjectsOrAPickOfNothingGetsNoLineMenu) {
    // The second pick hits the circle at 50 + 2 = 52, so the selection holds a line and a circle.
    // Choosing the line menu's item then has to fail the run and name the item in the errors.
    const auto mixed = run("PICK 5,0\nPICK 52,0\nRIGHTCLICK Line info\n");
    EXPECT_EQ(mixed.exitCode, 1) << mixed.output;
    EXPECT_TRUE(Has(mixed.errors, "Line info")) << mixed.errors;
    const auto empty = run("PICK 30,30\n");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(Has(empty.errors, "nothing to pick")) << empty.errors;
}

TEST_F(HostUiScript, WithNothingSelectedARightClickOffersTheDefaultMenu) {
    // The first click names no item and the second chooses one; exit code 0 needs both to be
    // accepted.
    const auto result = run("RIGHTCLICK\nRIGHTCLICK Zoom all\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "[ ] Zoom all")) << result.output;
    EXPECT_FALSE(Has(result.output, "Line info")) << result.output;
    EXPECT_TRUE(Has(result.output, "Default menu item 7 for 0 objects")) << result.output;
}

TEST_F(HostUiScript, DroppedFilesReachTheWindowThatTakesThem) {
    const auto none = run("DROP \"/tmp/a.dxf\"\n");
    EXPECT_EQ(none.exitCode, 1) << "no window takes files yet";
    // The quotes keep the blank inside the first path, so the drop holds two files and not three.
    // The test doesn't create them: only the names that arrive are checked.
    const auto result = run("DROPBOX\nDROP \"/data/first plan.dxf\" \"/data/second.dxf\"\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Dropped /data/first plan.dxf")) << result.output;
    EXPECT_TRUE(Has(result.output, "Dropped /data/second.dxf")) << result.output;
    EXPECT_EQ(run("DROPBOX\nDROP\n").exitCode, 1) << "a drop of no file";
}

TEST_F(HostUiScript, TheProgressMeterShowsInTheLogWhenItStartsAndEnds) {
    const auto result = run("METER\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "[progress] Counting 0..3 started")) << result.output;
    EXPECT_TRUE(Has(result.output, "[progress] Counting 0..3 ended")) << result.output;
}

// The drawings a command opened are saved over their files with --save-each, the one opened
// first too; without it they are left as they were.
TEST_F(HostUiScript, SaveEachSavesEveryDrawingStillOpen) {
    const std::string other = (folder / "other.dxf").string();
    {
        // The block ends the database's life before the host opens the file it wrote, a drawing
        // without entities.
        AcDbDatabase database;
        ASSERT_EQ(database.saveAs(platform::Utf8ToWide(other).c_str()), Acad::eOk);
    }
    const std::string script = "OPENDRAWING\n" + other + "\n";
    // The run without the option has to come first, as the second one changes the file. The count
    // stays 0 after the first run and becomes 1 after the second.
    auto result = run(script);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(LineCount(other), 0);
    result = run(script, {"--save-each"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(LineCount(other), 1);
    // The drawing opened first still has just its own two lines, so saving it neither lost them
    // nor mixed in the other drawing's line.
    EXPECT_EQ(LineCount(drawing), 2);
}

}  // namespace
