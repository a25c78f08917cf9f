/*
 * Builds the exception for an invalid run-time argument: the text is formatted first, then handed
 * with the fixed status code to the base class, which keeps both.
 */
#include "errors/Mishap.h"
#include "errors/ModuleTexts.h"
#include "platform/base/strings/WinFormat.h"

namespace Mishap {

// The formatted string is a temporary that lives until the base constructor returns, long enough
// for the base to copy it. The formatter is static, so it needs nothing of the object that is
// still being built.
CInvalidCRuntimeParameter::CInvalidCRuntimeParameter(const wchar_t* expression,
                                                     const wchar_t* function, const wchar_t* file,
                                                     unsigned int line)
    : CHardwareException(STATUS_INVALID_CRUNTIME_PARAMETER,
                         FormatErrorMessage(expression, function, file, line).c_str()) {}

CInvalidCRuntimeParameter::CInvalidCRuntimeParameter(const CInvalidCRuntimeParameter& other) =
    default;
CInvalidCRuntimeParameter::CInvalidCRuntimeParameter(CInvalidCRuntimeParameter&& other) = default;
CInvalidCRuntimeParameter& CInvalidCRuntimeParameter::operator=(
    const CInvalidCRuntimeParameter& other) = default;
CInvalidCRuntimeParameter& CInvalidCRuntimeParameter::operator=(CInvalidCRuntimeParameter&& other) =
    default;

std::wstring CInvalidCRuntimeParameter::FormatErrorMessage(const wchar_t* expression,
                                                           const wchar_t* function,
                                                           const wchar_t* file, unsigned int line) {
    // This sentence stands alone unless all three texts are present; a single null drops the whole
    // detail block, the line number included.
    std::wstring message = LoadModuleText(kTextInvalidParameter);
    // The run-time hands over the details only in its diagnostic build.
    if (expression != nullptr && function != nullptr && file != nullptr)
        message +=
            platform::FormatWin(L"\nExpression: \"%s\"\nFunction: \"%s\"\nFile: \"%s\"\nLine: %d.",
                                expression, function, file, line);
    return message;
}

}  // namespace Mishap
