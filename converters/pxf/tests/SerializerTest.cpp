// Writing a model as a PXF file: layout, order, encoding, and failures that must keep what
// is on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PxfFiles.h"
#include "platform/base/files/FileApi.h"
#include "platform/testing/FileSizeLimit.h"

namespace pxf {
namespace {

namespace fs = std::filesystem;
using kest::testing::DataFile;
using kest::testing::ReadBytes;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;
using test::KindCounts;
using test::ValidatorVerdict;
using test::WidePath;

// Counts what lies directly in the folder. The tests use it to see that a save leaves no extra
// file beside its target, whether it succeeds or fails.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(PxfFile, EmptyModelIsTheDescriptionAndAnEmptyLine) {
    const TempFolder folder;
    const CPXFModel model;
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "empty.pxf"), model));
    const std::string bytes = ReadBytes(folder / "empty.pxf");
    // Seven bytes for each of the three empty lines (1000, 1004, 1024), 13 for "1001 METRIC", 10
    // for "1005 0 1", line ends included, and 2 for the empty line: 21 + 13 + 10 + 2 = 46.
    EXPECT_EQ(bytes.size(), 46u);
    EXPECT_EQ(bytes, ReadBytes(DataFile("empty_model.pxf")));
}

TEST(PxfFile, DefaultRecordOfEachKind) {
    const TempFolder folder;
    CPXFModel model;
    // Filled against the file order: the kinds still follow theirs.
    model.GetWellVec4M().emplace_back();
    model.GetValveVec4M().emplace_back();
    model.GetSupportVec4M().emplace_back();
    model.GetReducerVec4M().emplace_back();
    model.GetTeeVec4M().emplace_back();
    model.GetBendVec4M().emplace_back();
    model.GetPipeVec4M().emplace_back();
    ASSERT_TRUE(CPXFSerializer().Save(WidePath(folder / "kinds.pxf"), model));
    EXPECT_EQ(ReadBytes(folder / "kinds.pxf"), ReadBytes(DataFile("default_of_each_kind.pxf")));
    // The byte comparison holds the layout to a stored file, and the validator reads the same file
    // without using the serializer's code.
    EXPECT_EQ(ValidatorVerdict(folder / "kinds.pxf"), KindCounts(1, 1, 1, 1, 1, 1, 1));
}

TEST(PxfFile, RecordsOfAKindKeepTheirListOrder) {
    const TempFolder folder;
    CPXFModel model;
    // The node numbers are out of order on purpose, so a save that sorted the pipes would be
    // noticed.
    for (const int node : {30, 10, 20}) {
        CPipe pipe;
        pipe.SetNodeNum1(node);
        model.GetPipeVec4M().push_back(pipe);
    }
    CBend bend;
    bend.SetNodeNum1(5);
    model.GetBendVec4M().insert(model.GetBendVec4M().begin(), bend);
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "order.pxf"), model));
    const std::string bytes = ReadBytes(folder / "order.pxf");
    std::vector<std::size_t> at;
    // The line ends on both sides make the search match a whole line, not the beginning of a
    // longer number. The last line belongs to the bend, which has to come after the pipes.
    for (const char* line :
         {"\r\n3007 30\r\n", "\r\n3007 10\r\n", "\r\n3007 20\r\n", "\r\n3007 5\r\n"})
        at.push_back(bytes.find(line));
    // Sorted with the last found: all are found, in this order.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    // A failed search gives npos, the largest std::size_t. It could sort last without breaking the
    // order, so the last place is checked separately.
    EXPECT_NE(at.back(), std::string::npos);
    EXPECT_EQ(ValidatorVerdict(folder / "order.pxf"), KindCounts(3, 1, 0, 0, 0, 0, 0));
}

