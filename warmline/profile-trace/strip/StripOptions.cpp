/*
 * Looks an option up in the store on the first request and afterwards returns the remembered
 * variable after a short linear search; the static list exists once per option type.
 */
#include "warmline/profile-trace/strip/StripOptions.h"

#include <vector>

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "warmline/options/OptionVariables.h"

namespace wl::profile {

template <class T>
T& StripOption(const wchar_t* group, const wchar_t* key) {
    struct Kept {
        const wchar_t* group;
        const wchar_t* key;
        T* variable;
    };
    static std::vector<Kept> kept;
    for (const Kept& known : kept)
        if (known.group == group && known.key == key) return *known.variable;
    T& variable = OptionValue<T>(group, key);
    kept.push_back({group, key, &variable});
    return variable;
}

// The template's body is visible in this source alone, so another option type needs its own line
// here to link.
template CString& StripOption<CString>(const wchar_t*, const wchar_t*);
template CEntOptItem& StripOption<CEntOptItem>(const wchar_t*, const wchar_t*);
template CMTextOptItem& StripOption<CMTextOptItem>(const wchar_t*, const wchar_t*);

}  // namespace wl::profile
