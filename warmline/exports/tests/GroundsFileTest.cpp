/*
 * Checks that soil layers survive the way to the grounds XML file and back. Saved files are read
 * by Python's XML reader as well as by the loader, so an error shared by the writer and the loader
 * would still show. Hand-written files cover what the writer does not produce, such as decimal
 * commas, repeated levels and missing attributes. The last tests cover files that do not load and
 * a write that fails midway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/exports/grounds/GroundsFile.h"

namespace {

using kest::testing::ReadBytes;
using kest::testing::WriteBytes;

// What Python's own XML reader finds in the file: the declaration's encoding, the root, and
// one line per child, its tag and attributes in file order.
std::string ReadWithPython(const std::filesystem::path& file) {
    // A nonzero exit code is recorded with the program's error text, and the output is still
    // returned, so the caller's comparison shows what was read up to then.
    const kest::testing::ProgramResult result = kest::testing::RunProgram(
        {"/usr/bin/python3", KEST_EXPORTS_TESTS "/grounds_oracle.py", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

start::SoilLevel Layer(double level, const wchar_t* name, const wchar_t* code,
                       const wchar_t* purpose) {
    return start::SoilLevel(level, name, code, purpose);
}

// GoogleTest makes a new fixture object for each test, so each has its own folder member. Path and
// File name the same file in it, one as the wide text the library takes and one as the path the
// byte helpers take.
class GroundsFileTest : public ::testing::Test {
protected:
    CString Path() const { return folder.Wide("Грунты.xml"); }
    std::filesystem::path File() const { return folder / "Грунты.xml"; }

    kest::testing::TempFolder folder;
};

TEST_F(GroundsFileTest, TheFileLiesBesideTheProjectFile) {
    EXPECT_EQ(wl::GroundsFilePath(L"C:\\Work\\Сеть\\Проект.kpr"),
              CString(L"C:\\Work\\Сеть\\Грунты.xml"));
}

// Two decimals where they hold the level; a finer level keeps its digits, so that it reads back
// as its own layer.
TEST_F(GroundsFileTest, LayersAreWrittenInLevelOrderWithTwoDecimalsWhereTheyHoldTheLevel) {
    // The layers go in as 2.5, -0.001, 1.234 and are expected back in ascending order. The third
    // name has quotes, an ampersand and angle brackets, which XML must escape, and its purpose is
    // empty.
    start::SoilLevels grounds;
    grounds.insert(Layer(2.5, L"Песок", L"101", L"Основание"));
    grounds.insert(Layer(-0.001, L"Глина", L"201", L"Засыпка"));
    grounds.insert(Layer(1.234, L"Торф \"верх\" & <низ>", L"401", L""));
    ASSERT_TRUE(wl::SaveGroundsFile(Path(), grounds));

    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the file begins with exactly this declaration.
    EXPECT_EQ(ReadBytes(File()).rfind("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", 0), 0u);
    EXPECT_EQ(ReadWithPython(File()),
              "utf-8\n"
              "grounds\n"
              "ground level=-0.001 name=Глина code=201 purpose=Засыпка\n"
              "ground level=1.234 name=Торф \"верх\" & <низ> code=401 purpose=\n"
              "ground level=2.50 name=Песок code=101 purpose=Основание\n");

    start::SoilLevels read;
    ASSERT_TRUE(wl::LoadGroundsFile(Path(), read));
    ASSERT_EQ(read.size(), 3u);
    // The second layer in level order is the one at 1.234. The level is compared exactly, since a
    // rounded 1.23 would be another layer.
    EXPECT_EQ(std::next(read.begin())->GetLevel(), 1.234);
    EXPECT_EQ(std::next(read.begin())->GetName(), CString(L"Торф \"верх\" & <низ>"));
    EXPECT_EQ(std::next(read.begin())->GetPurpose(), CString());
}

// No layers is a valid state: the save succeeds, and the load returns true with an empty set,
// unlike a file that cannot be read, which returns false.
TEST_F(GroundsFileTest, AnEmptySetWritesABareRoot) {
    ASSERT_TRUE(wl::SaveGroundsFile(Path(), {}));
    EXPECT_EQ(ReadWithPython(File()), "utf-8\ngrounds\n");
    start::SoilLevels read;
    EXPECT_TRUE(wl::LoadGroundsFile(Path(), read));
    EXPECT_TRUE(read.empty());
}

TEST_F(GroundsFileTest, ReadingKeepsTheFirstLayerOfALevelAndSortsByLevel) {
    // The level 2.5 repeats 2.50 as a number though its text differs, so the later layer is
    // dropped. The note element is passed over, and "1,5" reads as 1.5. The layer without a level
    // counts as 0, which the layer at 0.00 has already taken.
    WriteBytes(File(),
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<grounds>"
               "<ground level=\"2.50\" name=\"Песок\" code=\"101\" purpose=\"Основание\"/>"
               "<note level=\"9\"/>"
               "<ground level=\"0.00\" name=\"Глина\" code=\"201\" purpose=\"Засыпка\"/>"
               "<ground level=\"2.5\" name=\"Второй\" code=\"999\" purpose=\"Засыпка\"/>"
               "<ground level=\"1,5\" name=\"Запятая\"/>"
               "<ground level=\"верх\" name=\"Без числа\"/>"
               "<ground name=\"Без уровня\"/>"
               "</grounds>");
    start::SoilLevels read;
    ASSERT_TRUE(wl::LoadGroundsFile(Path(), read));
    std::vector<std::pair<double, CString>> layers;
    for (const start::SoilLevel& layer : read)
        layers.emplace_back(layer.GetLevel(), layer.GetName());
    const std::vector<std::pair<double, CString>> expected = {
        {0.0, L"Глина"}, {1.5, L"Запятая"}, {2.5, L"Песок"}};
    EXPECT_EQ(layers, expected);
    // Attributes that are missing read as empty texts, the purpose too.
    EXPECT_EQ(std::next(read.begin())->GetCode(), CString());
    // The second layer is the one at 1.5, which the file gives only a level and a name.
    EXPECT_EQ(std::next(read.begin())->GetPurpose(), CString());

    // Saving what was read puts it in the writer's own form: "1,5" becomes 1.50, and the missing
    // code and purpose are written as empty attributes.
    ASSERT_TRUE(wl::SaveGroundsFile(Path(), read));
    EXPECT_EQ(ReadWithPython(File()),
              "utf-8\ngrounds\n"
              "ground level=0.00 name=Глина code=201 purpose=Засыпка\n"
              "ground level=1.50 name=Запятая code= purpose=\n"
              "ground level=2.50 name=Песок code=101 purpose=Основание\n");
}

// Levels are read as the file holds them: close levels, and a level just below zero, stay
// layers of their own even where they write alike.
TEST_F(GroundsFileTest, EveryDistinctLevelIsALayerOfItsOwn) {
    // Here no other layer lies at 0, so the one without a level is kept there. 1.0 and 1.004 stay
    // apart, while 1.0040 is the same number as 1.004 and is dropped. The text has no XML
    // declaration and still loads.
    WriteBytes(File(),
               "<grounds><ground level=\"-.001\" name=\"Первый\"/>"
               "<ground name=\"Без уровня\"/>"
               "<ground level=\"1.0\" name=\"Песок\"/>"
               "<ground level=\"1.004\" name=\"Глина\"/>"
               "<ground level=\"1,236\" name=\"Торф\"/>"
               "<ground level=\"1.0040\" name=\"Повтор\"/></grounds>");
    start::SoilLevels read;
    ASSERT_TRUE(wl::LoadGroundsFile(Path(), read));
    std::vector<std::pair<double, CString>> layers;
    for (const start::SoilLevel& layer : read)
        layers.emplace_back(layer.GetLevel(), layer.GetName());
    const std::vector<std::pair<double, CString>> expected = {{-0.001, L"Первый"},
                                                              {0.0, L"Без уровня"},
                                                              {1.0, L"Песок"},
                                                              {1.004, L"Глина"},
                                                              {1.236, L"Торф"}};
    EXPECT_EQ(layers, expected);
}

TEST_F(GroundsFileTest, FilesThatAreNoGroundsFileLoadNothing) {
    // In turn: well-formed XML under another root, a ground element that is never closed, and an
    // empty file.
    const std::vector<std::string> texts = {
        "<options><ground level=\"1\"/></options>",
        "<grounds><ground level=\"1\"></grounds>",
        "",
    };
    for (const std::string& text : texts) {
        WriteBytes(File(), text);
        // A new set for each text, so that layers left by one could not pass for those of the
        // next.
        start::SoilLevels read;
        EXPECT_FALSE(wl::LoadGroundsFile(Path(), read)) << text;
        EXPECT_TRUE(read.empty()) << text;
    }
    start::SoilLevels read;
    // A file that does not exist also gives false.
    EXPECT_FALSE(wl::LoadGroundsFile(folder.Wide("нет.xml"), read));
}

TEST_F(GroundsFileTest, AFailedWriteLeavesTheOldFile) {
    WriteBytes(
        File(),
        "<grounds><ground level=\"1.00\" name=\"Старый\" code=\"1\" purpose=\"\"/></grounds>");
    const std::string before = ReadBytes(File());
    start::SoilLevels grounds;
    // The levels 0 to 199 all differ, so no layer is merged away. The name alone takes 57 bytes in
    // UTF-8, so the names come to 11400 bytes, far past the limit of 512 set below.
    for (int level = 0; level < 200; ++level)
        grounds.insert(Layer(level, L"Песок мелкий средней плотности", L"101", L"Засыпка"));
    {
        // The limit lives only in this block, round the save, and is gone before the file is read
        // back.
        const kest::testing::FileSizeLimit limit(512);
        EXPECT_FALSE(wl::SaveGroundsFile(Path(), grounds));
    }
    // Byte for byte the old file, so neither a cut-off new one nor an emptied one passes.
    EXPECT_EQ(ReadBytes(File()), before);
}

}  // namespace