TEST(PxfFile, ClearKeepsTheDescriptionAndEmptiesTheLists) {
    const TempFolder folder;
    CPXFModel model;
    model.GetDescription4M().SetDrawingName(L"План");
    model.GetDescription4M().SetPxfVersion(L"3");
    model.GetPipeVec4M().resize(4);
    model.GetWellVec4M().resize(2);
    model.Clear();
    EXPECT_TRUE(model.GetPipeVec().empty());
    EXPECT_TRUE(model.GetWellVec().empty());
    EXPECT_EQ(model.GetDescription().GetDarawingName(), L"План");
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "cleared.pxf"), model));
    // The name is in Windows-1251, one byte a letter. With the lists empty, the closing empty line
    // follows the description directly.
    EXPECT_EQ(ReadBytes(folder / "cleared.pxf"),
              "1000 \xCF\xEB\xE0\xED\r\n1001 METRIC\r\n1004 \r\n1005 0 1\r\n1024 3\r\n\r\n");
}

// A model as the export fills it: every kind, Cyrillic names, negative and large values.
void FillNetwork(CPXFModel& model, int copies) {
    CDescription& description = model.GetDescription4M();
    description.SetDrawingName(L"Тепловая сеть №1");
    description.SetBorderName(L"Рамка А1");
    description.SetPxfVersion(L"1.2");
    for (int i = 0; i < copies; ++i) {
        // Gives 4300000, 4300012.5 and 4300025 for the first three copies; a test below looks for
        // the third.
        const double far = 4.3e6 + i * 12.5;
        CPipe pipe;
        pipe.SetSpec(L"Сталь 20");
        pipe.SetEndpoint1_X(far);
        // This value is exact in binary and lies halfway between two forms of three decimals. It
        // goes to the even digit and is written as -6543210.062.
        pipe.SetEndpoint1_Y(-6543210.0625);
        // Smaller than 1e-9 in magnitude, so it is written as a plain 0 without the sign.
        pipe.SetEndpoint2_Z(-1e-10);
        pipe.SetNominalSize(219);
        pipe.SetOuterDiametr(1e25);
        pipe.SetNodeNum1(-i);
        pipe.SetNodeNum2(i + 1);
        model.GetPipeVec4M().push_back(pipe);
        CBend bend;
        // Not small enough for the plain 0: it rounds to -0.000, and stripping the zeros and the
        // point leaves -0.
        bend.SetIntersecPoint_Z(-0.0004);
        bend.SetThickness(8.125);
        model.GetBendVec4M().push_back(bend);
        CTee tee;
        tee.SetSchedule(L"Ст.40");
        tee.SetNominalSizeH(-3.25);
        model.GetTeeVec4M().push_back(tee);
        model.GetReducerVec4M().emplace_back();
        CSupport support;
        support.SetClassName(keywords::classFixedSupport);
        support.SetGroundPoint_Z(-1e24);
        model.GetSupportVec4M().push_back(support);
        CValve valve;
        valve.SetWeight(1234.5678);
        model.GetValveVec4M().push_back(valve);
        CWell well;
        well.SetWellType(keywords::wellSealType);
        well.SetWellMark(L"УТ-5");
        well.SetWellDepth(2.5);
        model.GetWellVec4M().push_back(well);
    }
}

TEST(PxfFile, AFilledNetworkPassesTheValidator) {
    const TempFolder folder;
    CPXFModel model;
    FillNetwork(model, 3);
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "network.pxf"), model));
    EXPECT_EQ(ValidatorVerdict(folder / "network.pxf"), KindCounts(3, 3, 3, 3, 3, 3, 3));
    const std::string bytes = ReadBytes(folder / "network.pxf");
    // A search backwards from position 0 can match only at the very start, so this checks how the
    // file begins. The literal is split before the 1 because a hex escape takes in the hex digits
    // that follow it.
    EXPECT_EQ(bytes.rfind("1000 \xD2\xE5\xEF\xEB\xEE\xE2\xE0\xFF \xF1\xE5\xF2\xFC \xB9"
                          "1\r\n",
                          0),
              0u);
    EXPECT_NE(bytes.find("\r\n3003 10000000000000000905969664\r\n"), std::string::npos);
    // The ground point of the support, set to -1e24. The digits are those of the nearest double,
    // written out in full.
    EXPECT_NE(bytes.find("\r\n3020 \t0\t0\t-999999999999999983222784\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n3040 \t0\t0\t-0\r\n"), std::string::npos);
    // The third copy's first endpoint, whose Z was not set.
    EXPECT_NE(bytes.find("\r\n3000 \t4300025\t-6543210.062\t0\r\n"), std::string::npos);
}

