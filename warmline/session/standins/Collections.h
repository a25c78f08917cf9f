#pragma once
// The drawing session's collections under their own names, each a stand-in over its kind
// until the kind's own collection replaces it.

#include <vector>

#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/session/standins/StandInCollection.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"

namespace wl::profile {

using CProfIntersect = CStandInObject<kinds::kProfIntersect>;
class CProfIntersectCollection : public CStandInCollection<CProfIntersect> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfCamera = CStandInObject<kinds::kProfCamera>;
class CProfCameraCollection : public CStandInCollection<CProfCamera> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPumpPlant = CStandInObject<kinds::kProfPumpPlant>;
class CProfPumpPlantCollection : public CStandInCollection<CProfPumpPlant> {
public:
    using CStandInCollection::CStandInCollection;
};

using CValveObject = CStandInObject<kinds::kValveObject>;
class CProfValveCollection : public CStandInCollection<CValveObject> {
public:
    using CStandInCollection::CStandInCollection;
};

}  // namespace wl::profile

namespace wl::scheme {

using CSchNet = CStandInObject<kinds::kSchNet>;
class CSchNetCollection : public CStandInCollection<CSchNet> {
public:
    using CStandInCollection::CStandInCollection;
};

using CSchFixSup = CStandInObject<kinds::kSchFixSup>;
class CSchFixSupCollection : public CStandInCollection<CSchFixSup> {
public:
    using CStandInCollection::CStandInCollection;
};

using CSchCompensator = CStandInObject<kinds::kSchCompensator>;
class CSchCompensatorCollection : public CStandInCollection<CSchCompensator> {
public:
    using CStandInCollection::CStandInCollection;
};

using CSchCharPoint = CStandInObject<kinds::kSchCharPoint>;
class CSchCharPointCollection : public CStandInCollection<CSchCharPoint> {
public:
    using CStandInCollection::CStandInCollection;
};

using CSchOverfall = CStandInObject<kinds::kSchOverfall>;
class CSchOverfallCollection : public CStandInCollection<CSchOverfall> {
public:
    using CStandInCollection::CStandInCollection;
};

using CSchTUnit = CStandInObject<kinds::kSchTUnit>;
class CSchTUnitCollection : public CStandInCollection<CSchTUnit> {
public:
    using CStandInCollection::CStandInCollection;
};

using CSchSCompensator = CStandInObject<kinds::kSchSCompensator>;
class CSchSCompensatorCollection : public CStandInCollection<CSchSCompensator> {
public:
    using CStandInCollection::CStandInCollection;
};

}  // namespace wl::scheme
