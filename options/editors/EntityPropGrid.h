#pragma once
// The property grid of an option record: one row per field and a row that asks the owner
// to take the options from an object of the drawing.

#include <vector>

#include "options/layers/LayerOptConfig.h"
#include "options/records/EntOptItem.h"
#include "platform/ui/controls/PropertyGrid.h"

// The notification code of the "take from object" row, sent to the parent with WM_COMMAND
// and the grid's control id.
inline constexpr WORD kTakeFromObjectCode = 101;

class CEntityPropGrid : public CMFCPropertyGridCtrl {
public:
    CEntityPropGrid(CEntOptItem& record, CLayerOptMap& layers);

    // Shows the record's fields.
    void FillProp(CEntOptItem& record);
    // Writes the rows back into the record shown.
    void GetPropW();

private:
    CEntOptItem* m_record;
    CLayerOptMap& m_layers;
    std::vector<CMFCPropertyGridProperty*> m_rows;
};
