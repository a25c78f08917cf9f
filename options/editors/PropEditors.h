#pragma once
// The modal editors of option records, layer configurations and option groups. Each shows
// its property grid with the layer configurations offered, changes what it edits only when
// the user confirms, and returns the dialog's result (IDOK or IDCANCEL).

#include <map>

#include "options/layers/LayerOptConfig.h"
#include "options/map/OptionMap.h"
#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"

class CWnd;

int ShowEntityPropEditor(CEntOptItem& record, CLayerOptMap& layers, CWnd* parent = nullptr);
int ShowPolyPropEditor(CPolyOptItem& record, CLayerOptMap& layers, CWnd* parent = nullptr);
int ShowTextPropEditor(CTextOptItem& record, CLayerOptMap& layers, CWnd* parent = nullptr);
int ShowMTextPropEditor(CMTextOptItem& record, CLayerOptMap& layers, CWnd* parent = nullptr);
int ShowSecPropEditor(CSecOptItem& record, CLayerOptMap& layers, CWnd* parent = nullptr);
int ShowHatchPropEditor(CHatchOptItem& record, CLayerOptMap& layers, CWnd* parent = nullptr);
int ShowDevicePropEditor(CDeviceOpt& record, CLayerOptMap& layers, CWnd* parent = nullptr);
// With the group "Выравнивание в ячейке": horizontal 0 left, 1 centre, 2 right; vertical
// 0 top, 1 middle, 2 bottom.
int ShowMTextAlignPropEditor(CMTextOptItem& record, CLayerOptMap& layers, int& horz, int& vert,
                             CWnd* parent = nullptr);
// One group per layer; the configurations are edited in place.
int ShowLayerConfigDlg(CLayerOptMap& layers, CWnd* parent = nullptr);
// One group per option group, one row per option with its value's text.
int ShowOptAdvancedDlg(std::map<CString, COptionMap>& groups, CLayerOptMap& layers);
