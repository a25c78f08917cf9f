#pragma once
// The reader through which the device catalogue takes a workbook sheet by sheet and cell by
// cell. Rows and columns are 1-based throughout.

#include <map>
#include <utility>
#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "platform/base/strings/CString.h"

class _com_error;

class CExcelDriver {
public:
    explicit CExcelDriver(CString path) : m_path(std::move(path)) {}
    CExcelDriver(const CExcelDriver&) = delete;
    CExcelDriver& operator=(const CExcelDriver&) = delete;
    virtual ~CExcelDriver() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void FormatError(const _com_error& error, CString& text) = 0;
    virtual void SetActiveSheet(int index) = 0;
    virtual int GetActiveSheet() = 0;
    virtual int GetSheetCount() = 0;
    virtual bool GetCellText(int row, int column, CString& text) = 0;
    // True when the row is present; the map holds the texts by column.
    virtual bool ReadRow(int row, int firstColumn, int lastColumn,
                         std::map<int, CString>& cells) = 0;
    virtual void GetSheetName(CString& name) = 0;
    virtual bool IsReady() = 0;
    // The user's choice of a row in a shown workbook.
    virtual bool DoModal(bool withToolbar) = 0;
    virtual void RemoveToolbar() = 0;
    virtual void AddToolbar() = 0;
    virtual std::map<CString, CString> GetUserChoice() = 0;
    virtual std::vector<spec::RowData> GetUserChoiceVec() = 0;
    virtual void SetChoiceOptions(bool severalRows, bool alertsOnQuit) = 0;

    const CString& GetPath() const { return m_path; }

protected:
    CString m_path;
};

// The message both readers give for a failed automation call while reading `path`.
CString FormatAutomationError(const CString& path, const _com_error& error);
