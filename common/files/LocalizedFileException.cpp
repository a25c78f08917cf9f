/*
 * Tries to open a file and turns a failure into an exception whose message comes from the language
 * pack. CheckAccessToFile collects the failure in a local CFileException and copies its cause,
 * system error and file name into the localised class, which builds the text on request.
 */
#include "common/files/LocalizedFileException.h"

#include <new>

#include "common/system/LanguagePack.h"

namespace {

// Its texts are read when the message is built, so a language chosen after
// the exception was thrown still applies.
class CFileExceptionLocale : public CFileException {
    DECLARE_DYNAMIC(CFileExceptionLocale)

public:
    CFileExceptionLocale(int cause, LONG osError, const CString& fileName)
        : CFileException(cause, osError, fileName) {}

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* = nullptr) const override {
        // Two characters are the least that hold any text: one and the closing zero.
        if (buffer == nullptr || maxLength < 2) return FALSE;
        const CString& text = languagePack::FileErrorText(m_cause);
        CString message = text;
        // The other causes' texts serve as formats that receive the file name; the text for `none`
        // is used as it stands.
        if (m_cause != none) message.Format(text, m_strFileName.GetString());
        return CopyMessage(message, buffer, maxLength);
    }
};

IMPLEMENT_DYNAMIC(CFileExceptionLocale, CFileException)

}  // namespace

namespace cmnCommonFuncs {

// The flags reach the opening unchanged, so one that creates would really create or empty the
// file. On success the local CFile closes it on return.
void CheckAccessToFile(const CString& path, unsigned int openFlags) {
    CFile file;
    CFileException error;
    if (file.Open(path, openFlags, &error)) return;
    CFileExceptionLocale* localised = nullptr;
    try {
        localised = new CFileExceptionLocale(error.m_cause, error.m_lOsError, error.m_strFileName);
    } catch (const std::bad_alloc&) {
        // Keeps to MFC's way of throwing pointers, so handlers for CException* see a lack of
        // memory too.
        AfxThrowMemoryException();
    }
    throw localised;
}

}  // namespace cmnCommonFuncs
