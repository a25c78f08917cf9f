#pragma once
// The reader of one catalogue workbook: every sheet whose table it finds becomes a table of
// rows, each row the cells of the header's columns under their header texts.

#include <map>
#include <memory>
#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "bom/catalogue/ExcelDriver.h"

class CCatalog {
public:
    // The driver is the spreadsheet program's reader when `useExcel`, else the file parser.
    CCatalog(const CString& path, bool alertsOnQuit, const double& fillPercent, bool severalRows,
             bool useExcel);
    CCatalog(const CCatalog&) = delete;
    CCatalog& operator=(const CCatalog&) = delete;
    virtual ~CCatalog();

    bool DoModal(bool withToolbar);
    void AddToolbar();
    void RemoveToolbar();
    std::map<CString, CString> GetUserChoice() const;
    std::vector<spec::RowData> GetUserChoiceVec() const;

    // Reads every sheet; false when the workbook could not be read at all.
    bool GetData(std::vector<spec::StrTablePair>& tables);
    const CString& GetLastDocPath() const { return m_path; }
    // True when more than the fill percentage of the values is filled in.
    bool IsCorrectRow(const std::map<CString, CString>& row) const;

protected:
    void InitiateExcelDriver(const CString& path, bool useExcel);
    bool IsCorectInputData() const;
    void Begin();
    void End();
    void ReadDataFromFile(std::vector<spec::StrTablePair>& tables);
    bool ReadDataFromSheet(const CString& name, std::vector<spec::CatalogueRow>& rows);
    bool ReadDataFromTable(std::vector<spec::CatalogueRow>& rows);
    // The header's row and columns from the descriptor in cell A1 ("A5:K5").
    virtual bool GetTableHeaderPosition(int& row, int& firstColumn, int& lastColumn);

    std::unique_ptr<CExcelDriver> m_driver;
    CString m_path;
    double m_fillPercent;
    bool m_severalRows;
    bool m_alertsOnQuit;
};

// A reader that finds the header by key words instead of the descriptor in cell A1.
class CCatalogRandomStart : public CCatalog {
public:
    // The search runs from (startRow, startColumn) and gives up after row `rowLimit` + 1;
    // without key words the descriptor rule holds.
    CCatalogRandomStart(const std::map<CString, CString>& keyWords, const CString& path,
                        bool alertsOnQuit, const double& fillPercent, int startRow, int startColumn,
                        bool severalRows, bool useExcel, int rowLimit);

protected:
    bool GetTableHeaderPosition(int& row, int& firstColumn, int& lastColumn) override;

private:
    template <typename Test>
    bool FindCellInRow(int row, int firstColumn, int& column, Test test);
    bool IsKeyWord(const CString& text) const { return m_keyWords.contains(text); }

    int m_startRow;
    int m_startColumn;
    int m_rowLimit;
    std::map<CString, CString> m_keyWords;
};
