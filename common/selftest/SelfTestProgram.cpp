/*
 * Selects test entry points by family name, prepares the output folder and runs the selection,
 * turning the results into log lines and an exit status. The table of entry points is expanded
 * from the list of families, so a family's name and its function come from the same row.
 */
#include "common/selftest/SelfTestProgram.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/selftest/EntryPoints.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/strings/Utf8.h"

namespace kest::selftest {

const std::vector<NamedEntryPoint>& AllEntryPoints() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<NamedEntryPoint> entries{
#define KEST_NAMED_ENTRY_POINT(Family) {L"" #Family, &Test##Family},
        KEST_TEST_ENTRY_POINTS(KEST_NAMED_ENTRY_POINT)
#undef KEST_NAMED_ENTRY_POINT
    };
    return entries;
}

bool SelectEntryPoints(const std::vector<std::wstring>& families,
                       std::vector<NamedEntryPoint>& selected) {
    const std::vector<NamedEntryPoint>& all = AllEntryPoints();
    if (families.empty()) {
        selected = all;
        return true;
    }
    selected.clear();
    for (const std::wstring& family : families) {
        // The match is exact, including case. The selection follows the order of the request, and
        // a family named twice is selected twice.
        const auto found = std::find_if(all.begin(), all.end(), [&](const NamedEntryPoint& entry) {
            return entry.family == family;
        });
        // On this return the entries found before the unknown name are still in selected.
        if (found == all.end()) return false;
        selected.push_back(*found);
    }
    return true;
}

bool MakeDriveFolder(std::string& error) {
    const std::filesystem::path folder = platform::DriveFolder(L'D');
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // What counts is whether the folder is there now; the error code from creating it only
    // supplies the reason in the message.
    if (std::filesystem::is_directory(folder)) return true;
    error = "cannot make the folder of drive D, " + folder.string() + ": " +
            (failure ? failure.message() : std::string("not a folder"));
    return false;
}

int RunEntryPoints(const std::vector<NamedEntryPoint>& entries, std::ostream& log) {
    bool failed = false;
    for (const NamedEntryPoint& entry : entries) {
        CString fileName;
        int errors = 0;
        int warnings = 0;
        int successes = 0;
        entry.run(fileName, errors, warnings, successes);
        log << platform::WideToUtf8(entry.family) << ' '
            << (fileName.IsEmpty() ? std::string("(no file written)")
                                   : platform::DiskPath(fileName.str()))
            << ": " << errors << " errors, " << warnings << " warnings, " << successes
            << " successes\n";
        // Warnings do not fail the run. The flag stays set once raised, yet the loop goes on: a
        // family with 2 errors followed by one without any still gives 1, with both logged.
        failed = failed || errors != 0 || fileName.IsEmpty();
    }
    return failed ? 1 : 0;
}

}  // namespace kest::selftest
