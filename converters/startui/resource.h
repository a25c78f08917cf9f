#pragma once
// Resource ids of StartBridgeUI: plain defines, read by the resource compiler too.

#define IDD_START_EXPORT 2039
#define IDD_START_GROUNDS 2044

// The export dialog's controls.
#define IDC_INI_NAME 2000
#define IDC_INI_BROWSE 2001
#define IDC_MODEL_AREA 2002
#define IDC_NETWORK 2003
#define IDC_VERSION 2004
#define IDC_SOIL 2008

// The soil dialog's controls.
#define IDC_BASE_SOIL 2014
#define IDC_FILL_SOIL 2013
#define IDC_BASE_CODE 2015
#define IDC_FILL_CODE 2009

// The icons of the model tree, one per item text.
#define IDI_PIPE_LOT 2000
#define IDI_BEND 2003
#define IDI_PROJECT 2004
#define IDI_CURVE_PIPE 2005
#define IDI_CURVE_PIPE2 2006
#define IDI_ST_BRANCH 2007
#define IDI_WELD_BRANCH 2008
#define IDI_STUBIN 2009
#define IDI_NS_BRANCH 2010
#define IDI_ARMATURE 2011
#define IDI_FLANGE 2012
#define IDI_GIMBAL 2013
#define IDI_SH_COMPENSATOR 2014
#define IDI_NS_COMPENSATOR 2015
#define IDI_CAP 2016
#define IDI_REDUCER 2017
#define IDI_REDUCER_EXC 2018
#define IDI_FIXED_SUPPORT 2019
#define IDI_SL_SUPPORT 2020
#define IDI_E_SUPPORT 2021
#define IDI_E_HANGER 2022
#define IDI_GUIDE_SUPPORT 2023
#define IDI_GUIDE_SUPPORT2 2024
#define IDI_F_SUPPORT 2025
#define IDI_HANGER 2026
#define IDI_NS_SUPPORT 2027
#define IDI_TITLE 2029
#define IDI_GENERAL 2030
#define IDI_T_HISTORY 2031
#define IDI_GROUND 2032
#define IDI_NODE 2033
#define IDI_JOINT_SUPPORT 2034
#define IDI_MATERIAL 2035
#define IDI_DEFORMATION 2036
#define IDI_MARKER 2037
#define IDI_EXPANTION_JOINT 2038

// The model tree and the property grid, made at run time in the dialog's area.
#define IDC_MODEL_TREE 101
#define IDC_PROPERTY_GRID 102
