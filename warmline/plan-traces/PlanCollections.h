#pragma once
// The plan kinds' collections that the drawing session holds.

#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/canal/DrainageCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceSectionReactor.h"
