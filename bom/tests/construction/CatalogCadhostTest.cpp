/*
 * Runs the catalogue commands in a separate cadhost process and checks them from outside, through
 * its printed "=>" lines and the DXF files it saves. A test builds a script, run() plays it on a
 * drawing and saves the result under another name, and oracle() lets a Python script judge or
 * prepare a drawing. Each run is a new process, so data can pass from one to the next only through
 * files in the fixture's folder. The parameterised suite does the same for the viewer dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "bom/tests/BesideTests.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec_testing::Beside;

// The catalogue through the check module in the headless session, and the drawings it saves
// read by ezdxf.
class CatalogCadhost : public testing::Test {
protected:
    std::string path(const char* name) const { return (folder / name).string(); }

    // Saves a new database to give cadhost something to open, and returns the path so the call can
    // stand directly as an argument of run().
    std::string emptyDrawing() {
        AcDbDatabase database;
        EXPECT_EQ(database.saveAs(platform::Utf8ToWide(path("empty.dxf")).c_str()), Acad::eOk);
        return path("empty.dxf");
    }

    // The script goes to run.scr, which the next call overwrites. KestSpec.dll is named before the
    // check module on the command line. The run is given 120 seconds.
    kest::testing::ProgramResult run(const std::string& drawing, const std::string& script,
                                     const std::string& saved) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        return kest::testing::RunProgram({Beside("cadhost").string(), "--load", "KestSpec.dll",
                                          "--load", KEST_CATALOG_CHECK_MODULE, "--open", drawing,
                                          "--script", path("run.scr"), "--save", saved},
                                         std::chrono::seconds(120));
    }

    // The first argument picks the script's mode: "foreign" makes a drawing, "check" and "kept"
    // examine one. Exit code 0 means success.
    kest::testing::ProgramResult oracle(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{
            "/usr/bin/python3",
            (std::filesystem::path(KEST_TEST_DATA).parent_path() / "catalog_oracle.py").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    kest::testing::TempFolder folder;
};

TEST_F(CatalogCadhost, DevicesAddedInOneSessionReadBackInTheNextAndInEzdxf) {
    // SPECADD takes a key, a count, then that many pairs of name and value, one line each. With
    // count 4 the empty lines matter: Пусто gets an empty value, and the next empty line is a
    // property name whose value is "без имени". The second device has an empty key.
    const auto first =
        run(emptyDrawing(),
            "SPECLOAD\n"
            "SPECADD\nОтвод;100\n4\nДу\n100\nМарка\n<A&B> \"в\"\nПусто\n\n\nбез имени\n"
            "SPECADD\n\n1\nЯ\nпоследний\n"
            "SPECADD\nАрматура\n1\nx\n1\n",
            path("first.dxf"));
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    EXPECT_NE(first.output.find("=> load 1"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("=> add 0"), std::string::npos) << first.output;

    const auto second =
        run(emptyDrawing(), "SPECREAD\n" + path("first.dxf") + "\n", path("second.dxf"));
    ASSERT_EQ(second.exitCode, 0) << second.output << second.errors;
    // Devices and properties come back sorted, not in the order they were added: the empty key
    // leads although it was added second, and the empty property name stands before Ду.
    EXPECT_NE(second.output.find("=> read 1 load 1\n=> device []\n=> prop [Я]=[последний]\n"
                                 "=> device [Арматура]\n=> prop [x]=[1]\n"
                                 "=> device [Отвод;100]\n=> prop []=[без имени]\n"
                                 "=> prop [Ду]=[100]\n=> prop [Марка]=[<A&B> \"в\"]\n"
                                 "=> prop [Пусто]=[]\n=> end"),
              std::string::npos)
        << second.output;

    kest::testing::WriteBytes(folder / "expected.json",
                              R"({"": {"Я": "последний"}, "Арматура": {"x": "1"},)"
                              R"( "Отвод;100": {"": "без имени", "Ду": "100",)"
                              R"( "Марка": "<A&B> \"в\"", "Пусто": ""}})");
    const auto checked = oracle({"check", path("first.dxf"), path("expected.json")});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
}

TEST_F(CatalogCadhost, ADevicesEntryOfAnUnknownClassIsLeftAloneThroughASave) {
    // The oracle makes a drawing whose entry the catalogue cannot load. Load and add both report
    // 0, yet the session itself ends with exit code 0 and saves, so the last step can check that
    // the entry survived.
    const auto made = oracle({"foreign", path("foreign.dxf")});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    const auto result =
        run(path("foreign.dxf"), "SPECLOAD\nSPECADD\nk\n1\na\n1\n", path("kept.dxf"));
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("=> load 0"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("=> add 0"), std::string::npos) << result.output;
    const auto kept = oracle({"kept", path("kept.dxf")});
    EXPECT_EQ(kept.exitCode, 0) << kept.output << kept.errors;
}

// The viewer answered as a user would: a key chosen, a property row of that key picked. A row
// the chosen key does not have fails the run, so the script checks what the list shows.
struct ViewerCase {
    const char* what;
    const char* answer;
    bool shows;
};

// GoogleTest finds this overload by argument lookup and prints the case's description instead of
// its raw bytes.
void PrintTo(const ViewerCase& viewer, std::ostream* out) { *out << viewer.what; }

class CatalogViewer : public CatalogCadhost, public testing::WithParamInterface<ViewerCase> {};

TEST_P(CatalogViewer, ShowsTheChosenKeysProperties) {
    const std::string script =
        std::string("SPECLOAD\nSPECADD\nОтвод;100\n2\nДу\n100\nМарка\n<A>\n") +
        "SPECADD\nАрматура\n1\nx\n1\nSPECVIEW\n" + GetParam().answer + "\n";
    const auto result = run(emptyDrawing(), script, path("viewed.dxf"));
    if (GetParam().shows) {
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find("=> view 1"), std::string::npos) << result.output;
    } else {
        EXPECT_NE(result.exitCode, 0) << result.output;
        EXPECT_NE((result.output + result.errors).find("script line 15"), std::string::npos)
            << result.output << result.errors;
    }
}

// Only the first case picks a row that the list holds. Арматура, which has the property x, is
// selected when the dialog opens, but rows appear only after the selection changes, so picking x
// straight away fails as well. Тройник was never added.
INSTANTIATE_TEST_SUITE_P(
    Answers, CatalogViewer,
    testing::Values(ViewerCase{"a property of the chosen key",
                               "[OK@104] \"Ключ изделия\"=Отвод;100 101=Ду", true},
                    ViewerCase{"the first key is chosen at the start", "[OK@104] 101=x", false},
                    ViewerCase{"a property of the other key",
                               "[OK@104] \"Ключ изделия\"=Отвод;100 101=x", false},
                    ViewerCase{"a key the catalogue does not hold",
                               "[OK@104] \"Ключ изделия\"=Тройник", false}));

}  // namespace
