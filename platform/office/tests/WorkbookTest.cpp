#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/office/Workbook.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::office::Cell;
using platform::office::CellType;
using platform::office::Workbook;

const std::string kData = KEST_TEST_DATA;

double NumberOf(const Cell& cell) {
    return cell.type == CellType::Integer ? static_cast<double>(cell.integer) : cell.number;
}

Workbook Loaded(const std::string& name) {
    Workbook workbook;
    EXPECT_TRUE(workbook.Load(kData + "/" + name)) << name;
    return workbook;
}

// Writes the workbook at `path` with the Python script of the test data, then loads it.
Workbook MadeBy(const char* script, const std::string& path, const std::string& argument = {}) {
    std::vector<std::string> command = {"/usr/bin/python3", kData + "/" + script, path};
    if (!argument.empty()) command.push_back(argument);
    const auto made = kest::testing::RunProgram(command);
    EXPECT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    Workbook workbook;
    EXPECT_TRUE(workbook.Load(path)) << path;
    return workbook;
}

// Every cell xlrd finds, as the catalogues take it: a text, a number (also one formatted as
// a date or time, an error as its text), or nothing for a Boolean. Returns the cells
// compared.
int ExpectCellsAsAnIndependentReader(const std::string& path, const Workbook& workbook) {
    const auto dump = kest::testing::RunProgram({"/usr/bin/python3", kData + "/dump_xls.py", path});
    EXPECT_TRUE(dump.ran && dump.exitCode == 0) << dump.errors;
    std::istringstream lines(dump.output);
    std::string line;
    int cells = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "sheet") {
            int index = 0;
            std::string name;
            fields >> index >> std::ws;
            std::getline(fields, name);
            if (workbook.Sheet(index) == nullptr) {
                ADD_FAILURE() << line;
                return cells;
            }
            EXPECT_EQ(workbook.Sheet(index)->Name(), platform::Utf8ToWide(name));
            continue;
        }
        int row = 0, column = 0;
        std::string kind, value;
        fields >> row >> column >> kind >> std::ws;
        std::getline(fields, value);
        const Cell* cell = workbook.Sheet(std::stoi(first))->CellAt(row, column);
        if (cell == nullptr) {
            ADD_FAILURE() << line;
            continue;
        }
        if (kind == "text") {
            EXPECT_EQ(cell->type, CellType::Text) << line;
            EXPECT_EQ(cell->text, platform::Utf8ToWide(value)) << line;
        } else if (kind == "number") {
            EXPECT_TRUE(cell->type == CellType::Integer || cell->type == CellType::Double) << line;
            EXPECT_EQ(NumberOf(*cell), std::stod(value)) << line;
        } else {
            EXPECT_EQ(cell->type, CellType::Undefined) << line;
        }
        ++cells;
    }
    return cells;
}

TEST(WorkbookTest, EveryXlsCellMatchesAnIndependentReader) {
    const Workbook workbook = Loaded("catalogue.xls");
    EXPECT_GT(ExpectCellsAsAnIndependentReader(kData + "/catalogue.xls", workbook), 15);
    EXPECT_EQ(workbook.SheetCount(), 2);
}

// freexl gives a date or time as its own text and a Boolean or an error as an integer.
TEST(WorkbookTest, XlsDatesAreTheirNumbersBooleansNoValueAndErrorsTheirText) {
    kest::testing::TempFolder folder;
    for (const char* dates : {"1900", "1904"}) {
        SCOPED_TRACE(dates);
        const std::string path = (folder / (std::string(dates) + ".xls")).string();
        const Workbook workbook = MadeBy("make_typed_xls.py", path, dates);
        ASSERT_EQ(workbook.SheetCount(), 2);
        EXPECT_EQ(ExpectCellsAsAnIndependentReader(path, workbook), 33);
        const auto* sheet = workbook.Sheet(0);
        EXPECT_EQ(sheet->CellAt(0, 1)->type, CellType::Double);
        EXPECT_EQ(sheet->CellAt(0, 1)->number, 41340.0);
        EXPECT_EQ(sheet->CellAt(5, 1)->number, 41340.123456789);
        EXPECT_EQ(sheet->CellAt(0, 3)->type, CellType::Undefined);
        EXPECT_EQ(sheet->CellAt(2, 3)->text, L"#DIV/0!");
        EXPECT_EQ(sheet->CellAt(4, 3)->type, CellType::Integer);
        EXPECT_EQ(workbook.Sheet(1)->CellAt(0, 0)->number, 41340.0);
        EXPECT_EQ(workbook.Sheet(1)->CellAt(0, 1)->type, CellType::Undefined);
    }
}

