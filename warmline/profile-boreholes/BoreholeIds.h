#pragma once
// Resource ids of the borehole and ground dialogs (Boreholes.rc).

#define IDD_BOREHOLE 188
#define IDD_BORE_GROUND 189

#define IDC_BOREHOLE_GROUNDS 235
#define IDC_BOREHOLE_MARK 236
#define IDC_BORE_GROUND_TYPE 237
#define IDC_BORE_GROUND_DEPTH 238
