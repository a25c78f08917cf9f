#pragma once
// The pane through which the model tree shows one START object in the property grid.

#include <memory>

#include "converters/startui/grid/BaseGridFiller.h"

class CMFCPropertyGridCtrl;

namespace start {

class CPropertyPane {
public:
    explicit CPropertyPane(CMFCPropertyGridCtrl* grid) : m_grid(grid) {}

    // Adds the group "Свойства" and, when the kind has a filler, fills it; the filler or none.
    std::unique_ptr<CBaseGridFiller> ShowObject(int kind, CBaseData* object);
    // Any row of the shown object carries a changed value.
    bool IsModified() const;

private:
    CMFCPropertyGridCtrl* m_grid;
};

}  // namespace start
