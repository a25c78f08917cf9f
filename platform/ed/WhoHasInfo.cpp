/*
 * Writes, removes and reads a small text record beside a drawing. WriteOwnerRecord and
 * acedGetWhoHasInfo must agree on its three lines and their order. All three operations take the
 * path from OwnerRecordPath, so they meet at the same file.
 */
#include "platform/ed/WhoHasInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <filesystem>
#include <sstream>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"

namespace platform::ed {

namespace {

std::string UserName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr) return entry->pw_name;
    return "unknown";
}

std::string ComputerName() {
    std::array<char, 256> name{};
    // One byte less than the array is offered, so the zeroed last byte ends the text even if a
    // long name is cut.
    if (::gethostname(name.data(), name.size() - 1) != 0) return "unknown";
    return name.data();
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof(text), "%x %X", &local);
    return text;
}

// Cuts the text to 255 characters and a terminator. wcsncpy fills the rest with zeros, so each
// buffer needs the full kWhoHasTextSize; a null one is skipped.
void CopyOut(const std::string& line, ACHAR* out) {
    if (out == nullptr) return;
    const std::wstring wide = platform::Utf8ToWide(line);
    std::wcsncpy(out, wide.c_str(), kWhoHasTextSize - 1);
    out[kWhoHasTextSize - 1] = L'\0';
}

}  // namespace

std::wstring OwnerRecordPath(const std::wstring& drawingPath) {
    const platform::PathSplit split = platform::SplitPath(drawingPath);
    // For example, /jobs/plan.dwg gives /jobs/plan.dwl. Drawings in one folder that differ only in
    // extension share a record.
    return std::wstring(split.folder) + std::wstring(platform::SplitExtension(split.name).title) +
           L".dwl";
}

bool WriteOwnerRecord(const std::wstring& drawingPath) {
    std::wstring error;
    // Read while this session runs: a crash may lose it, as the session it names is gone then.
    return platform::ReplaceFileWithoutFlush(
        platform::DiskPath(OwnerRecordPath(drawingPath)),
        UserName() + "\n" + ComputerName() + "\n" + Now() + "\n", error);
}

void RemoveOwnerRecord(const std::wstring& drawingPath) {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing.
    std::filesystem::remove(platform::DiskPath(OwnerRecordPath(drawingPath)), ignored);
}

}  // namespace platform::ed

bool acedGetWhoHasInfo(const ACHAR* pathname, ACHAR* name, ACHAR* compName, ACHAR* time) {
    if (pathname == nullptr || *pathname == L'\0') return false;
    std::string bytes;
    std::wstring error;
    if (!platform::ReadWholeFile(platform::DiskPath(platform::ed::OwnerRecordPath(pathname)), bytes,
                                 error))
        return false;
    std::istringstream lines(bytes);
    std::string user, computer, when;
    // All three lines are read before a buffer is written, so a short record returns false with
    // the caller's texts untouched.
    if (!std::getline(lines, user) || !std::getline(lines, computer) || !std::getline(lines, when))
        return false;
    platform::ed::CopyOut(user, name);
    platform::ed::CopyOut(computer, compName);
    platform::ed::CopyOut(when, time);
    return true;
}
