/*
 * Shows each kind of error in a message box with an OK button. The overloads differ in where the
 * text comes from, and all of them end in the same display helper. Unknown errors and hardware
 * faults also ask the user to contact the developers; the other kinds show their own text alone.
 */
#include "errors/Mishap.h"
#include "errors/ModuleTexts.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/WinFormat.h"
#include "platform/base/system/Exception.h"
#include "platform/com/ComError.h"

namespace Mishap {

namespace {

void Show(const wchar_t* text) { AfxMessageBox(text, MB_OK, 0); }

// Joins the two with one space: text 105 followed by text 104 gives "Неожиданная ошибка.
// Обратитесь к разработчикам."
void ShowWithRequestToDevelopers(const std::wstring& text) {
    Show(platform::FormatWin(L"%s %s", text.c_str(), LoadModuleText(kTextContactDevelopers).c_str())
             .c_str());
}

// The text from what() is narrow and must be widened before it can be shown.
void ShowWhat(const std::exception& error) { Show(platform::AnsiToWide(error.what()).c_str()); }

void ShowErrorMessage(const CException* error) {
    constexpr UINT kBufferSize = 256;
    // Zero-filled, so a null `error` shows an empty box instead of reading unset characters.
    wchar_t message[kBufferSize] = {};
    if (error != nullptr) error->GetErrorMessage(message, kBufferSize);
    Show(message);
}

}  // namespace

CStandardErrorHandler::CStandardErrorHandler() = default;
CStandardErrorHandler::CStandardErrorHandler(const CStandardErrorHandler& other) = default;
CStandardErrorHandler::CStandardErrorHandler(CStandardErrorHandler&& other) noexcept = default;
CStandardErrorHandler& CStandardErrorHandler::operator=(const CStandardErrorHandler& other) =
    default;
CStandardErrorHandler& CStandardErrorHandler::operator=(CStandardErrorHandler&& other) noexcept =
    default;
CStandardErrorHandler::~CStandardErrorHandler() = default;

void CStandardErrorHandler::Handle() {
    ShowWithRequestToDevelopers(LoadModuleText(kTextUnexpectedError));
}

void CStandardErrorHandler::Handle(CHardwareException& error) {
    ShowWithRequestToDevelopers(error.GetMessageW());
}

void CStandardErrorHandler::Handle(_com_error& error) { Show(error.ErrorMessage()); }

void CStandardErrorHandler::Handle(std::bad_alloc& error) { ShowWhat(error); }

void CStandardErrorHandler::Handle(std::exception& error) { ShowWhat(error); }

void CStandardErrorHandler::Handle(CException* error) { ShowErrorMessage(error); }

// Only reads the exception; deleting it is left to the caller here too.
void CStandardErrorHandler::Handle(CMemoryException* error) { ShowErrorMessage(error); }

void CStandardErrorHandler::Handle(CErrorI& error) { Show(error.GetMessageW()); }

}  // namespace Mishap
