#include "bom/catalogue/Catalog.h"

#include <cwctype>

#include "bom/catalogue/ExcelParser.h"
#include "bom/catalogue/ExcelReader.h"
#include "common/files/FileHelpers.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/com/ComError.h"
#include "platform/ed/StatusBarProgress.h"

namespace {

constexpr int kProgressSteps = 50;

std::unique_ptr<CExcelDriver> MakeExcelDriver(const CString& path, bool useExcel) {
    if (useExcel) return std::make_unique<CExcelReader>(path);
    return std::make_unique<CExcelParser>(path);
}

int ColumnOfLetter(wchar_t letter) { return static_cast<int>(letter) - 64; }

// The leading decimal digits of the text; 0 when there are none.
int LeadingNumber(const CString& text) {
    int number = 0;
    for (const wchar_t ch : text.str()) {
        if (!std::iswdigit(ch)) break;
        number = number * 10 + (ch - L'0');
    }
    return number;
}

}  // namespace

CCatalog::CCatalog(const CString& path, bool alertsOnQuit, const double& fillPercent,
                   bool severalRows, bool useExcel)
    : m_path(path),
      m_fillPercent(fillPercent),
      m_severalRows(severalRows),
      m_alertsOnQuit(alertsOnQuit) {
    InitiateExcelDriver(path, useExcel);
    if (m_driver) m_driver->SetChoiceOptions(m_severalRows, m_alertsOnQuit);
}

CCatalog::~CCatalog() = default;

void CCatalog::InitiateExcelDriver(const CString& path, bool useExcel) {
    try {
        m_driver = MakeExcelDriver(path, useExcel);
    } catch (const _com_error&) {
        m_driver.reset();
    }
}

bool CCatalog::DoModal(bool withToolbar) { return m_driver && m_driver->DoModal(withToolbar); }

void CCatalog::AddToolbar() {
    if (m_driver) m_driver->AddToolbar();
}

void CCatalog::RemoveToolbar() {
    if (m_driver) m_driver->RemoveToolbar();
}

std::map<CString, CString> CCatalog::GetUserChoice() const {
    return m_driver ? m_driver->GetUserChoice() : std::map<CString, CString>{};
}

std::vector<spec::RowData> CCatalog::GetUserChoiceVec() const {
    return m_driver ? m_driver->GetUserChoiceVec() : std::vector<spec::RowData>{};
}

bool CCatalog::IsCorrectRow(const std::map<CString, CString>& row) const {
    if (row.empty()) return false;
    std::size_t filled = 0;
    for (const auto& [key, value] : row) filled += value.IsEmpty() ? 0 : 1;
    return static_cast<double>(filled) / static_cast<double>(row.size()) > m_fillPercent / 100.0;
}

bool CCatalog::IsCorectInputData() const {
    if (!m_driver) return false;
    const CString& path = m_driver->GetPath();
    if (cmnCommonFuncs::IsFileExist(path) || cmnCommonFuncs::IsFolderExist(path)) return true;
    CString text;
    text.Format(L"Убедитесь в наличии файла \"%s\" на диске.", path.GetString());
    AfxMessageBox(text, MB_OK);
    return false;
}

void CCatalog::Begin() {
    if (m_driver) m_driver->Open();
}

void CCatalog::End() {
    if (m_driver) m_driver->Close();
}

bool CCatalog::GetData(std::vector<spec::StrTablePair>& tables) {
    if (!m_driver || !IsCorectInputData()) return false;
    try {
        Begin();
        if (!m_driver->IsReady()) return false;
        ReadDataFromFile(tables);
        End();
        return true;
    } catch (const _com_error& error) {
        CString text;
        m_driver->FormatError(error, text);
        AfxMessageBox(text, MB_OK);
        End();
        return false;
    }
}

void CCatalog::ReadDataFromFile(std::vector<spec::StrTablePair>& tables) {
    if (!m_driver) return;
    tables.clear();
    const int active = m_driver->GetActiveSheet();
    const int count = m_driver->GetSheetCount();
    for (int sheet = 1; sheet <= count; ++sheet) {
        m_driver->SetActiveSheet(sheet);
        spec::StrTablePair table;
        if (!ReadDataFromSheet(table.name, table.rows)) continue;
        m_driver->GetSheetName(table.name);
        tables.push_back(std::move(table));
    }
    m_driver->SetActiveSheet(active);
}

