#pragma once
// The catalogue reader that drives the spreadsheet program through automation: a hidden
// instance of its own reads the workbook opened read-only, and for the user's choice the
// program shows with a tool bar whose button takes the row under the cursor.

#include "bom/catalogue/ButtonHandler.h"
#include "bom/catalogue/ExcelDriver.h"

class CExcelReader : public CExcelDriver {
public:
    // Without the program the reader is made all the same, not ready.
    explicit CExcelReader(CString path);
    // Neither closes the workbook nor quits the program: Close and DoModal do.
    ~CExcelReader() override;

    void Open() override;
    void Close() override;
    void FormatError(const _com_error& error, CString& text) override;
    void SetActiveSheet(int index) override;
    int GetActiveSheet() override;
    int GetSheetCount() override;
    // The cell's value as text, untrimmed; false beyond the program's sheet.
    bool GetCellText(int row, int column, CString& text) override;
    // Present when any text of the range is filled in; texts trimmed.
    bool ReadRow(int row, int firstColumn, int lastColumn, std::map<int, CString>& cells) override;
    void GetSheetName(CString& name) override;
    bool IsReady() override { return static_cast<bool>(m_application); }
    // Shows the program until the user closes it or the button took a good choice.
    bool DoModal(bool withToolbar) override;
    void RemoveToolbar() override;
    void AddToolbar() override;
    std::map<CString, CString> GetUserChoice() override;
    std::vector<spec::RowData> GetUserChoiceVec() override;
    void SetChoiceOptions(bool severalRows, bool alertsOnQuit) override;

private:
    void OpenWorkbook(bool keep);
    void SetShown(bool shown);

    CButtonHandler* m_handler = nullptr;
    IDispatchPtr m_application;
    IDispatchPtr m_workbook;
    IDispatchPtr m_toolbar;
    IDispatchPtr m_button;
    bool m_severalRows = false;
    bool m_alertsOnQuit = false;
};
