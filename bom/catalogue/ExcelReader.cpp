/*
 * Drives the spreadsheet program through automation calls that give each member by name. The
 * constructor starts the program and Open loads the workbook hidden; the sheet methods then work
 * on m_workbook, while the cell methods ask m_application and so read whichever sheet is active,
 * which is why SetActiveSheet comes before reading. DoModal is a separate course: it opens the
 * workbook itself, shows it, waits until the program is hidden again and leaves the choice in
 * m_handler for GetUserChoice.
 */
#include "bom/catalogue/ExcelReader.h"

#include "bom/catalogue/ExcelApplication.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/Sleep.h"

namespace {

using platform::com::DispatchCall;
using platform::com::DispatchOf;

constexpr wchar_t kToolbarName[] = L"Каталог изделий";
constexpr int kLargestRow = 65535;
constexpr int kLargestColumn = 255;
constexpr DWORD kPollMilliseconds = 500;

COleVariant Get(IDispatch* object, const wchar_t* member, std::vector<COleVariant> arguments = {}) {
    return DispatchCall(object, DISPATCH_PROPERTYGET, member, std::move(arguments));
}

void Put(IDispatch* object, const wchar_t* member, COleVariant value) {
    DispatchCall(object, DISPATCH_PROPERTYPUT, member, {std::move(value)});
}

COleVariant Flag(bool value) { return COleVariant(static_cast<short>(value), VT_BOOL); }

IDispatchPtr ObjectOf(const COleVariant& value) { return IDispatchPtr(DispatchOf(value)); }

// Takes a copy because ChangeType converts in place. A value that is no number throws, so callers
// never get a made-up count or index.
long NumberOf(COleVariant value) {
    if (FAILED(value.ChangeType(VT_I4))) throw _com_error(DISP_E_TYPEMISMATCH);
    return value.lVal;
}

// Gives an empty text where NumberOf would throw, so a cell holding an error value reads as empty
// and does not end the whole reading.
CString TextOf(COleVariant value) {
    if (FAILED(value.ChangeType(VT_BSTR)) || value.bstrVal == nullptr) return CString();
    return CString(value.bstrVal);
}

}  // namespace

CExcelReader::CExcelReader(CString path)
    : CExcelDriver(std::move(path)), m_application(StartExcelApplication()) {}

CExcelReader::~CExcelReader() {
    // An event source can hold its own reference to a connected handler, so Release alone need not
    // end the connection; Disconnect comes first.
    if (m_handler != nullptr) {
        m_handler->Disconnect();
        m_handler->Release();
    }
}

void CExcelReader::SetShown(bool shown) {
    // Interactive set to false also blocks the user's keyboard and mouse, so all three must be
    // turned back on before the user can choose anything.
    for (const wchar_t* member : {L"Visible", L"ScreenUpdating", L"Interactive"})
        Put(m_application, member, Flag(shown));
}

void CExcelReader::OpenWorkbook(bool keep) {
    const COleVariant workbooks = Get(m_application, L"Workbooks");
    // The second argument, UpdateLinks, is left empty, and the third opens the workbook read-only.
    const COleVariant opened = DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"Open",
                                            {COleVariant(m_path), COleVariant(), Flag(true)});
    // Without `keep` m_workbook stays as it was, so the sheet methods depend on Open and not on
    // DoModal.
    if (keep) m_workbook = ObjectOf(opened);
}

void CExcelReader::Open() {
    if (!m_application) return;
    SetShown(false);
    OpenWorkbook(true);
}

void CExcelReader::Close() {
    if (!m_application) return;
    // A workbook that could not be opened leaves none to close.
    const COleVariant workbook = Get(m_application, L"ActiveWorkbook");
    // The false passed to Close is SaveChanges: changes are dropped and the hidden program does
    // not ask about them.
    if (workbook.vt == VT_DISPATCH && workbook.pdispVal != nullptr)
        DispatchCall(workbook.pdispVal, DISPATCH_METHOD, L"Close", {Flag(false)});
    DispatchCall(m_application, DISPATCH_METHOD, L"Quit");
}

void CExcelReader::FormatError(const _com_error& error, CString& text) {
    text = FormatAutomationError(m_path, error);
}

void CExcelReader::SetActiveSheet(int index) {
    const COleVariant sheets = Get(m_workbook, L"Sheets");
    const COleVariant sheet = Get(DispatchOf(sheets), L"Item", {COleVariant(index)});
    DispatchCall(DispatchOf(sheet), DISPATCH_METHOD, L"Activate");
}

int CExcelReader::GetActiveSheet() {
    const COleVariant sheet = Get(m_workbook, L"ActiveSheet");
    return static_cast<int>(NumberOf(Get(DispatchOf(sheet), L"Index")));
}

int CExcelReader::GetSheetCount() {
    const COleVariant sheets = Get(m_workbook, L"Sheets");
    return static_cast<int>(NumberOf(Get(DispatchOf(sheets), L"Count")));
}

bool CExcelReader::GetCellText(int row, int column, CString& text) {
    if (!m_application) return false;
    const COleVariant columns = Get(m_application, L"Columns");
    // The smaller of the program's own limit and the constant applies: with 16384 columns
    // available, column 256 is still refused, and `text` is left alone.
    if (column > NumberOf(Get(DispatchOf(columns), L"Count")) || column > kLargestColumn)
        return false;
    const COleVariant rows = Get(m_application, L"Rows");
    if (row > NumberOf(Get(DispatchOf(rows), L"Count")) || row > kLargestRow) return false;
    const COleVariant cells = Get(m_application, L"Cells");
    const COleVariant cell =
        Get(DispatchOf(cells), L"Item", {COleVariant(row), COleVariant(column)});
    text = TextOf(Get(DispatchOf(cell), L"Value"));
    return true;
}

