#pragma once
// The property grids of the cross-section editor: every row goes when the grid is set up
// anew, and an edited row's value is written back into the model the grid shows.

#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/trace-cuts/TraceCutDevice.h"

class CCatalogue;

namespace wl {

class CProjectGrid : public CMFCPropertyGridCtrl {
public:
    ~CProjectGrid() override;
    // Removes every row, then sets the grid up as the base does.
    void Init() override;
    virtual bool ApplyPropertyChange(CMFCPropertyGridProperty* row) = 0;

    // The selection is cleared and every top-level row deleted.
    void RemoveEveryRow();
    // The look the editor's grids share: no header, the Visual Studio look, modified rows
    // marked, by groups.
    void SetEditorLook(bool descriptionArea);
    // The row with that name among the top-level rows, or among a group's sub-rows.
    CMFCPropertyGridProperty* FindRow(const CString& name) const;
    static CMFCPropertyGridProperty* FindSubRow(const CString& name,
                                                const CMFCPropertyGridProperty* group);
    // The device's parameters as sub-rows of its row: the columns the catalogue shows for its
    // name and GOST, else every parameter; editable unless the device is read only.
    static void AddDeviceColumns(const CCatalogue& catalogue, CMFCPropertyGridProperty* row,
                                 const TraceCutDevice& device);
    static void DeleteSubRows(CMFCPropertyGridProperty* row);
};

}  // namespace wl
