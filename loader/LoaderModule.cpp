// The loader: while it is attached it loads the working module beside it, forwards every
// message with its packet to the working module's entry point, and frees the working
// module after the unload message. It has no user interface but its error boxes.

#include <string>
#include <vector>

#include "loader/WorkingModulePath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/WinFormat.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemErrorTexts.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/ApiVersion.h"
#include "platform/rx/ProcessAttach.h"

namespace {

constexpr const wchar_t* kLoadCaption = L"Загрузка ARX";

HINSTANCE g_instance = nullptr;
HMODULE g_working = nullptr;
AcRxEntryPointFunc g_workingEntry = nullptr;
platform::ExtensionModuleLink g_extension;

// The whole path, however long: the working module must not be looked for under a cut one.
std::wstring OwnPath() {
    std::vector<wchar_t> buffer(260);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(g_instance, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

void ShowError(const std::wstring& text, const std::wstring& caption) {
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

std::wstring SystemText(DWORD error) {
    wchar_t text[1024] = {};
    if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, 1024, nullptr) == 0)
        return platform::FormatWin(L"Код ошибки %d", static_cast<int>(error));
    return text;
}

void FreeWorkingModule() {
    // Nothing may be forwarded into a module that is gone.
    g_workingEntry = nullptr;
    if (g_working != nullptr) FreeLibrary(g_working);
    g_working = nullptr;
}

BOOL LoadWorkingModule() {
    const std::wstring path = loader::WorkingModulePath(OwnPath());
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ShowError(L"Модуль <" + path +
                      L"> не найден или поврежден.\nОбратитесь к поставщику программного "
                      L"обеспечения.",
                  kLoadCaption);
        return FALSE;
    }
    g_working = LoadLibraryW(path.c_str());
    if (g_working == nullptr) {
        const DWORD error = GetLastError();
        ShowError(SystemText(error), platform::FormatWin(L"Ошибка! - %d", static_cast<int>(error)));
        ShowError(L"Ошибка при загрузке модуля\n<" + path +
                      L">.\nОбратитесь к поставщику программного обеспечения.",
                  L"Ошибка!");
        return FALSE;
    }
    g_workingEntry =
        reinterpret_cast<AcRxEntryPointFunc>(GetProcAddress(g_working, "acrxEntryPoint"));
    if (g_workingEntry == nullptr) {
        ShowError(L"Не найдена функция acrxEntryPoint!", kLoadCaption);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        g_extension.Attach(instance);
        return LoadWorkingModule();
    }
    if (reason == DLL_PROCESS_DETACH) {
        FreeWorkingModule();
        g_extension.Detach();
    }
    return TRUE;
}

namespace {

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("Loader", &DllMain);

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    AcRx::AppRetCode result = AcRx::kRetOK;
    if (g_workingEntry != nullptr) result = g_workingEntry(msg, appId);
    if (msg == AcRx::kUnloadAppMsg) FreeWorkingModule();
    // A working module that refuses to start takes the loader down with it.
    return msg == AcRx::kInitAppMsg && result == AcRx::kRetError ? AcRx::kRetError : AcRx::kRetOK;
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() {
    return platform::rx::kApiVersion;
}
