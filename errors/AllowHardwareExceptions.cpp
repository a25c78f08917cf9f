/*
 * Turns hardware faults and invalid run-time arguments into C++ exceptions by installing two
 * callbacks that throw. The guard keeps the callbacks it displaced and puts them back when it
 * ends.
 */
#include "errors/Mishap.h"

namespace Mishap {

namespace {

void TranslateStructuredException(unsigned int code, EXCEPTION_POINTERS* pointers) {
    // An access violation is picked out because its message needs `pointers`; any other code, such
    // as 0xC0000094, travels as the number alone.
    if (code == EXCEPTION_ACCESS_VIOLATION) throw CAccessViolation(pointers);
    throw CHardwareException(code);
}

void ThrowInvalidParameter(const wchar_t* expression, const wchar_t* function, const wchar_t* file,
                           unsigned int line, std::uintptr_t) {
    throw CInvalidCRuntimeParameter(expression, function, file, line);
}

}  // namespace

CAllowHardwareExceptions::CAllowHardwareExceptions()
    : m_previousTranslator(_set_se_translator(TranslateStructuredException)),
      m_previousInvalidParameterHandler(_set_invalid_parameter_handler(ThrowInvalidParameter)) {}

CAllowHardwareExceptions::~CAllowHardwareExceptions() {
    _set_invalid_parameter_handler(m_previousInvalidParameterHandler);
    _set_se_translator(m_previousTranslator);
}

CAllowHardwareExceptions& CAllowHardwareExceptions::operator=(
    const CAllowHardwareExceptions& other) = default;

}  // namespace Mishap
