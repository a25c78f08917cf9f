#pragma once
// The program-wide variables the options are bound to, each found by its group and key as
// the options file names them. They live as long as the program and hold their initial
// values until the schema build gives them their defaults.

#include <variant>

#include "options/map/OptionMap.h"
#include "platform/base/strings/CString.h"

struct ProfOpt;

namespace wl {

// One variable by its type; the alternatives stand in the order of the options' type codes.
using OptionVariable =
    std::variant<bool*, int*, double*, CString*, CEntOptItem*, CTextOptItem*, CMTextOptItem*,
                 CPolyOptItem*, CHatchOptItem*, CSecOptItem*, CDeviceOpt*>;

// Throws std::out_of_range for a group and key the schema does not have.
OptionVariable FindOptionVariable(const wchar_t* group, const wchar_t* key);

// The variable of an option of type T; throws std::out_of_range for an unknown option and
// std::bad_variant_access for one of another type.
template <class T>
T& OptionValue(const wchar_t* group, const wchar_t* key) {
    return *std::get<T*>(FindOptionVariable(group, key));
}

// The profile drawing options record; the group "prof-graphics-opt" is bound to its members.
ProfOpt& GetProfOpt();

// Whether collecting elevations from the terrain model reads the surfaces of external
// references too. No option: the file never keeps it, and each load of the plug-in starts
// with it on.
extern bool g_dtmUseXRef;

// The sliding supports file, set by the schema build though it is no option.
CString& SlidingSupportsFilePath();

}  // namespace wl
