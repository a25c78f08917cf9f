/*
 * Builds the base hardware exception, which owns its text: one constructor derives it from the
 * code, the other takes a text that a derived class has formatted.
 */
#include "errors/Mishap.h"
#include "errors/ModuleTexts.h"

namespace Mishap {

CHardwareException::CHardwareException(unsigned int code)
    : m_code(code), m_message(FormatModuleText(kTextHardwareException, LowerHex(code))) {}

// The text is copied, so the caller may pass the buffer of a temporary string.
CHardwareException::CHardwareException(unsigned int code, const wchar_t* message)
    : m_code(code), m_message(message != nullptr ? message : L"") {}

CHardwareException::CHardwareException(const CHardwareException& other) = default;
CHardwareException& CHardwareException::operator=(const CHardwareException& other) = default;
CHardwareException::~CHardwareException() = default;

unsigned int CHardwareException::_exception_code() const { return m_code; }

const wchar_t* CHardwareException::GetMessageW() const { return m_message.c_str(); }

}  // namespace Mishap
