#pragma once
// Reads the specification configuration file into a holder. Faulty entries are skipped one
// by one; the module never writes the file.

#include "platform/base/strings/CString.h"

class CMarkup;
class CDeviceConfRecord;
class CSpecConfigHolder;

class CSpecConfigSerialize {
public:
    // Where the catalogue documents come from: workbook files beside the folder, or tables
    // of the database.
    enum DataSource { DataSourceExcel = 0, DataSourceDB = 2 };

    // Keeps references to all four; it must not outlive them.
    CSpecConfigSerialize(const CString& path, const CString& folder, CSpecConfigHolder& holder,
                         const DataSource& source)
        : m_path(path), m_folder(folder), m_holder(holder), m_source(source) {}

    // False when the file cannot be loaded (the holder stays as it was) or has no "products".
    bool Load();
    bool Save() { return true; }

private:
    void LoadProduct(CMarkup& document);
    bool LoadTypes(CMarkup& document, CDeviceConfRecord& record) const;

    const CString& m_path;
    const CString& m_folder;
    CSpecConfigHolder& m_holder;
    const DataSource& m_source;
};
