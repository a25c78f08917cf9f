/*
 * Builds the text for a failed automation call; the arguments must keep the order of the
 * placeholders, with the code as an unsigned long for %08lX.
 */
#include "bom/catalogue/ExcelDriver.h"

#include "platform/base/strings/WinFormat.h"
#include "platform/com/ComError.h"

CString FormatAutomationError(const CString& path, const _com_error& error) {
    return CString(platform::FormatWin(
        L"\nSYS:>Аварийное завершение при попытке чтения с файла %s\n_com_error:\nError: "
        L"%08lX\nErrorMessage: %s\nDescription: %s\nSource: %s\n",
        path.GetString(), static_cast<unsigned long>(error.Error()), error.ErrorMessage(),
        error.Description().GetString(), error.Source().GetString()));
}
