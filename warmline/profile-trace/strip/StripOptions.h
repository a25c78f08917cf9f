#pragma once
// The options the strip's objects ask for, each found in the store once: a build asks for the
// same few options for every object it draws, and the store never moves a variable. A group
// and key are told apart by their addresses, so both must be constants (a literal, a kind
// row's name), never a text made on the fly. Made for the option types the strip reads: texts,
// entity options and multiline text options.

namespace wl::profile {

template <class T>
T& StripOption(const wchar_t* group, const wchar_t* key);

}  // namespace wl::profile
