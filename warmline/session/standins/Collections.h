#pragma once
// The drawing session's collections under their own names, each a stand-in over its kind
// until the kind's own collection replaces it.

#include <vector>

#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tunit/SchTUnit.h"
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

using CProfPLineTrace = CStandInObject<kinds::kProfPLineTrace>;
class CProfPLineTraceCollection : public CStandInCollection<CProfPLineTrace> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineCP = CStandInObject<kinds::kProfPLineCP>;
class CProfPLineCPCollection : public CStandInCollection<CProfPLineCP> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineTermalUnit = CStandInObject<kinds::kProfPLineTermalUnit>;
class CProfPLineTermalUnitCollection : public CStandInCollection<CProfPLineTermalUnit> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineSLSup = CStandInObject<kinds::kProfPLineSLSup>;
class CProfPLineSLSupCollection : public CStandInCollection<CProfPLineSLSup> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineFixSup = CStandInObject<kinds::kProfPLineFixSup>;
class CProfPLineFixSupCollection : public CStandInCollection<CProfPLineFixSup> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLinePumpPlant = CStandInObject<kinds::kProfPLinePumpPlant>;
class CProfPLinePumpPlantCollection : public CStandInCollection<CProfPLinePumpPlant> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineOverfall = CStandInObject<kinds::kProfPLineOverfall>;
class CProfPLineOverfallCollection : public CStandInCollection<CProfPLineOverfall> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineCompensator = CStandInObject<kinds::kProfPLineCompensator>;
class CProfPLineCompensatorCollection : public CStandInCollection<CProfPLineCompensator> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineCanal = CStandInObject<kinds::kProfPLineCanal>;
class CProfPLineCanalCollection : public CStandInCollection<CProfPLineCanal> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineDrainage = CStandInObject<kinds::kProfPLineDrainage>;
class CProfPLineDrainageCollection : public CStandInCollection<CProfPLineDrainage> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineIntersect = CStandInObject<kinds::kProfPLineIntersect>;
class CProfPLineIntersectCollection : public CStandInCollection<CProfPLineIntersect> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineSource = CStandInObject<kinds::kProfPLineSource>;
class CProfPLineSourceCollection : public CStandInCollection<CProfPLineSource> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineCustomer = CStandInObject<kinds::kProfPLineCustomer>;
class CProfPLineCustomerCollection : public CStandInCollection<CProfPLineCustomer> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineConnection = CStandInObject<kinds::kProfPLineConnection>;
class CProfPLineConnectionCollection : public CStandInCollection<CProfPLineConnection> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineTurn = CStandInObject<kinds::kProfPLineTurn>;
class CProfPLineTurnCollection : public CStandInCollection<CProfPLineTurn> {
public:
    using CStandInCollection::CStandInCollection;
};

using CProfPLineDim = CStandInObject<kinds::kProfPLineDim>;
class CProfPLineDimCollection : public CStandInCollection<CProfPLineDim> {
public:
    using CStandInCollection::CStandInCollection;
};

}  // namespace wl::profile
