#pragma once
// The options the strip's objects ask for, each found in the store once: a build asks for the
// same few options for every object it draws, and the store never moves a variable. A group
// and key are told apart by their addresses, so both must be constants (a literal, a kind
// row's name), never a text made on the fly.

#include <vector>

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

}  // namespace wl::profile
