/*
 * Implements the run-time error as an owner of its message text, so copies are independent of each
 * other.
 */
#include "errors/Mishap.h"

namespace Mishap {

namespace {

// A std::wstring must not be built from a null pointer, so both the constructor and the setter
// pass their argument through here.
std::wstring TextOrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

}  // namespace

CRuntimeError::CRuntimeError(const wchar_t* message) : m_message(TextOrEmpty(message)) {}
CRuntimeError::CRuntimeError(const CRuntimeError& other) = default;
CRuntimeError::CRuntimeError(CRuntimeError&& other) noexcept = default;
CRuntimeError& CRuntimeError::operator=(const CRuntimeError& other) = default;
CRuntimeError& CRuntimeError::operator=(CRuntimeError&& other) noexcept = default;
CRuntimeError::~CRuntimeError() = default;

void CRuntimeError::SetMessage(const wchar_t* message) { m_message = TextOrEmpty(message); }

const wchar_t* CRuntimeError::GetMessageW() const { return m_message.c_str(); }

}  // namespace Mishap
