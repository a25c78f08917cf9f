#pragma once
// The resources a module carries: its compiled resource script, embedded in the module's own
// file in the section `.rsrc`, found through the file the module record is bound to and read
// once. A module's ids are its own: the same id in two modules names two resources.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/modules/ResourceFile.h"
#include "platform/base/system/Types.h"

namespace platform {

inline constexpr char kResourceSection[] = ".rsrc";

// Resource type ordinals.
inline constexpr WORD kTypeBitmap = 2;
inline constexpr WORD kTypeIcon = 3;
inline constexpr WORD kTypeMenu = 4;
inline constexpr WORD kTypeDialog = 5;
inline constexpr WORD kTypeString = 6;
inline constexpr WORD kTypeRcData = 10;
inline constexpr WORD kTypeGroupIcon = 14;
inline constexpr WORD kTypeVersion = 16;

struct ModuleResourceSet {
    std::string bytes;
    std::vector<ResourceEntry> entries;  // views into `bytes`
    std::map<UINT, std::wstring> strings;
};

// The module's resources; empty for a module without any or one that never bound its file.
// Throws ResourceFormatError when the embedded resources are malformed.
const ModuleResourceSet& ResourcesOf(HMODULE module);

// The first entry of that type and name (names compared as Win32 does, without case).
const ResourceEntry* FindResourceEntry(HMODULE module, const ResourceId& type,
                                       const ResourceId& name);

// The embedded resource bytes of a module file that need not be loaded; nullopt when the
// file cannot be read or carries none.
std::optional<std::string> ReadEmbeddedResources(const std::wstring& file);

// A record for the process's program, bound to its file: the resources of a program (a test
// program's own script) before any other module sets the resource handle.
HINSTANCE ProgramModule();

}  // namespace platform
