/*
 * Holds the one table that ties an object type to its name, image, command and maker, and the
 * searches over it. The table and the icon list are built on first use and never change
 * afterwards, so the pointers that lookups return stay valid for the rest of the run. A lookup
 * without a match returns null.
 */
#include "converters/hydroui/tree/ObjectKinds.h"

#include <algorithm>

#include "converters/hydroui/resource.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"

namespace wl::zulu {

namespace {

template <class Kind>
std::unique_ptr<zuluRunner::CZuluObject> Make(long id) {
    return std::make_unique<Kind>(id);
}

// The field is passed as a pointer to member, so one search serves both the type and the command.
template <class Field, class Value>
const ObjectKind* Find(Field field, const Value& value) {
    const auto& kinds = ObjectKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const ObjectKind& kind) { return kind.*field == value; });
    return found != kinds.end() ? &*found : nullptr;
}

}  // namespace

const std::vector<ObjectKind>& ObjectKinds() {
    using namespace zuluRunner::termo;
    // Type and image are different numbers: a segment has type 6 but image 4, and no kind has type
    // 5. The image is an index into KindIcons, so a new row needs its icon there at the same
    // index, with kErrorImage moved to stay last.
    static const std::vector<ObjectKind> kinds = {
        {1, L"Источник", 0, ID_ADD_SOURCE, &Make<CTermoSource>},
        {2, L"Узел", 1, ID_ADD_NODE, &Make<CNode>},
        {3, L"Потребитель", 2, ID_ADD_CUSTOMER, &Make<CCustomer>},
        {4, L"Насосная станция", 3, ID_ADD_PUMP_PLANT, &Make<CPumpPlant>},
        {kSegmentType, L"Участок трассы", 4, ID_ADD_SEGMENT, &Make<CTrassSegment>},
    };
    return kinds;
}

const std::vector<UINT>& KindIcons() {
    static const std::vector<UINT> icons = {IDI_SOURCE,     IDI_NODE,    IDI_CUSTOMER,
                                            IDI_PUMP_PLANT, IDI_SEGMENT, IDI_ERROR_MARK};
    return icons;
}

const ObjectKind* KindOfType(long objType) { return Find(&ObjectKind::objType, objType); }

const ObjectKind* KindOfCommand(UINT command) { return Find(&ObjectKind::command, command); }

// The whole name has to match, letter case included.
const ObjectKind* KindNamed(const CString& name) {
    const auto& kinds = ObjectKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const ObjectKind& kind) { return name == kind.name; });
    return found != kinds.end() ? &*found : nullptr;
}

CString ItemText(const ObjectKind& kind, long id) {
    CString text;
    text.Format(L"%s [%ld]", kind.name, id);
    return text;
}

}  // namespace wl::zulu
