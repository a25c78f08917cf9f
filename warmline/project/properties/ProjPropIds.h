#pragma once
// Resource ids of the project properties (ProjProp.rc): the frame with its tab control and
// the pages of the title block, the geology and the climate.

#define IDD_PROJ_PROP 227
#define IDD_PROJ_PROP_STAMP 354
#define IDD_PROJ_PROP_GEO 229
#define IDD_PROJ_PROP_CLIMATE 230

#define IDC_PROJ_PROP_TABS 354
#define IDC_PROJ_PROP_GENERAL 352
#define IDC_PROJ_PROP_DEVELOPERS 353
#define IDC_PROJ_PROP_FREEZE 355
#define IDC_PROJ_PROP_WATER 356
#define IDC_PROJ_PROP_REGION 357
#define IDC_PROJ_PROP_CHOOSE 358