TEST(PxfFile, ACharacterTheCodePageLacksBecomesAQuestionMark) {
    const TempFolder folder;
    CPXFModel model;
    // The Greek letter and the emoji each become one question mark, while the hyphen and the
    // Cyrillic letters between them are kept.
    model.GetDescription4M().SetDrawingName(L"α-Труба \U0001F600");
    CPipe pipe;
    pipe.SetSpec(L"Ø219");
    model.GetPipeVec4M().push_back(pipe);
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "lacking.pxf"), model));
    const std::string bytes = ReadBytes(folder / "lacking.pxf");
    EXPECT_EQ(bytes.rfind("1000 ?-\xD2\xF0\xF3\xE1\xE0 ?\r\n", 0), 0u);
    EXPECT_NE(bytes.find("\r\n2050 ?219\r\n"), std::string::npos);
    EXPECT_EQ(ValidatorVerdict(folder / "lacking.pxf"), KindCounts(1, 0, 0, 0, 0, 0, 0));
}

TEST(PxfFile, SavingLeavesTheModelAsItWas) {
    const TempFolder folder;
    CPXFModel model;
    FillNetwork(model, 1);
    Record before;
    // Records are compared before and after the saves, and the two files with each other, so a
    // change made by the first save would show in either.
    model.GetTeeVec().front().FillRecord(before);
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "a.pxf"), model));
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "b.pxf"), model));
    EXPECT_EQ(ReadBytes(folder / "a.pxf"), ReadBytes(folder / "b.pxf"));
    Record after;
    model.GetTeeVec().front().FillRecord(after);
    EXPECT_EQ(before, after);
}

TEST(PxfFile, ABackslashPathIsTheSameFile) {
    const TempFolder folder;
    // The path is given with a backslash and the file is read back through an ordinary path, so
    // both must lead to the same place.
    ASSERT_TRUE(WriteToPXF(folder.Wide("out.pxf", L'\\'), CPXFModel()));
    EXPECT_EQ(ReadBytes(folder / "out.pxf").size(), 46u);
}

