#pragma once
// The drawing session's collections under their own names; a kind whose own collection has
// not landed is a stand-in over its kind.

#include <vector>

#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tunit/SchTUnit.h"
#include "warmline/session/standins/StandInCollection.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