bool CExcelReader::ReadRow(int row, int firstColumn, int lastColumn,
                           std::map<int, CString>& cells) {
    // Unlike CExcelParser, this reader calls a row present when any cell of the range has text
    // after trimming, even if the first is empty. The map is not cleared, so entries outside the
    // range stay.
    if (!m_application) return false;
    bool present = false;
    const COleVariant all = Get(m_application, L"Cells");
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const COleVariant cell =
            Get(DispatchOf(all), L"Item", {COleVariant(row), COleVariant(column)});
        CString text = TextOf(Get(DispatchOf(cell), L"Value"));
        text.Trim();
        present = present || !text.IsEmpty();
        cells[column] = text;
    }
    return present;
}

void CExcelReader::GetSheetName(CString& name) {
    const COleVariant sheet = Get(m_application, L"ActiveSheet");
    name = TextOf(Get(DispatchOf(sheet), L"Name"));
}

bool CExcelReader::DoModal(bool withToolbar) {
    if (!m_application) {
        AfxMessageBox(L"Критическая ошибка при работе с MS Excel!", MB_OK);
        return false;
    }
    OpenWorkbook(false);
    const COleVariant active = Get(m_application, L"ActiveCell");
    const long row = NumberOf(Get(DispatchOf(active), L"Row"));
    // The active row shows second from the top.
    const COleVariant window = Get(m_application, L"ActiveWindow");
    // For row 10 the window scrolls to row 9; row 1 has none above it and is used itself.
    Put(DispatchOf(window), L"ScrollRow", COleVariant(row - 1 == 0 ? row : row - 1));
    SetShown(true);
    if (withToolbar) AddToolbar();
    // Blocks the caller until the program is no longer visible, asking twice a second.
    do {
        Sleep(kPollMilliseconds);
    } while (Get(m_application, L"Visible").boolVal != VARIANT_FALSE);
    if (withToolbar) RemoveToolbar();
    DispatchCall(m_application, DISPATCH_METHOD, L"Quit");
    // With the toolbar, success means a choice that is not empty; without it nothing can be
    // chosen, and having shown the workbook is enough. The choice lives in m_handler, so it can
    // still be read after Quit.
    return withToolbar ? m_handler != nullptr && !m_handler->GetChoice().empty() : true;
}

void CExcelReader::RemoveToolbar() {
    if (!m_application) return;
    const COleVariant bars = Get(m_application, L"CommandBars");
    // The number of bars is never asked: the error for an index past the end is the normal way out
    // of the loop.
    for (long index = 1;; ++index) {
        COleVariant bar;
        try {
            bar = Get(DispatchOf(bars), L"Item", {COleVariant(index)});
        } catch (const _com_error&) {
            return;
        }
        if (TextOf(Get(DispatchOf(bar), L"Name")) == kToolbarName)
            DispatchCall(DispatchOf(bar), DISPATCH_METHOD, L"Delete");
    }
}

void CExcelReader::AddToolbar() {
    if (!m_application) return;
    // A bar left from an earlier call would make Add fail, since its name would already be taken.
    RemoveToolbar();
    const COleVariant bars = Get(m_application, L"CommandBars");
    m_toolbar = ObjectOf(
        DispatchCall(DispatchOf(bars), DISPATCH_METHOD, L"Add", {COleVariant(kToolbarName)}));
    const COleVariant controls = Get(m_toolbar, L"Controls");
    m_button =
        ObjectOf(DispatchCall(DispatchOf(controls), DISPATCH_METHOD, L"Add", {COleVariant(1)}));
    Put(m_button, L"Style", COleVariant(2));
    Put(m_button, L"Caption", COleVariant(L"Выбор изделия"));
    Put(m_button, L"TooltipText",
        COleVariant(L"Поставте курсор на строку в которой находится нужная вам запись"));
    Put(m_button, L"Tag", COleVariant(L"KestSelDevice"));
    // A handler from an earlier call goes before the new one is made, and its choice goes with it.
    if (m_handler != nullptr) {
        m_handler->Disconnect();
        m_handler->Release();
    }
    m_handler = new CButtonHandler(m_application, m_severalRows, m_alertsOnQuit);
    // This is the reader's own reference; the destructor or the next AddToolbar releases it.
    m_handler->AddRef();
    m_handler->Connect(m_button);
    Put(m_button, L"Enabled", Flag(true));
    // The bar appears last, when the handler is already connected and can receive the first click.
    Put(m_toolbar, L"Visible", Flag(true));
}

std::map<CString, CString> CExcelReader::GetUserChoice() {
    return m_handler != nullptr ? m_handler->GetChoice() : std::map<CString, CString>{};
}

std::vector<spec::RowData> CExcelReader::GetUserChoiceVec() {
    std::vector<spec::RowData> cells;
    // The cells come out in the order of the map's keys, which need not be that of the sheet's
    // columns.
    for (const auto& [key, value] : GetUserChoice()) cells.push_back({key, value});
    return cells;
}

// The options reach a handler only when AddToolbar creates it, so set them before DoModal or
// AddToolbar; one already made keeps its own.
void CExcelReader::SetChoiceOptions(bool severalRows, bool alertsOnQuit) {
    m_severalRows = severalRows;
    m_alertsOnQuit = alertsOnQuit;
}
