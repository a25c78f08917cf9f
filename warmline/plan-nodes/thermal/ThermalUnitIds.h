#pragma once
// Resource ids of the thermal unit's properties dialog (ThermalUnit.rc).

#define IDD_CAMERA_PROP 126

#define IDC_CAMERA_NAME 117
#define IDC_CAMERA_LENGTH 146
#define IDC_CAMERA_WIDTH 145
#define IDC_CAMERA_DIAMETER 147
#define IDC_CAMERA_TYPE 162
#define IDC_CAMERA_STATE 163
#define IDC_CAMERA_COLLECT 164
#define IDC_CAMERA_CONCRETE 165
#define IDC_CAMERA_BRICK 166
#define IDC_CAMERA_ROUND 167
#define IDC_CAMERA_RECT 168
#define IDC_CAMERA_MANHOLE 169
#define IDC_CAMERA_PLACEMENT 170
