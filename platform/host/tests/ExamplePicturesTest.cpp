// The example plug-in's pictures dialog as its picture shows it, kind by kind, against golden
// images: bitmaps and owner-drawn buttons, a wrapped check box, a tree with icons and state
// marks, an editable list with its toolbar and a property grid whose rows overflow.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

const std::string kCompare = std::string(KEST_TEST_SCRIPTS) + "/compare_pictures.py";
const std::filesystem::path kGolden = std::filesystem::path(KEST_TEST_DATA) / "pictures";

// A part of the dialog, in dialog units of its template.
struct Units {
    int left, top, right, bottom;
};

struct PictureCase {
    const char* kind;
    Units units;
};

void PrintTo(const PictureCase& shown, std::ostream* out) { *out << shown.kind; }

// Dialog units of "MS Shell Dlg" 8 (6 by 13 pixels for 4 by 8 units), rounded as
// MapDialogRect rounds, in the picture below the frame's border and the caption bar.
int Across(int units) { return (units * 6 + 2) / 4 + 1; }
int Down(int units) { return (units * 13 + 4) / 8 + 1 + 22; }

class ExamplePictures : public ::testing::TestWithParam<PictureCase> {
protected:
    static void SetUpTestSuite() {
        folder = new kest::testing::TempFolder;
        kest::testing::WriteBytes(*folder / "run.scr", "PICTURES\n[OK@400]\n");
        run = new kest::testing::ProgramResult(kest::testing::RunProgram(
            {KEST_CADHOST, "--load", KEST_EXAMPLE_MODULE, "--script",
             (*folder / "run.scr").string(), "--dialog-pictures", (*folder / "shown").string()}));
    }
    static void TearDownTestSuite() {
        delete run;
        delete folder;
    }

    static kest::testing::TempFolder* folder;
    static kest::testing::ProgramResult* run;
};

kest::testing::TempFolder* ExamplePictures::folder = nullptr;
kest::testing::ProgramResult* ExamplePictures::run = nullptr;

TEST_P(ExamplePictures, EachKindLooksAsItsGoldenImage) {
    ASSERT_EQ(run->exitCode, 0) << run->output << run->errors;
    const std::filesystem::path picture = *folder / "shown" / "01-400.png";
    ASSERT_TRUE(std::filesystem::is_regular_file(picture));
    const Units& units = GetParam().units;
    const std::filesystem::path golden = kGolden / (std::string(GetParam().kind) + ".png");
    const auto compared = kest::testing::RunProgram(
        {"/usr/bin/python3", kCompare, "compare", picture.string(),
         std::to_string(Across(units.left)), std::to_string(Down(units.top)),
         std::to_string(Across(units.right)), std::to_string(Down(units.bottom)), golden.string()});
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExamplePictures,
                         ::testing::Values(PictureCase{"buttons", {7, 7, 87, 23}},
                                           PictureCase{"wrapped-check-box", {7, 28, 117, 54}},
                                           PictureCase{"tree", {7, 58, 117, 148}},
                                           PictureCase{"editable-list", {124, 7, 293, 85}},
                                           PictureCase{"property-grid", {124, 89, 293, 150}}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.kind))
                                 name += ch == '-' ? '_' : ch;
                             return name;
                         });

}  // namespace
