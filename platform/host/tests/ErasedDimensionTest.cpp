// A dimension erased in a session on a drawing ezdxf wrote leaves its picture out of the saved
// file; an undo brings it back, and a picture an insert uses stays.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

const std::string kOracle = std::string(KEST_TEST_SCRIPTS) + "/../../db/tests/dimension_oracle.py";

struct EraseCase {
    const char* script;
    const char* saved;  // the anonymous blocks of the saved drawing, then the inserts of pictures
};

void PrintTo(const EraseCase& erase, std::ostream* out) { *out << erase.script; }

class ErasedDimension : public ::testing::TestWithParam<EraseCase> {};

TEST_P(ErasedDimension, TheSavedDrawingKeepsThePicturesSomethingLiveDraws) {
    kest::testing::TempFolder folder;
    const std::string source = (folder / "dimensions.dxf").string();
    const std::string saved = (folder / "saved.dxf").string();
    const auto made = kest::testing::RunProgram({"/usr/bin/python3", kOracle, "make", source});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    kest::testing::WriteBytes(folder / "run.scr", GetParam().script);
    const auto run = kest::testing::RunProgram({KEST_CADHOST, "--open", source, "--script",
                                                (folder / "run.scr").string(), "--save", saved});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto read = kest::testing::RunProgram({"/usr/bin/python3", kOracle, "anonymous", saved});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, GetParam().saved);
}

// The drawing: a dimension along y = 5 whose picture an insert uses, one along y = 20, and an
// insert of an anonymous block of one line.
INSTANTIATE_TEST_SUITE_P(
    ScriptsOnADrawingOfTwoDimensions, ErasedDimension,
    ::testing::Values(EraseCase{"ERASE\n15,20\n\n", "*D 10\n*U 1\nINSERTS 1\n"},
                      EraseCase{"ERASE\n15,20\n\nU\n", "*D 10\n*D 10\n*U 1\nINSERTS 1\n"},
                      EraseCase{"ERASE\n5,5\n15,20\n\n", "*D 10\n*U 1\nINSERTS 1\n"}));

}  // namespace
