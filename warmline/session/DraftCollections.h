/*
 * Turns one list of collections into everything about them that must agree at compile time:
 * forward declarations, slot numbers and the class behind each slot. The list takes three macros
 * as arguments and is expanded here three times, each time with one macro passed for all three
 * kinds of entry. Registry and session index their arrays by the slot numbers, so the list's order
 * is also the order of construction.
 */
#pragma once
// The drawing session's collections in the order it builds them, as a list that the
// session's slots and accessors are made from: X has a const and a non-const accessor, N
// a non-const one only, R none (a reactor of its own, without a collection). Each entry names
// its class, which the session only declares: the kind's folder registers how it is made
// (DraftRegistry.h).

#include <cstddef>

// An entry has to stand after the ones its maker reaches through PartOf, because slots are built
// from top to bottom. Stems must be unique, since each becomes an enumerator. Lines are spliced
// before comments are removed, so a `//` remark inside the list would swallow every entry below
// it.
#define WL_DRAFT_COLLECTIONS(X, N, R)                                               \
    X(TraceCollection, wl::plan, CTraceCollection)                                  \
    X(CharPointCollection, wl::plan, CCharPointCollection)                          \
    X(MarkPointCollection, wl::plan, CMarkPointCollection)                          \
    X(FixedSupportCollection, wl::plan, CFixedSupportCollection)                    \
    X(IntersectCollection, wl::plan, CIntersectCollection)                          \
    X(CompensatorCollection, wl::plan, CCompensatorCollection)                      \
    X(CameraCollection, wl::plan, CCameraCollection)                                \
    X(SLSupportCollection, wl::plan, CSLSupportCollection)                          \
    X(ConsumerPointCollection, wl::plan, CConsumerPointCollection)                  \
    X(PumpPlantCollection, wl::plan, CPumpPlantCollection)                          \
    X(OverfallCollection, wl::plan, COverfallCollection)                            \
    X(SourcePointCollection, wl::plan, CSourcePointCollection)                      \
    N(CanalCollection, wl::plan, CCanalCollection)                                  \
    N(DrainageCollection, wl::plan, CDrainageCollection)                            \
    R(TraceSectionReactor, wl::plan, CTraceSectionReactor)                          \
    X(ProfObjectCollection, wl::profile, CProfObjectCollection)                     \
    X(ProfTraceCollection, wl::profile, CProfTraceCollection)                       \
    X(ProfCompensatorCollection, wl::profile, CProfCompensatorCollection)           \
    X(ProfCharPntCollection, wl::profile, CProfCharPntCollection)                   \
    X(ProfIntersectCollection, wl::profile, CProfIntersectCollection)               \
    X(ProfCameraCollection, wl::profile, CProfCameraCollection)                     \
    X(ProfConnectCollection, wl::profile, CProfConnectCollection)                   \
    X(ProfSupportCollection, wl::profile, CProfSupportCollection)                   \
    X(ProfFixedSupportCollection, wl::profile, CProfFixedSupportCollection)         \
    X(ProfAbonentCollection, wl::profile, CProfAbonentCollection)                   \
    X(ProfPumpPlantCollection, wl::profile, CProfPumpPlantCollection)               \
    N(ProfBoreholeCollection, wl::profile, CProfBoreholeCollection)                 \
    X(ProfValveCollection, wl::profile, CProfValveCollection)                       \
    N(ProfPLineTraceCollection, wl::profile, CProfPLineTraceCollection)             \
    N(ProfPLineCPCollection, wl::profile, CProfPLineCPCollection)                   \
    N(ProfPLineTermalUnitCollection, wl::profile, CProfPLineTermalUnitCollection)   \
    N(ProfPLineSLSupCollection, wl::profile, CProfPLineSLSupCollection)             \
    N(ProfPLineFixSupCollection, wl::profile, CProfPLineFixSupCollection)           \
    N(ProfPLinePumpPlantCollection, wl::profile, CProfPLinePumpPlantCollection)     \
    N(ProfPLineOverfallCollection, wl::profile, CProfPLineOverfallCollection)       \
    N(ProfPLineCompensatorCollection, wl::profile, CProfPLineCompensatorCollection) \
    N(ProfPLineCanalCollection, wl::profile, CProfPLineCanalCollection)             \
    N(ProfPLineDrainageCollection, wl::profile, CProfPLineDrainageCollection)       \
    N(ProfPLineIntersectCollection, wl::profile, CProfPLineIntersectCollection)     \
    N(ProfPLineSourceCollection, wl::profile, CProfPLineSourceCollection)           \
    N(ProfPLineCustomerCollection, wl::profile, CProfPLineCustomerCollection)       \
    N(ProfPLineConnectionCollection, wl::profile, CProfPLineConnectionCollection)   \
    N(ProfPLineTurnCollection, wl::profile, CProfPLineTurnCollection)               \
    N(ProfPLineDimCollection, wl::profile, CProfPLineDimCollection)                 \
    X(TraceCutCollection, wl, CTraceCutCollection)                                  \
    X(SchNetCollection, wl::scheme, CSchNetCollection)                              \
    X(SchFixSupCollection, wl::scheme, CSchFixSupCollection)                        \
    X(SchCompensatorCollection, wl::scheme, CSchCompensatorCollection)              \
    X(SchCharPointCollection, wl::scheme, CSchCharPointCollection)                  \
    X(SchOverfallCollection, wl::scheme, CSchOverfallCollection)                    \
    X(SchTUnitCollection, wl::scheme, CSchTUnitCollection)                          \
    N(SchSCompensatorCollection, wl::scheme, CSchSCompensatorCollection)

