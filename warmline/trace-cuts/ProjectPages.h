#pragma once
// The editor's tab pages: one of a project table's values, one of its building devices. Each
// page edits its own copy, which the editor takes back when it saves.

#include <vector>

#include "platform/ui/acad/AcUiTabDialog.h"
#include "warmline/trace-cuts/DevicesGrid.h"
#include "warmline/trace-cuts/ProjectTableGrid.h"

namespace wl {

inline constexpr const wchar_t* kDevicesPageTitle = L"Изделия";

class CProjectPageDlg : public CAcUiTabChildDialog {
public:
    explicit CProjectPageDlg(CWnd* parent);

protected:
    // The grid laid over the placeholder static, without a description area.
    void PlaceGrid(CProjectGrid& grid);
};

class CProjectTableDlg : public CProjectPageDlg {
public:
    CProjectTableDlg(const CTraceCutTable& table, CWnd* parent);

    const CTraceCutTable& GetTable() const { return m_table; }
    // The page shows the table anew (the editor's recalculation changed it).
    void ShowTable(const CTraceCutTable& table);

protected:
    BOOL OnInitDialog() override;

private:
    CTraceCutTable m_table;
    CProjectTableGrid m_grid;
};

class CProjectDevicesDlg : public CProjectPageDlg, public IDevicePageOwner {
public:
    CProjectDevicesDlg(CCatalogue& catalogue, const std::vector<TraceCutDevice>& devices,
                       CWnd* parent);

    const std::vector<TraceCutDevice>& GetDevices() const { return m_devices; }
    CCatalogue& Catalogue() override { return *m_catalogue; }
    CDevicesGrid& DevicesGrid() override { return m_grid; }

protected:
    BOOL OnInitDialog() override;

private:
    CDevicesGrid m_grid{*this};
    std::vector<TraceCutDevice> m_devices;
    CCatalogue* m_catalogue;
};

}  // namespace wl