// A compound file may keep a short workbook stream in its mini stream.
TEST(WorkbookTest, AShortWorkbookStreamIsReadFromTheMiniStream) {
    kest::testing::TempFolder folder;
    const std::string path = (folder / "small.xls").string();
    const Workbook workbook = MadeBy("make_small_xls.py", path);
    ASSERT_EQ(workbook.SheetCount(), 1);
    EXPECT_EQ(ExpectCellsAsAnIndependentReader(path, workbook), 3);
    EXPECT_EQ(workbook.Sheet(0)->CellAt(0, 0)->number, 41340.0);
    EXPECT_EQ(workbook.Sheet(0)->CellAt(0, 1)->type, CellType::Undefined);
}

TEST(WorkbookTest, XlsKeepsIntegersApartFromFractions) {
    const Workbook workbook = Loaded("catalogue.xls");
    const auto* pipes = workbook.Sheet(0);
    EXPECT_EQ(pipes->CellAt(5, 1)->type, CellType::Integer);
    EXPECT_EQ(pipes->CellAt(5, 1)->integer, 10);
    EXPECT_EQ(pipes->CellAt(5, 2)->type, CellType::Double);
    EXPECT_DOUBLE_EQ(pipes->CellAt(5, 2)->number, 2.5);
    EXPECT_DOUBLE_EQ(NumberOf(*pipes->CellAt(5, 3)), 7.0);
    EXPECT_EQ(pipes->CellAt(7, 0)->type, CellType::Undefined);
    EXPECT_EQ(pipes->CellAt(2, 28)->integer, -42);
}

TEST(WorkbookTest, CellsEndAtTheBinaryFormatsSheetSize) {
    const Workbook workbook = Loaded("catalogue.xls");
    const auto* wide = workbook.Sheet(1);
    ASSERT_NE(wide->CellAt(65535, 255), nullptr);
    EXPECT_EQ(wide->CellAt(65535, 255)->text, L"last");
    EXPECT_EQ(wide->CellAt(65536, 0), nullptr);
    EXPECT_EQ(wide->CellAt(0, 256), nullptr);
    EXPECT_EQ(wide->CellAt(-1, 0), nullptr);
    ASSERT_NE(wide->CellAt(40000, 3), nullptr);
    EXPECT_EQ(wide->CellAt(40000, 3)->type, CellType::Undefined);
    EXPECT_EQ(workbook.Sheet(2), nullptr);
}

TEST(WorkbookTest, XlsxGivesSharedInlineAndFormulaCells) {
    const Workbook workbook = Loaded("formulas.xlsx");
    ASSERT_EQ(workbook.SheetCount(), 2);
    const auto* sheet = workbook.Sheet(0);
    EXPECT_EQ(sheet->Name(), L"Формулы");
    EXPECT_EQ(sheet->CellAt(0, 0)->text, L"Кран");
    EXPECT_EQ(sheet->CellAt(0, 1)->type, CellType::Integer);
    EXPECT_EQ(sheet->CellAt(0, 1)->integer, 10);
    EXPECT_EQ(sheet->CellAt(0, 2)->type, CellType::Double);
    EXPECT_DOUBLE_EQ(sheet->CellAt(0, 2)->number, 2.5);
    EXPECT_EQ(sheet->CellAt(2, 27)->text, L"две части");
    EXPECT_EQ(sheet->CellAt(2, 28)->type, CellType::Formula);
    EXPECT_DOUBLE_EQ(sheet->CellAt(2, 28)->number, 20.0);
    EXPECT_DOUBLE_EQ(sheet->CellAt(2, 29)->number, 2.5 / 3);
    EXPECT_EQ(sheet->CellAt(2, 30)->text, L"встроенный");
    EXPECT_EQ(sheet->CellAt(2, 31)->text, L"xy");
    EXPECT_EQ(sheet->CellAt(1, 0)->type, CellType::Undefined);
    EXPECT_EQ(workbook.Sheet(1)->Name(), L"Empty");
}

