#include <cstdint>

#include "errors/Mishap.h"
#include "errors/ModuleTexts.h"

namespace Mishap {

CAccessViolation::CAccessViolation(EXCEPTION_POINTERS* pointers)
    : CHardwareException(EXCEPTION_ACCESS_VIOLATION, FormatErrorMessage(pointers).c_str()) {}

CAccessViolation::CAccessViolation(const CAccessViolation& other) = default;
CAccessViolation::CAccessViolation(CAccessViolation&& other) = default;
CAccessViolation& CAccessViolation::operator=(const CAccessViolation& other) = default;
CAccessViolation& CAccessViolation::operator=(CAccessViolation&& other) = default;

std::wstring CAccessViolation::FormatErrorMessage(EXCEPTION_POINTERS* pointers) {
    std::wstring address = L"<?>";
    if (pointers != nullptr && pointers->ExceptionRecord != nullptr)
        address =
            LowerHex(reinterpret_cast<std::uintptr_t>(pointers->ExceptionRecord->ExceptionAddress));
    return FormatModuleText(kTextAccessViolation, address);
}

}  // namespace Mishap