bool CCatalog::ReadDataFromSheet(const CString&, std::vector<spec::CatalogueRow>& rows) {
    return ReadDataFromTable(rows);
}

bool CCatalog::ReadDataFromTable(std::vector<spec::CatalogueRow>& rows) {
    if (!m_driver) return false;
    rows.clear();
    int headerRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    if (!GetTableHeaderPosition(headerRow, firstColumn, lastColumn)) return false;
    std::map<int, CString> header;
    m_driver->ReadRow(headerRow, firstColumn, lastColumn, header);
    acedSetStatusBarProgressMeter(L"Загрузка каталога", 0, kProgressSteps);
    int countdown = kProgressSteps;
    std::map<int, CString> cells;
    for (int row = headerRow + 1;; ++row) {
        if (!m_driver->ReadRow(row, firstColumn, lastColumn, cells)) {
            acedRestoreStatusBar();
            return true;
        }
        if (countdown < 1) {
            acedSetStatusBarProgressMeterPos(0);
            countdown = kProgressSteps;
        } else {
            acedSetStatusBarProgressMeterPos(-1);
        }
        --countdown;
        spec::CatalogueRow& read = rows.emplace_back();
        for (const auto& [column, title] : header) {
            const auto cell = cells.find(column);
            read.push_back({title, cell != cells.end() ? cell->second : CString()});
        }
    }
}

bool CCatalog::GetTableHeaderPosition(int& row, int& firstColumn, int& lastColumn) {
    if (!m_driver) return false;
    CString descriptor;
    m_driver->GetCellText(1, 1, descriptor);
    const int colon = descriptor.Find(L':');
    if (descriptor.IsEmpty() || colon < 0 || descriptor.GetLength() - colon - 1 < 2) return false;
    firstColumn = ColumnOfLetter(descriptor[0]);
    const wchar_t last = descriptor[colon + 1];
    const wchar_t next = descriptor[colon + 2];
    lastColumn = next >= L'A' && next <= L'Z' ? ColumnOfLetter(last) * 26 + ColumnOfLetter(next)
                                              : ColumnOfLetter(last);
    row = LeadingNumber(descriptor.Mid(1, colon - 1));
    return true;
}

CCatalogRandomStart::CCatalogRandomStart(const std::map<CString, CString>& keyWords,
                                         const CString& path, bool alertsOnQuit,
                                         const double& fillPercent, int startRow, int startColumn,
                                         bool severalRows, bool useExcel, int rowLimit)
    : CCatalog(path, alertsOnQuit, fillPercent, severalRows, useExcel),
      m_startRow(startRow),
      m_startColumn(startColumn),
      m_rowLimit(rowLimit),
      m_keyWords(keyWords) {}

template <typename Test>
bool CCatalogRandomStart::FindCellInRow(int row, int firstColumn, int& column, Test test) {
    CString text;
    for (int at = firstColumn; m_driver->GetCellText(row, at, text); ++at) {
        if (test(text)) {
            column = at;
            return true;
        }
    }
    return false;
}

bool CCatalogRandomStart::GetTableHeaderPosition(int& row, int& firstColumn, int& lastColumn) {
    if (m_rowLimit <= 0) return false;
    if (m_keyWords.empty()) return CCatalog::GetTableHeaderPosition(row, firstColumn, lastColumn);
    if (!m_driver) return false;
    const auto isKeyWord = [this](const CString& text) { return IsKeyWord(text); };
    CString text;
    int at = m_startRow;
    if (!m_driver->GetCellText(at, m_startColumn, text)) return false;
    for (;;) {
        int column = 0;
        if (IsKeyWord(text)) {
            firstColumn = m_startColumn;
            break;
        }
        if (FindCellInRow(at, m_startColumn + 1, column, isKeyWord)) {
            firstColumn = column;
            break;
        }
        if (at > m_rowLimit) return false;
        if (!m_driver->GetCellText(++at, m_startColumn, text)) return false;
    }
    row = at;
    int empty = 0;
    if (!FindCellInRow(row, firstColumn + 1, empty,
                       [](const CString& cell) { return cell.GetLength() == 0; }))
        return false;
    lastColumn = empty - 1;
    return true;
}
