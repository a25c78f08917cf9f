#include "platform/base/modules/ModuleResources.h"

#include <fcntl.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cwctype>
#include <memory>
#include <mutex>

#include "platform/base/files/DiskPath.h"
#include "platform/base/modules/ElfSection.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/modules/StringTable.h"

namespace {

constexpr std::size_t kMostResourceBytes = std::size_t{256} << 20;

struct Cache {
    std::mutex mutex;
    // Sets are kept for the life of the process: handed-out views point into them.
    std::map<HMODULE, std::unique_ptr<platform::ModuleResourceSet>> sets;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::unique_ptr<platform::ModuleResourceSet> Load(HMODULE module) {
    auto set = std::make_unique<platform::ModuleResourceSet>();
    wchar_t file[4096];
    if (module == nullptr || GetModuleFileNameW(module, file, std::size(file)) == 0) return set;
    auto bytes = platform::ReadEmbeddedResources(file);
    if (!bytes) return set;
    set->bytes = std::move(*bytes);
    set->entries = platform::ReadResourceFile(set->bytes);
    for (const platform::ResourceEntry& entry : set->entries)
        if (entry.type.text.empty() && entry.type.ordinal == platform::kTypeString)
            platform::ReadStringBlock(entry, set->strings);
    return set;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

bool Matches(const platform::ResourceId& stored, const platform::ResourceId& wanted) {
    if (stored.text.empty() != wanted.text.empty()) return false;
    return stored.text.empty() ? stored.ordinal == wanted.ordinal
                               : SameName(stored.text, wanted.text);
}

}  // namespace

namespace platform {

const ModuleResourceSet& ResourcesOf(HMODULE module) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto& set = cache.sets[module];
    if (!set) set = Load(module);
    return *set;
}

const ResourceEntry* FindResourceEntry(HMODULE module, const ResourceId& type,
                                       const ResourceId& name) {
    for (const ResourceEntry& entry : ResourcesOf(module).entries)
        if (Matches(entry.type, type) && Matches(entry.name, name)) return &entry;
    return nullptr;
}

std::optional<std::string> ReadEmbeddedResources(const std::wstring& file) {
    const int fd = ::open(DiskPath(file).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto bytes = ReadElfSection(fd, kResourceSection, kMostResourceBytes);
    ::close(fd);
    return bytes;
}

HINSTANCE ProgramModule() {
    static const HINSTANCE program = [] {
        const HINSTANCE record = DefineModule("<program>");
        BindModuleFile(record, reinterpret_cast<const void*>(::getauxval(AT_ENTRY)));
        return record;
    }();
    return program;
}

}  // namespace platform
