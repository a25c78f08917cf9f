/*
 * Builds the text of an exception when it is constructed, so a failed message lookup throws from
 * the constructor itself.
 */
#include "import/support/Errors.h"

#include "import/support/Messages.h"
#include "import/support/SupportResource.h"

namespace Support {

CError::CError(const CString& text) : m_text(text) {}

CError::CError(UINT messageId) : m_text(LoadMessage(messageId)) {}

CError::CError(UINT messageId, const CString& argument) : m_text(LoadMessage(messageId)) {
    // Format writes into m_text, so the template is read from a copy. An empty template stays
    // empty and the argument is dropped.
    if (!m_text.IsEmpty()) m_text.Format(CString(m_text), static_cast<const wchar_t*>(argument));
}

CString CError::GetText() const { return m_text; }

CErrorStatus::CErrorStatus(Acad::ErrorStatus status)
    : CError(IDS_SUPPORT_CAD_ERROR, acadErrorStatusText(status)), m_status(status) {}

}  // namespace Support
