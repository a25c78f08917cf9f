#pragma once
// Resource ids of the pump station's properties dialog (PumpPlantDlg.rc).

#define IDD_PUMP_PLANT_PROP 127
#define IDC_PUMP_SUPPLY 117
#define IDC_PUMP_NAME 118
#define IDC_PUMP_VIEW 139
#define IDC_PUMP_RETURN 145
