#include "platform/base/modules/ModuleFile.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <cwchar>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

struct BoundFiles {
    std::mutex mutex;
    std::map<HMODULE, std::wstring> files;
    std::wstring program;  // set in place of the real program's file
};

BoundFiles& Bound() {
    static BoundFiles bound;
    return bound;
}

std::wstring ProgramFile() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::wstring() : platform::Utf8ToWide(program.string());
}

std::wstring FileOf(HMODULE module) {
    BoundFiles& bound = Bound();
    std::lock_guard lock(bound.mutex);
    if (module == nullptr) return bound.program.empty() ? ProgramFile() : bound.program;
    const auto found = bound.files.find(module);
    return found != bound.files.end() ? found->second : std::wstring();
}

// The program itself is named as it was started (perhaps relative to a folder
// left since); its file is known for certain through /proc.
bool InProgram(const Dl_info& info) {
    Dl_info program{};
    const auto* header = reinterpret_cast<const void*>(::getauxval(AT_PHDR));
    return ::dladdr(header, &program) != 0 && program.dli_fbase == info.dli_fbase;
}

}  // namespace

namespace platform {

bool BindModuleFile(HMODULE module, const void* addressInModule) {
    Dl_info info{};
    if (module == nullptr || ::dladdr(addressInModule, &info) == 0 || info.dli_fname == nullptr)
        return false;
    std::wstring file = ProgramFile();
    if (!InProgram(info)) {
        std::error_code error;
        const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, error);
        if (error) return false;
        file = Utf8ToWide(library.string());
    }
    if (file.empty()) return false;
    BoundFiles& bound = Bound();
    std::lock_guard lock(bound.mutex);
    bound.files[module] = std::move(file);
    return true;
}

void SetProgramFile(const std::wstring& file) {
    BoundFiles& bound = Bound();
    std::lock_guard lock(bound.mutex);
    bound.program = file;
}

}  // namespace platform

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    const std::wstring file = FileOf(module);
    if (file.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (file.size() >= size) {
        std::wmemcpy(fileName, file.c_str(), size - 1);
        fileName[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::wmemcpy(fileName, file.c_str(), file.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(file.size());
}
