/*
 * Looks up a status's name in a table expanded from the same list as the enum, so names and values
 * stay in step.
 */
#include "platform/ge/ErrorStatus.h"

#include <iterator>

namespace {

struct StatusName {
    Acad::ErrorStatus status;
    const wchar_t* name;
};

constexpr StatusName kNames[] = {
#define ACAD_STATUS(name, value) {Acad::name, L## #name},
#include "platform/ge/ErrorStatusList.h"
#undef ACAD_STATUS
};

}  // namespace

const wchar_t* acadErrorStatusText(Acad::ErrorStatus status) {
    for (const StatusName& entry : kNames)
        if (entry.status == status) return entry.name;
    return L"";
}