TEST(PxfFile, AnExistingLongerFileIsReplacedWhole) {
    const TempFolder folder;
    // Far longer than the 46 bytes that replace it; a save that wrote over the start without
    // cutting the rest would leave a tail of x.
    WriteBytes(folder / "old.pxf", std::string(5000, 'x'));
    ASSERT_TRUE(WriteToPXF(WidePath(folder / "old.pxf"), CPXFModel()));
    EXPECT_EQ(ReadBytes(folder / "old.pxf"), ReadBytes(DataFile("empty_model.pxf")));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(PxfFile, AMissingFolderGivesFalseAndCreatesNothing) {
    const TempFolder folder;
    EXPECT_FALSE(WriteToPXF(WidePath(folder / "missing" / "out.pxf"), CPXFModel()));
    // An empty path is refused in the same way, with false and no exception. The count below also
    // shows that the missing folder was not created.
    EXPECT_FALSE(WriteToPXF(L"", CPXFModel()));
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

TEST(PxfFile, ATargetLockedAgainstWritingIsLeftAlone) {
    const TempFolder folder;
    const fs::path path = folder / "held.pxf";
    WriteBytes(path, "old");
    // The holder shares reading alone, so the test can still read the file below, but nobody else
    // may open it for writing or replace it while the handle is open.
    const HANDLE holder = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteToPXF(WidePath(path), CPXFModel()));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
    CloseHandle(holder);
    // The same save succeeds once the handle is closed, which shows that the handle was the reason
    // for the refusal.
    EXPECT_TRUE(WriteToPXF(WidePath(path), CPXFModel()));
    EXPECT_EQ(ReadBytes(path).size(), 46u);
}

TEST(PxfFile, AReadOnlyTargetIsLeftAlone) {
    const TempFolder folder;
    const fs::path path = folder / "readonly.pxf";
    WriteBytes(path, "old");
    // On Linux, renaming over a file needs write permission on the folder and not on the file. A
    // save that replaces its target by a rename therefore has to respect the target's own
    // permissions to pass this test.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteToPXF(WidePath(path), CPXFModel()));
    EXPECT_EQ(ReadBytes(path), "old");
}

// On Linux this device can be opened, but writes to it fail as if the disk were full. The failure
// comes after the opening, unlike that of a missing folder.
TEST(PxfFile, AWriteErrorIsReported) { EXPECT_FALSE(WriteToPXF(L"/dev/full", CPXFModel())); }

TEST(PxfFile, AWriteCutShortKeepsTheOldFile) {
    const TempFolder folder;
    const fs::path path = folder / "network.pxf";
    ASSERT_TRUE(WriteToPXF(WidePath(path), CPXFModel()));
    CPXFModel model;
    // Fifty copies of seven records take far more than the 1000 bytes allowed below, so the write
    // must stop partway.
    FillNetwork(model, 50);
    bool saved = true;
    {
        // The limit object lives just for this block, so the checks after it run without it.
        const kest::testing::FileSizeLimit limit(1000);
        saved = WriteToPXF(WidePath(path), model);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile("empty_model.pxf")));
    // The unfinished output must be gone too, leaving the old file alone in the folder.
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// Models that have no sound file: nothing is written, an old file stays.
TEST(PxfFile, AModelWithoutASoundFileIsRefused) {
    // Each row spoils one value of a network that could otherwise be saved, so a refusal can be
    // laid to that value.
    const std::vector<std::pair<const char*, std::function<void(CPXFModel&)>>> refused = {
        {"LF in the drawing name",
         [](CPXFModel& m) { m.GetDescription4M().SetDrawingName(L"План\n1001 X"); }},
        {"CR in the border name", [](CPXFModel& m) { m.GetDescription4M().SetBorderName(L"A\r"); }},
        {"CR LF in a pipe's class",
         [](CPXFModel& m) {
             m.GetPipeVec4M().emplace_back();
             // Written as it stands, this text would end its line early and add a line that reads
             // as a pair of its own, "2049 1".
             m.GetPipeVec4M().back().SetClassName(L"AT_PIPE\r\n2049 1");
         }},
        {"LF in a well's mark",
         [](CPXFModel& m) {
             // The network already has two wells, so the size stays the same and the last of them
             // is spoiled. Wells are the last kind in the file, so the refusal has to come even
             // when everything before is in order.
             m.GetWellVec4M().resize(2);
             m.GetWellVec4M().back().SetWellMark(L"\n");
         }},
        {"not-a-number thickness",
         [](CPXFModel& m) {
             m.GetPipeVec4M().emplace_back();
             m.GetPipeVec4M().back().SetThickness(std::nan(""));
         }},
        {"infinite point coordinate",
         [](CPXFModel& m) {
             m.GetTeeVec4M().emplace_back();
             m.GetTeeVec4M().back().SetIntersecPoint_Y(INFINITY);
         }},
        {"infinite valve weight",
         [](CPXFModel& m) {
             m.GetValveVec4M().emplace_back();
             m.GetValveVec4M().back().SetWeight(-INFINITY);
         }},
    };
    for (const auto& [what, spoil] : refused) {
        const TempFolder folder;
        CPXFModel model;
        FillNetwork(model, 2);
        spoil(model);
        EXPECT_FALSE(WriteToPXF(WidePath(folder / "new.pxf"), model)) << what;
        EXPECT_EQ(EntriesIn(folder.Path()), 0u) << what;
        // The same model again, now over an existing file, whose content must survive the refusal.
        WriteBytes(folder / "old.pxf", "old");
        EXPECT_FALSE(WriteToPXF(WidePath(folder / "old.pxf"), model)) << what;
        EXPECT_EQ(ReadBytes(folder / "old.pxf"), "old") << what;
    }
}

TEST(PxfFile, ANumberThatIsNotWrittenMayBeAnything) {
    const TempFolder folder;
    CPXFModel model;
    model.GetBendVec4M().emplace_back();
    // The radius has no code in the record, so a value without a number form does not stop the
    // save. The same value as a pipe's thickness does.
    model.GetBendVec4M().back().SetRadius(std::nan(""));
    EXPECT_TRUE(WriteToPXF(WidePath(folder / "bend.pxf"), model));
}

}  // namespace
}  // namespace pxf
