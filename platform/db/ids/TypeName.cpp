#include "platform/db/ids/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/db/ids/RxObject.h"

namespace platform::db {

std::wstring TypeNameOf(const AcRxObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string_view name = status == 0 && demangled ? demangled.get() : mangled;
    if (const size_t scope = name.rfind("::"); scope != std::string_view::npos)
        name.remove_prefix(scope + 2);
    return std::wstring(name.begin(), name.end());
}

std::wstring DxfTypeNameOf(const AcRxObject& object) {
    std::wstring name = TypeNameOf(object);
    for (wchar_t& letter : name)
        if (letter >= L'a' && letter <= L'z') letter = letter - L'a' + L'A';
    return name;
}

}  // namespace platform::db
