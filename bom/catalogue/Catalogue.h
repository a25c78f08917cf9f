#pragma once
// The device catalogue: per device kind of the specification configuration, the tables of
// its catalogue documents, read from the workbooks through a cache file, or from a database
// when its description file exists.

#include <map>
#include <memory>
#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "bom/catalogue/ColumnFilter.h"
#include "bom/catalogue/TableDescription.h"

class CSpecConfigHolder;

// Told how far the catalogue has loaded.
class IProgressDlg {
public:
    virtual void SetRange(int kinds) = 0;
    virtual void Step() = 0;

protected:
    ~IProgressDlg() = default;
};

class CCatalogue {
public:
    CCatalogue();
    // Writes the cache when a workbook was read, and the column filter's file.
    ~CCatalogue();
    CCatalogue(const CCatalogue&) = delete;
    CCatalogue& operator=(const CCatalogue&) = delete;

    // Starts from an empty catalogue. Database mode when `databasePath` names a file; else
    // the cache, then every workbook whose stamp changed.
    bool Load(const CSpecConfigHolder& config, const CString& cachePath, IProgressDlg* progress,
              const CString& databasePath, const CString& connect, const CString& filterPath);
    bool IsDBAvailable(const CString& path) const;

    CColumnFilter* GetColumnFilter() { return m_columnFilter.get(); }
    bool GetColunsToShow(const CString& kind, const CString& table,
                         std::vector<CString>& columns) const;
    // The references stay valid until the next Load, ShowDevices or destruction; unknown
    // kinds and documents give empty results.
    const spec::Docs& GetDocs(const CString& kind) const;
    const std::vector<spec::StrTablePair>& GetDevTables(const CString& kind,
                                                        const CString& document) const;
    const spec::DevicesMap& Get() const { return m_devices; }

    // The choice of one row of a document's tables; a document the catalogue does not hold
    // is read for the dialog alone.
    bool ShowDevices(const CString& document, std::map<CString, CString>& choice);
    // Database mode: the choice of a described table, then of one of its rows.
    bool ShowDevices(std::map<CString, CString>& choice);

private:
    bool LoadXML(const CString& cachePath);
    bool SaveXML();
    bool LoadFromExcel(const CSpecConfigHolder& config, const CString& kind);
    bool LoadExcel(const CString& kind, const CString& path);
    bool GetTablesByPath(const CString& document, std::vector<spec::StrTablePair>& tables,
                         CString& kind) const;
    bool LoadDatabase(const CString& databasePath, const CString& connect);
    bool ShowChoice(const CString& kind, const CString& document,
                    std::map<CString, CString>& choice);

    CString m_cachePath;
    // The cache could not be read nor kept beside: it is not written over.
    bool m_leaveCacheAsIs = false;
    bool m_modified = false;
    spec::DevicesMap m_devices;
    const std::vector<spec::StrTablePair> m_emptyTables;
    std::vector<spec::StrTablePair> m_workingTables;
    const spec::Docs m_emptyDocs;
    std::unique_ptr<database::TFormat> m_format;
    std::unique_ptr<CColumnFilter> m_columnFilter;
};