TEST(WorkbookTest, XlsxTakesDatesBooleansAndErrorsAsTheBinaryFormatDoes) {
    kest::testing::TempFolder folder;
    const Workbook workbook = MadeBy("make_typed_xlsx.py", (folder / "typed.xlsx").string());
    ASSERT_EQ(workbook.SheetCount(), 1);
    const auto* sheet = workbook.Sheet(0);
    EXPECT_EQ(NumberOf(*sheet->CellAt(0, 0)), 41340.0);
    EXPECT_EQ(sheet->CellAt(0, 1)->type, CellType::Undefined);
    EXPECT_EQ(sheet->CellAt(0, 2)->type, CellType::Undefined);
    EXPECT_EQ(sheet->CellAt(0, 3)->text, L"#DIV/0!");
    EXPECT_EQ(sheet->CellAt(0, 4)->number, 12.5);
}

TEST(WorkbookTest, UnreadableFilesAreRefused) {
    kest::testing::TempFolder folder;
    std::ifstream whole(kData + "/formulas.xlsx", std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(whole)), {});
    // The workbook part's size claimed near 4 GB in its local and its central header.
    std::string lying = zip;
    for (const auto& [signature, nameAt, sizeAt] :
         {std::tuple{std::string("PK\x03\x04"), 30, 22},
          std::tuple{std::string("PK\x01\x02"), 46, 24}}) {
        for (std::size_t at = lying.find(signature); at != std::string::npos;
             at = lying.find(signature, at + 4)) {
            if (lying.compare(at + nameAt, 15, "xl/workbook.xml") == 0)
                lying.replace(at + sizeAt, 4, "\xF0\xFF\xFF\xFF");
        }
    }
    ASSERT_NE(lying, zip);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text.xls", "Name;Dn\nPipe;10\n"},
        {"empty.xls", ""},
        {"cut.xlsx", zip.substr(0, zip.size() / 2)},
        {"PK.xls", "PK but no archive"},
        {"lying.xlsx", lying},
    };
    for (const auto& sample : cases) {
        std::ofstream(folder / sample.name, std::ios::binary) << sample.bytes;
        Workbook workbook;
        EXPECT_FALSE(workbook.Load(folder / sample.name)) << sample.name;
        EXPECT_EQ(workbook.SheetCount(), 0) << sample.name;
    }
    Workbook workbook;
    EXPECT_FALSE(workbook.Load(folder / "missing.xls"));
    EXPECT_FALSE(workbook.Load(folder.Path()));
}

// Damaged sheets that libfreexl would read without a word while losing memory over them: the
// last sheet zeroed from within, so that it ends before its EOF; a record's bytes overwritten,
// so that zero bytes stand for a second dimensions record of the oldest format.
TEST(WorkbookTest, DamagedXlsSheetsAreRefused) {
    for (const char* name : {"sheet-without-its-end.xls", "second-dimensions-record.xls"}) {
        Workbook workbook;
        EXPECT_FALSE(workbook.Load(kData + "/" + name)) << name;
        EXPECT_EQ(workbook.SheetCount(), 0) << name;
    }
}

// A workbook libfreexl read past the end of a buffer: its number format's string claims
// 65,528 characters in a record of twelve bytes.
TEST(WorkbookTest, AStringLongerThanItsRecordIsRefused) {
    Workbook workbook;
    EXPECT_FALSE(workbook.Load(kData + "/format-longer-than-its-record.xls"));
    EXPECT_EQ(workbook.SheetCount(), 0);
}

// Workbooks libfreexl sizes wrongly, losing the cells it made: one whose last sheets come
// after a record of no type and no bytes, where its walk ends; one listing a sheet at an
// offset where no sheet begins; one with a text cell outside any sheet; one whose sheet is
// sized only by a dimensions record of the oldest format.
TEST(WorkbookTest, SheetsLibfreexlWouldSizeWronglyAreRefused) {
    for (const char* name : {"sheets-after-an-empty-record.xls", "sheet-listed-off-its-start.xls",
                             "text-outside-any-sheet.xls", "sheet-sized-by-an-old-record.xls"}) {
        Workbook workbook;
        EXPECT_FALSE(workbook.Load(kData + "/" + name)) << name;
        EXPECT_EQ(workbook.SheetCount(), 0) << name;
    }
}

