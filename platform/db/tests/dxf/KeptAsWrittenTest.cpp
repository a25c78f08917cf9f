// A drawing of another program holding what the layer keeps without using it (a reference to
// a block the drawing lacks, an arc past a full turn) is saved as that program reads its own
// file, and the saved file is saved again alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/HandSeed.h"
#include "platform/testing/FileBytes.h"

namespace {

class KeptAsWritten : public ::testing::TestWithParam<const char*> {
protected:
    // Reads the file, saves it as `saved` and says what reading it told.
    std::vector<std::wstring> readAndSave(const std::filesystem::path& file,
                                          const std::filesystem::path& saved) {
        AcDbDatabase database(false);
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        EXPECT_EQ(database.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk)
            << platform::WideToUtf8(database.lastFileError());
        EXPECT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk)
            << platform::WideToUtf8(database.lastFileError());
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        return database.readWarnings();
    }

    dbtest::TempFolder folder;
};

TEST_P(KeptAsWritten, TheOtherProgramReadsItsOwnDrawingBackAndASecondSaveWritesTheSame) {
    const auto source = folder / "source.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("make_kept.py", {GetParam(), source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    const auto first = folder / "first.dxf";
    const std::vector<std::wstring> told = readAndSave(source, first);
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const std::wstring& warning) {
        return warning.find(L"names the block Нет_такого, which the drawing lacks") !=
               std::wstring::npos;
    }));
    const dbtest::ProgramResult compared =
        dbtest::RunScript("roundtrip_oracle.py", {source.string(), first.string()});
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
    const auto second = folder / "second.dxf";
    readAndSave(first, second);
    EXPECT_EQ(dbtest::WithoutHandSeed(kest::testing::ReadBytes(second)),
              dbtest::WithoutHandSeed(kest::testing::ReadBytes(first)));
}

INSTANTIATE_TEST_SUITE_P(EzdxfWritten, KeptAsWritten, ::testing::Values("R12", "R2000", "R2018"),
                         [](const auto& version) { return std::string(version.param); });

}  // namespace
