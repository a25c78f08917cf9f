#pragma once
// The drawing objects of a session's collections that the navigator can show: those whose
// kind is a binder.

#include <memory>
#include <type_traits>

#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tunit/SchTUnit.h"
#include "warmline/session/WLDraft.h"

namespace wl {

template <class Collection, class Visit>
void ForEachBinder(Collection& collection, Visit&& visit) {
    if constexpr (requires { collection.GetObjects(); }) {
        using Object = typename Collection::Pointer::element_type;
        if constexpr (std::is_base_of_v<CObjPropBinder, Object>)
            for (const auto& object : collection.GetObjects())
                if (object != nullptr) visit(*object);
    }
}

// The plan objects that lie on trace segments, in the order they are placed.
template <class Visit>
void ForEachPlanObject(CWLDraft& draft, Visit&& visit) {
    const auto each = [&](auto&... collections) { (ForEachBinder(collections, visit), ...); };
    each(draft.GetSourcePointCollection(), draft.GetConsumerPointCollection(),
         draft.GetCharPointCollection(), draft.GetCameraCollection(),
         draft.GetCompensatorCollection(), draft.GetFixedSupportCollection(),
         draft.GetSLSupportCollection(), draft.GetPumpPlantCollection(),
         draft.GetOverfallCollection(), draft.GetIntersectCollection(),
         draft.GetMarkPointCollection());
}

// The profile objects that belong to a profile frame, in the order they are placed.
template <class Visit>
void ForEachProfileObject(CWLDraft& draft, Visit&& visit) {
    const auto each = [&](auto&... collections) { (ForEachBinder(collections, visit), ...); };
    each(draft.GetProfTraceCollection(), draft.GetProfCameraCollection(),
         draft.GetProfAbonentCollection(), draft.GetProfCharPntCollection(),
         draft.GetProfConnectCollection(), draft.GetProfIntersectCollection(),
         draft.GetProfSupportCollection(), draft.GetProfFixedSupportCollection(),
         draft.GetProfCompensatorCollection(), draft.GetProfPumpPlantCollection());
}

// The diagram objects that lie on its nets, in the order they are placed; the bellows follow
// the other compensators.
template <class Visit>
void ForEachSchemeObject(CWLDraft& draft, Visit&& visit) {
    const auto each = [&](auto&... collections) { (ForEachBinder(collections, visit), ...); };
    each(draft.GetSchCharPointCollection(), draft.GetSchTUnitCollection(),
         draft.GetSchCompensatorCollection(), draft.GetSchSCompensatorCollection(),
         draft.GetSchFixSupCollection(), draft.GetSchOverfallCollection());
}

}  // namespace wl
