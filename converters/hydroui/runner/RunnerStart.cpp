/*
 * Launches the calculation runner as a separate windowless process and turns the outcome into true
 * or a message for the user. RunRunner starts the quoted runner path and waits on the process
 * handle; it does not look at the exit code, so true means only that the process ended.
 * RunnerTimeLimitSeconds reads its limit in seconds while RunRunner takes milliseconds, so a
 * caller passing one to the other has to convert.
 */
#include "converters/hydroui/runner/RunnerStart.h"

#include <vector>

#include "platform/base/files/PathParts.h"
#include "platform/base/files/ProcessApi.h"
#include "platform/base/registry/UniqueHKey.h"

namespace wl::zulu {

const wchar_t* const kHydroUiSettingsKey = L"Software\\Kest\\wlHydroUI";
const wchar_t* const kRunnerTimeLimitValue = L"RunnerTimeLimit";

namespace {

constexpr DWORD kDefaultLimitSeconds = 600;

CString Quoted(const CString& path) { return L"\"" + path + L"\""; }

// The text that begins the message for a start failure.
CString StartFailure(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return L"Файл не найден:\t";
        case ERROR_PATH_NOT_FOUND:
            return L"Не верный путь:\t";
        case ERROR_BAD_FORMAT:
            return L"exe файл - поврежден:\t";
        default:
            return L"Не удалось запустить расчет:\t";
    }
}

// Owns a process handle.
class ProcessHandle {
public:
    explicit ProcessHandle(HANDLE handle) : m_handle(handle) {}
    ~ProcessHandle() { platform::CloseProcessHandle(m_handle); }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

}  // namespace

DWORD RunnerTimeLimitSeconds() {
    platform::UniqueHKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kHydroUiSettingsKey, 0, KEY_QUERY_VALUE, key.Receive()) !=
        ERROR_SUCCESS)
        return kDefaultLimitSeconds;
    DWORD type = REG_NONE;
    DWORD seconds = 0;
    DWORD size = sizeof seconds;
    // A value of another type or longer than four bytes falls back to the default, and so does
    // zero, which would otherwise leave the runner no time at all.
    if (RegQueryValueExW(key.Get(), kRunnerTimeLimitValue, nullptr, &type,
                         reinterpret_cast<LPBYTE>(&seconds), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || seconds == 0)
        return kDefaultLimitSeconds;
    return seconds;
}

CString RunnerBeside(const CString& moduleFile) {
    const platform::PathSplit parts = platform::SplitPath(static_cast<const wchar_t*>(moduleFile));
    // The file name is appended without a separator, so this relies on the folder part ending in
    // one.
    return CString(std::wstring(parts.folder).c_str()) + L"ZuluRunner.exe";
}

bool RunRunner(const CString& runner, const CString& exchangeFile, DWORD limitMs, CString& error) {
    error.Empty();
    const CString quoted = Quoted(runner);
    const CString line = quoted + L" " + exchangeFile;
    // CreateProcessW may write into its command line, so it gets a mutable copy; the extra 1 takes
    // in the terminating null.
    std::vector<wchar_t> command(static_cast<const wchar_t*>(line),
                                 static_cast<const wchar_t*>(line) + line.GetLength() + 1);
    STARTUPINFOW startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = 0;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
        error = StartFailure(GetLastError()) + quoted;
        return false;
    }
    // From here the process handle is closed on every return path.
    const ProcessHandle handle(process.hProcess);
    const DWORD waited = WaitForSingleObject(handle.Get(), limitMs);
    if (waited == WAIT_OBJECT_0) return true;
    if (waited == WAIT_TIMEOUT) {
        TerminateProcess(handle.Get(), 1);
        // TerminateProcess does not wait for the process to go, so this second wait makes sure it
        // has ended before the caller touches the exchange file again.
        WaitForSingleObject(handle.Get(), INFINITE);
        error = L"Расчет не завершился за отведенное время:\t" + quoted;
    } else {
        error = L"Не удалось дождаться окончания расчета:\t" + quoted;
    }
    return false;
}

}  // namespace wl::zulu
