// Any bytes as a workbook (.xls or .xlsx, told apart by their first bytes): a catalogue
// workbook read whole; and a report template, where a workbook that reads takes an edit of
// its first sheet and reads again with the edited cell and every other cell as before.

#include <algorithm>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsxWriting.h"

namespace {

using kest::fuzz::Require;
using platform::office::Cell;
using platform::office::CellType;
using platform::office::Workbook;
using platform::office::Worksheet;

constexpr int kEditedRow = 3;
constexpr int kEditedColumn = 2;
const std::wstring kEditedText = L"Итого";

bool SameCell(const Cell& read, const Cell& reread) {
    const bool sameNumber = read.number == reread.number ||
                            (read.number != read.number && reread.number != reread.number);
    return read.type == reread.type && read.integer == reread.integer && read.text == reread.text &&
           sameNumber;
}

// The edit writes its own cell alone: every other cell stays as the file had it.
void CheckSheet(const Worksheet& read, const Worksheet& reread, bool edited) {
    auto cells = reread.Cells();
    if (edited) {
        const auto cell = cells.find({kEditedRow, kEditedColumn});
        Require(cell != cells.end() && cell->second.type == CellType::Text &&
                    cell->second.text == kEditedText,
                "an edited report cell reads back as written");
        cells.erase(cell);
    }
    auto others = read.Cells();
    if (edited) others.erase({kEditedRow, kEditedColumn});
    Require(others.size() == cells.size() && std::equal(others.begin(), others.end(), cells.begin(),
                                                        [](const auto& a, const auto& b) {
                                                            return a.first == b.first &&
                                                                   SameCell(a.second, b.second);
                                                        }),
            "a report edit leaves the other cells as they were");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = kest::fuzz::WriteInput(data, size, "book.xlsx");
    Workbook read;
    if (!read.Load(file) || read.SheetCount() == 0) return 0;
    platform::office::SheetEdits edits;
    edits.cells[{kEditedRow, kEditedColumn}].value = kEditedText;
    // Only the open XML format takes edits; a binary workbook is refused whole.
    if (!platform::office::WriteXlsxEdits(file, {{0, edits}})) return 0;
    Workbook reread;
    Require(reread.Load(file), "an edited report template reads again");
    Require(reread.SheetCount() == read.SheetCount(), "an edited report keeps its sheets");
    for (int sheet = 0; sheet < read.SheetCount(); ++sheet)
        CheckSheet(*read.Sheet(sheet), *reread.Sheet(sheet), sheet == 0);
    return 0;
}
