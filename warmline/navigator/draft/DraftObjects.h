#pragma once
// The drawing objects of a session's collections that the navigator can show: those whose
// kind is a binder. A collection that is still a stand-in holds none.

#include <memory>
#include <type_traits>

#include "warmline/navigator/ObjPropBinder.h"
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
