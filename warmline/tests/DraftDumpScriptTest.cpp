// The drawing dump of a plan written by ezdxf (draft_dump.py), taken through the plug-in in
// cadhost: the listing beside the drawing, byte for byte as the script writes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/tests/PluginSession.h"

namespace {

class DraftDumpScript : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Dump(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {"/usr/bin/python3",
                                            std::string(KEST_TEST_SCRIPTS) + "/draft_dump.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    void SetUp() override {
        PluginSession::SetUp();
        std::filesystem::create_directories(plans);
        // The first run writes the options file; the surface's mark comes from the terrain.
        Run();
        SetOptions({"mark-opt/use-dynamic-DTM=true"});
    }

    // The session keeps the drawing's path in lower case; the listing goes beside it.
    std::string SessionPath() const {
        CString path(platform::Utf8ToWide(drawing.string()).c_str());
        return platform::WideToUtf8(path.MakeLower().GetString());
    }
    // The folders are found whatever their case; the new file takes the session's.
    std::filesystem::path Listing() const { return plans / "plan.dxf.txt"; }

    kest::testing::ProgramResult RunDump(int times) const {
        std::string script;
        for (int i = 0; i < times; ++i) script += "ВЛ_ЧЕРТЕЖ_ДАМП\n";
        Script(script);
        return Run(KEST_WARMLINE, {"--open", drawing.string()});
    }

    void ExpectListing() const {
        const std::filesystem::path expected = folder / "expected.txt";
        const auto wrote = Dump({"expect", drawing.string(), SessionPath(), expected.string()});
        ASSERT_EQ(wrote.exitCode, 0) << wrote.errors;
        EXPECT_EQ(kest::testing::ReadBytes(Listing()), kest::testing::ReadBytes(expected));
    }

    std::filesystem::path plans = folder / "Планы" / "Network";
    std::filesystem::path drawing = plans / "Plan.dxf";
};

TEST_F(DraftDumpScript, TheListingOfTracesAndPointsIsWrittenOnceBesideTheDrawing) {
    ASSERT_EQ(Dump({"write", drawing.string()}).exitCode, 0);
    const kest::testing::ProgramResult run = RunDump(2);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(plans), {}), 2) << run.output;
    ExpectListing();
}

TEST_F(DraftDumpScript, AnEmptyDrawingGivesTheBareHeadings) {
    ASSERT_EQ(Dump({"empty", drawing.string()}).exitCode, 0);
    const kest::testing::ProgramResult run = RunDump(1);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ExpectListing();
}

TEST_F(DraftDumpScript, AFolderInTheListingsPlaceIsReportedAndLeftAlone) {
    ASSERT_EQ(Dump({"empty", drawing.string()}).exitCode, 0);
    std::filesystem::create_directory(Listing());
    const kest::testing::ProgramResult run = RunDump(1);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The platform's text of the failed open, after a line break.
    EXPECT_NE(run.output.find("\nAccess to " + SessionPath() + ".txt was denied."),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(Listing()));
    EXPECT_TRUE(std::filesystem::is_empty(Listing()));
}

TEST_F(DraftDumpScript, AListingTheDiskRefusesIsReportedAndTheCommandEnds) {
    ASSERT_EQ(Dump({"write", drawing.string()}).exitCode, 0);
    // Opens as any file does; every write then finds the disk full.
    std::filesystem::create_symlink("/dev/full", Listing());
    const kest::testing::ProgramResult run = RunDump(1);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The platform's text of the failed write, after a line break.
    EXPECT_NE(
        run.output.find("\nAn unknown error occurred while accessing " + SessionPath() + ".txt."),
        std::string::npos)
        << run.output;
}

}  // namespace
