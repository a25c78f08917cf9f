#pragma once
// Ids of the main plug-in's resources (Warmline.rc), one header for each side of the plug-in.

#include "warmline/about/AboutIds.h"
#include "warmline/plan-nodes/compensator/CompensatorIds.h"
#include "warmline/plan-nodes/connection/ConnectionDlgIds.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportIds.h"
#include "warmline/plan-nodes/pump/PumpPlantIds.h"
#include "warmline/plan-nodes/slsupport/SLSupportDlgIds.h"
#include "warmline/plan-nodes/thermal/ThermalUnitIds.h"
#include "warmline/plan-traces/charpoint/CharPntIds.h"
#include "warmline/plan-traces/drop/OverfallIds.h"
#include "warmline/plan-traces/editor/ListEditorIds.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlgIds.h"
#include "warmline/plan-traces/mark/MarkIds.h"
#include "warmline/plan-traces/trace/TraceDlgIds.h"
#include "warmline/settings/OptionFrameIds.h"
#include "warmline/settings/PlanPageIds.h"
#include "warmline/settings/ProfilePageIds.h"