// The namespace is spelled in full from the global scope, so the expansion has to stay outside
// `namespace wl`; inside it, `wl::plan` would declare `wl::wl::plan`, a different class.
#define WL_DRAFT_DECLARATION(Stem, Namespace, Name) \
    namespace Namespace {                           \
    class Name;                                     \
    }
// R entries are declared as well, since a reactor without a collection still takes a slot and
// needs its class named.
WL_DRAFT_COLLECTIONS(WL_DRAFT_DECLARATION, WL_DRAFT_DECLARATION, WL_DRAFT_DECLARATION)
#undef WL_DRAFT_DECLARATION

namespace wl {

// Only the stem is used. The trailing comma lets Count follow the last entry directly.
#define WL_DRAFT_SLOT(Stem, Namespace, Name) Stem,
// A collection's place in the list.
enum class DraftSlot : std::size_t {
    // Values run from 0 without gaps: TraceCollection is 0, CharPointCollection 1 and
    // TraceSectionReactor 14, after twelve X and two N entries. An entry inserted midway renumbers
    // all that follow it, so the numbers hold within one build only.
    WL_DRAFT_COLLECTIONS(WL_DRAFT_SLOT, WL_DRAFT_SLOT, WL_DRAFT_SLOT) Count
};
#undef WL_DRAFT_SLOT

// Count comes after the last entry and so equals their number, now 52. The reactor lists in
// DraftOrder.h have fixed sizes, 51 and 45, that do not follow this value, so a new entry with a
// reactor has to be fitted in there by hand.
constexpr std::size_t kDraftSlots = static_cast<std::size_t>(DraftSlot::Count);

// The class each slot holds.
template <DraftSlot Slot>
struct DraftSlotClass;

// The leading `::` makes lookup start at the global scope, matching the declarations above. An
// incomplete class is enough for the alias; code that creates or deletes the object needs its full
// definition.
#define WL_DRAFT_CLASS(Stem, Namespace, Name) \
    template <>                               \
    struct DraftSlotClass<DraftSlot::Stem> {  \
        using type = ::Namespace::Name;       \
    };
// The primary template has no body, so asking for the type of a value without an entry, such as
// Count, fails to compile.
WL_DRAFT_COLLECTIONS(WL_DRAFT_CLASS, WL_DRAFT_CLASS, WL_DRAFT_CLASS)
#undef WL_DRAFT_CLASS

}  // namespace wl
