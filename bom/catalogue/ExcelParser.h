#pragma once
// The catalogue reader that reads the workbook file itself, without a spreadsheet program.
// It offers no interactive choice.

#include "bom/catalogue/ExcelDriver.h"
#include "platform/office/Workbook.h"

class CExcelParser : public CExcelDriver {
public:
    explicit CExcelParser(CString path) : CExcelDriver(std::move(path)) {}

    // Not ready after a file that cannot be read or that has no sheet to stand on.
    void Open() override;
    void Close() override;
    void FormatError(const _com_error& error, CString& text) override;
    // Index 0 and below leave the current sheet; one beyond the count leaves none.
    void SetActiveSheet(int index) override;
    int GetActiveSheet() override { return m_currentSheet + 1; }
    int GetSheetCount() override { return m_workbook.SheetCount(); }
    // Integers in decimal; other numbers with up to 8 decimals, trailing zeros cut.
    bool GetCellText(int row, int column, CString& text) override;
    // Present when the first column's text is not empty; texts as stored.
    bool ReadRow(int row, int firstColumn, int lastColumn, std::map<int, CString>& cells) override;
    void GetSheetName(CString& name) override;
    bool IsReady() override { return m_ready; }
    bool DoModal(bool) override { return false; }
    void RemoveToolbar() override {}
    void AddToolbar() override {}
    std::map<CString, CString> GetUserChoice() override { return {}; }
    std::vector<spec::RowData> GetUserChoiceVec() override { return {}; }
    void SetChoiceOptions(bool, bool) override {}

private:
    platform::office::Workbook m_workbook;
    const platform::office::Worksheet* m_worksheet = nullptr;
    int m_currentSheet = 0;
    bool m_ready = true;
};
