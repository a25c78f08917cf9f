/*
 * Looks up a kind's display name, using its enum value as the table index.
 */
#include "converters/pxf/ObjectKinds.h"

#include <iterator>

#include "converters/pxf/Keywords.h"

namespace pxf {

const wchar_t* PXF::GetObjectName(Type type) {
    // The order must follow PXF::Type: Tee is 3 and reads the fourth entry.
    static constexpr const wchar_t* kNames[] = {
        keywords::objectDescr, keywords::objectPipe,    keywords::objectBend,
        keywords::objectTee,   keywords::objectReducer, keywords::objectSupport,
        keywords::objectValve, keywords::objectWell,
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(kNames))) return L"";
    return kNames[index];
}

}  // namespace pxf