// The offset of the first record of that type in catalogue.xls, whose workbook stream takes
// its first eight sectors of 512 bytes, one after another.
std::size_t FirstRecord(const std::string& bytes, unsigned type) {
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    for (std::size_t at = 512; at + 4 <= 512 + 4096; at += 4 + u16(at + 2))
        if (u16(at) == type) return at;
    ADD_FAILURE() << "no record " << type;
    return 0;
}

// Each damage of the compound file or of its records that libfreexl would follow out of its
// buffers or into a loop is refused before it sees the file.
TEST(WorkbookTest, DamagedXlsStructuresAreRefused) {
    std::ifstream whole(kData + "/catalogue.xls", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(whole)), {});
    ASSERT_EQ(good.size(), 11u * 512);
    constexpr std::size_t kFat = 9 * 512;
    constexpr std::size_t kWorkbookEntry = 10 * 512 + 128;
    const struct {
        const char* damage;
        std::size_t at;
        std::string bytes;
    } cases[] = {
        {"sectors of 64 KB", 0x1E, std::string("\x10\x00", 2)},
        {"a FAT sector listed past the FAT's count", 0x50, std::string("\x02\x00\x00\x00", 4)},
        {"a directory name of 65,535 bytes", kWorkbookEntry + 0x40, "\xFF\xFF"},
        {"a stream named so but kept as a storage", kWorkbookEntry + 0x42, std::string("\x01", 1)},
        {"the stream's chain looping back", kFat + 3 * 4, std::string("\x01\x00\x00\x00", 4)},
        {"a chain longer than the stream", kWorkbookEntry + 0x78, std::string("\xB8\x0B", 2)},
        {"a stream larger than the file", kWorkbookEntry + 0x7A, std::string("\x10\x00", 2)},
        {"a record longer than the format allows", 512 + 2, "\xFF\xFF"},
        {"shared strings counted past the stream", FirstRecord(good, 0x00FC) + 8,
         std::string("\xFF\xFF\xFF\x7F", 4)},
        {"a sheet size past the format's", FirstRecord(good, 0x0200) + 4 + 10,
         std::string("\x01\x01", 2)},
        {"a sheet too small for its cells", FirstRecord(good, 0x0200) + 4 + 4,
         std::string("\x01\x00\x00\x00", 4)},
    };
    kest::testing::TempFolder folder;
    for (const auto& sample : cases) {
        std::string bytes = good;
        bytes.replace(sample.at, sample.bytes.size(), sample.bytes);
        ASSERT_NE(bytes, good) << sample.damage;
        std::ofstream(folder / "damaged.xls", std::ios::binary | std::ios::trunc) << bytes;
        Workbook workbook;
        EXPECT_FALSE(workbook.Load(folder / "damaged.xls")) << sample.damage;
        EXPECT_EQ(workbook.SheetCount(), 0) << sample.damage;
    }
    std::ofstream(folder / "damaged.xls", std::ios::binary | std::ios::trunc) << good;
    Workbook workbook;
    EXPECT_TRUE(workbook.Load(folder / "damaged.xls"));
}

TEST(WorkbookTest, ASheetListsTheCellsItStoresByRowAndColumn) {
    platform::office::Worksheet sheet(L"Лист");
    sheet.Put(2, 1, {CellType::Text, 0, 0.0, L"б"});
    sheet.Put(0, 3, {CellType::Integer, 7, 0.0, L""});
    std::vector<std::pair<int, int>> places;
    for (const auto& [place, cell] : sheet.Cells()) places.push_back(place);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 3}, {2, 1}}));
    EXPECT_EQ(sheet.Cells().at({2, 1}).text, L"б");
}

TEST(WorkbookTest, ALoadReplacesWhatWasReadBefore) {
    Workbook workbook;
    ASSERT_TRUE(workbook.Load(kData + "/catalogue.xls"));
    ASSERT_TRUE(workbook.Load(kData + "/formulas.xlsx"));
    EXPECT_EQ(workbook.Sheet(0)->Name(), L"Формулы");
    workbook.Close();
    EXPECT_EQ(workbook.SheetCount(), 0);
}

}  // namespace
