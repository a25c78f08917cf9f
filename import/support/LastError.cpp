/*
 * Turns whatever exception is in flight into text in one fixed buffer. SetCaughtErrorMessage
 * rethrows it to learn its type and passes its text to a setter, and the setters end in CopyIn,
 * which cuts and terminates it. Unknown types go to SetUnexpectedErrorMessage, which has fallbacks
 * of its own.
 */
#include "import/support/LastError.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "import/support/Errors.h"
#include "import/support/Messages.h"
#include "import/support/SupportResource.h"
#include "platform/base/strings/MultiByte.h"
#include "platform/base/system/Exception.h"
#include "platform/com/ComError.h"

namespace Support {
namespace {

// Shared by the whole process, not kept per thread; a new message overwrites the one a caller may
// still be pointing at.
wchar_t g_lastError[kLastErrorSize] = {};

constexpr wchar_t kUnspecified[] =
    L"VazizoVeru. Unspecified application error. Please, call to developers.";

void CopyIn(const wchar_t* text, std::size_t length) {
    // One place is kept for the zero: 300 characters are cut to 255, and the zero goes to index
    // 255.
    const std::size_t kept = std::min<std::size_t>(length, kLastErrorSize - 1);
    std::copy_n(text, kept, g_lastError);
    g_lastError[kept] = L'\0';
}

void SetExceptionMessage(CException* exception) {
    wchar_t message[kLastErrorSize] = {};
    exception->GetErrorMessage(message, kLastErrorSize);
    // The text is copied out first, because Delete may free the exception.
    exception->Delete();
    SetLastErrorMessage(message);
}

}  // namespace

const wchar_t* GetLastErrorBuffer() { return g_lastError; }

void SetLastErrorMessage(const wchar_t* text) { CopyIn(text, std::wcslen(text)); }

void SetLastErrorMessage(const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    // A zero length would make the conversion fail, so an empty text simply empties the buffer.
    if (length == 0) {
        CopyIn(L"", 0);
        return;
    }
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0)), L'\0');
    const int converted =
        MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), static_cast<int>(wide.size()));
    CopyIn(wide.data(), static_cast<std::size_t>(converted));
}

void SetUnexpectedErrorMessage() {
    // Loading the text can itself throw. It is caught here because RunExport is noexcept, and an
    // exception escaping from its handler would end the process.
    try {
        SetLastErrorMessage(LoadMessage(IDS_SUPPORT_INTERNAL_ERROR).GetString());
    } catch (const CError& error) {
        SetLastErrorMessage(error.GetText().GetString());
    } catch (CException* exception) {
        SetExceptionMessage(exception);
    } catch (...) {
        SetLastErrorMessage(kUnspecified);
    }
}

void SetCaughtErrorMessage() {
    try {
        // Rethrows the exception being handled; with none in flight this calls std::terminate.
        throw;
    } catch (const CError& error) {
        SetLastErrorMessage(error.GetText().GetString());
    } catch (const std::exception& error) {
        SetLastErrorMessage(error.what());
    } catch (CException* exception) {
        SetExceptionMessage(exception);
    } catch (const _com_error& error) {
        SetLastErrorMessage(error.ErrorMessage());
    } catch (...) {
        SetUnexpectedErrorMessage();
    }
}

}  // namespace Support
