/*
 * Drives the device commands from outside: a script is written, the headless host runs it in its
 * own process and saves the drawing, and a Python reader prints the extended data of the saved
 * blocks. The tests therefore check two things, the text the commands printed and what survived in
 * the file. SetUp writes the catalogue cache, run must come before inserts, and both use fixed
 * file names in the temporary folder, so a second run replaces the first one's results.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/tests/BesideTests.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec_testing::Beside;
// One INSERT's extended data as ezdxf reads it: application to its values.
using Applications = std::map<std::string, std::vector<std::string>>;

// Devices placed and edited in the headless session by its script, the saved drawing read
// with ezdxf.
class DeviceViewsCadhost : public testing::Test {
protected:
    // Two rows that differ in diameter. The scripts pick them as #1, Dn 50, and #2, Dn 80, so
    // their order here matters.
    void SetUp() override {
        spec::DevicesMap devices;
        devices[L"Задвижка"][L"z.xls"].tables = {
            {L"Задвижки",
             {{{L"ГОСТ", L"5762"}, {L"Dn", L"50"}, {L"XDATASAVE", L"1"}},
              {{L"ГОСТ", L"5762"}, {L"Dn", L"80"}, {L"XDATASAVE", L"1"}}}}};
        ASSERT_TRUE(spec::SaveCatalogueCache(CString(folder.Wide("cache.xml").c_str()), devices));
    }

    std::string path(const char* name) const { return (folder / name).string(); }

    // Runs the script after the set-up and saves the drawing; gives what it printed.
    std::string run(const std::string& script) {
        // One script line answers one question, so a missing or extra line shifts all later
        // answers. DVSETUP takes the cache path as its answer.
        kest::testing::WriteBytes(folder / "run.scr",
                                  "DVSETUP\n" + path("cache.xml") + "\n" + script);
        const auto result =
            kest::testing::RunProgram({Beside("cadhost").string(), "--load", "KestSpec.dll",
                                       "--load", KEST_DEVICE_VIEW_CHECK_MODULE, "--script",
                                       path("run.scr"), "--save", path("devices.dxf")},
                                      std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }

    // Every INSERT of the saved drawing by its handle, in drawing order.
    std::vector<std::pair<std::string, Applications>> inserts() const {
        const auto shown = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "xdata_oracle.py").string(),
             "show", path("devices.dxf")},
            std::chrono::seconds(120));
        EXPECT_EQ(shown.exitCode, 0) << shown.errors;
        std::vector<std::pair<std::string, Applications>> found;
        std::istringstream lines(shown.output);
        // A line holds tab-separated fields: handle, application, one field that is skipped, then
        // the values. With exactly three fields the value list is empty; shorter lines are
        // ignored.
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
            if (fields.size() < 3) continue;
            // Looks at the last handle alone, so the lines of one INSERT must follow each other;
            // scattered ones would give several entries.
            if (found.empty() || found.back().first != fields[0]) found.push_back({fields[0], {}});
            found.back().second[fields[1]].assign(fields.begin() + 3, fields.end());
        }
        return found;
    }

    // Gives the first value. A missing application and one without values both read as "(none)",
    // so the checks cannot tell them apart.
    static std::string value(const Applications& data, const std::string& name) {
        const auto found = data.find(name);
        return found == data.end() || found->second.empty() ? "(none)" : found->second[0];
    }

    kest::testing::TempFolder folder;
    // Points the registry at the temporary folder, keeping runs away from the user's settings. It
    // is declared after the folder because its initializer uses the folder's path.
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
};

TEST_F(DeviceViewsCadhost, InsertedDevicesGetViewsAndAreEditedInPlace) {
    // Bracketed lines answer dialogs, plain ones prompts, and an empty line is Enter. The picks
    // lie on the valves: one inserted at (5, 6) and 6 long covers x from 5 to 11, so (8, 6) is its
    // middle, and (23, 0) is the middle of the one at (20, 0).
    const std::string printed =
        run("DVINSERT\n3\n"
            "[OK@117] 123=#1\n[OK@126]\n5,6\n\n"
            "[OK@117] 123=#2\n[OK@126]\n20,0\n\n"
            "[Cancel@117]\n"
            "DVVIEWS\n8,6\n[OK@126]\n30,0\n\n\n"
            "DVPROPS\n23,0\n[Выбрать@130]\n[OK@117] 123=#1\n[OK@130]\n[OK@126]\n");
    EXPECT_NE(printed.find("\tDev Name - Задвижка, Gost - 5762, complex 3/0\n"
                           "\tDev Name - Задвижка, Gost - 5762, complex 3/0"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("complex 3/0, view"), std::string::npos) << printed;
    EXPECT_NE(printed.find("=> props 1"), std::string::npos) << printed;

    const auto found = inserts();
    // Two valves and one view. The edited valve, inserted second, now comes last, because editing
    // draws it anew after the view was added.
    ASSERT_EQ(found.size(), 3u);
    const auto& [firstHandle, first] = found[0];
    EXPECT_NE(value(first, "MAP").find("50"), std::string::npos);
    EXPECT_EQ(value(first, "DEVNAME"), "Задвижка");
    EXPECT_EQ(value(first, "VIEWNAME"), "План");
    EXPECT_EQ(value(first, "THISHANDLE"), firstHandle);
    EXPECT_EQ(value(first, "ISVIEW"), "0");
    EXPECT_EQ(value(first, "COMPLEX"), "3");
    EXPECT_EQ(value(first, "COLLECTION"), "-1");
    // Anchors are stored in the block's own coordinates: in the drawing this valve, inserted at x
    // = 5, has them at 10 and 11. There are four, numbered from 0, so ANCHOR4x is absent.
    EXPECT_EQ(value(first, "ANCHOR2x"), "5.000000");
    EXPECT_EQ(value(first, "ANCHOR3x"), "6.000000");
    EXPECT_EQ(value(first, "ANCHOR4x"), "(none)");
    EXPECT_NE(first.count("MAP"), 0u);
    const Applications& view = found[1].second;
    EXPECT_EQ(value(view, "VIEWNAME"), "Сбоку");
    EXPECT_EQ(value(view, "ISVIEW"), "1");
    // A view is tied to its device by handle: this equals the THISHANDLE of the first valve, while
    // a device that is no view holds 0.
    EXPECT_EQ(value(view, "PARENTHANDLE"), firstHandle);
    EXPECT_EQ(value(view, "COMPLEX"), "3");
    EXPECT_EQ(value(view, "ANCHOR0x"), "(none)");
    // The second valve, edited to the first row, drawn anew in its place.
    const Applications& edited = found[2].second;
    EXPECT_NE(value(edited, "MAP").find("50"), std::string::npos);
    EXPECT_EQ(value(edited, "MAP").find("80"), std::string::npos);
    EXPECT_EQ(value(edited, "ISVIEW"), "0");
    EXPECT_EQ(value(edited, "PARENTHANDLE"), "0");
}

TEST_F(DeviceViewsCadhost, AComplexIsNamedJoinedAndGivenAView) {
    // The second valve joins the first at x = 5, turned half round, so its own x lands at 5 - x
    // and its far end at 5 - 6 = -1. The pick at (-0.8, 0) can hit just that valve, since the
    // first covers 0 to 6.
    const std::string printed =
        run("DVCOMPLEX\n[OK@143] 160=Узел 161=Камера\n[OK@117] 123=#1\n[OK@126]\n0,0\n\n"
            "4,0\n[150@117]\n[OK@117] 123=#2\n[OK@126]\n\n"
            "DVCOMPLEXVIEW\n\n-0.8,0\n[OK@126]\n40,0\n\n\n");
    EXPECT_NE(printed.find("=> complex 1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\nnew complex num = 1"), std::string::npos) << printed;

    const auto found = inserts();
    ASSERT_EQ(found.size(), 3u);
    // The view counts as well: it has to carry the number, name and description of the complex,
    // just as the two valves do.
    for (const auto& [handle, data] : found) {
        EXPECT_EQ(value(data, "COMPLEX"), "1") << handle;
        EXPECT_EQ(value(data, "COMPLEXNAME"), "Узел") << handle;
        EXPECT_EQ(value(data, "COMPLEXDESC"), "Камера") << handle;
    }
    EXPECT_NE(value(found[1].second, "MAP").find("80"), std::string::npos);
    EXPECT_EQ(value(found[2].second, "COMVIEWNUM"), "1");
    // The joined valve, turned against the first, reaches back to x = -1.
    EXPECT_EQ(value(found[2].second, "PARENTHANDLE"), found[1].first);
}

// A pick that hits nothing asks again; Escape then ends the command, placing nothing.
TEST_F(DeviceViewsCadhost, AMissedPickAsksAgainUntilEscape) {
    for (const char* command : {"DVVIEWS", "DVASSEMBLY"}) {
        // The valve inserted at (5, 6) is far from (50, 50), so that pick misses; the \x1b after
        // it is Escape. Each command gets its own run and a newly saved drawing.
        const std::string printed =
            run(std::string("DVINSERT\n3\n[OK@117] 123=#1\n[OK@126]\n5,6\n\n[Cancel@117]\n") +
                command + "\n50,50\n\x1b\n");
        const std::string cancelled = "\nКоманда прервана пользователем.";
        const size_t first = printed.find(cancelled);
        ASSERT_NE(first, std::string::npos) << command << printed;
        EXPECT_NE(printed.find(cancelled, printed.find(command)), first) << command << printed;
        // The one INSERT is the valve placed by DVINSERT; the cancelled command has added none.
        EXPECT_EQ(inserts().size(), 1u) << command;
    }
}

}  // namespace
