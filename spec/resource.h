#pragma once
// Ids of the module's own resources (KestSpec.rc).

#define IDD_DEVICE_NODE 104
#define IDC_DEVICE_PROPS 101
#define IDC_DEVICE_KEYS 102
