#pragma once
// Ids of the test calculation's result dialog (PxfCalc.rc).

#define IDD_PXF_CALC 222
#define IDD_PXF_CALC_PAGE 224
#define IDC_PXF_CALC_TABS 350
#define IDC_PXF_CALC_LIST 351
