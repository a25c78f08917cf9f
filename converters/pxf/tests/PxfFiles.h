#pragma once
// Saving models in tests and asking the independent validator about the files.

#include <filesystem>
#include <string>

#include "converters/pxf/Serializer.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace pxf::test {

inline std::wstring WidePath(const std::filesystem::path& path) { return path.wstring(); }

// What the validator says of a file: the count of each kind, or its complaint.
inline std::string ValidatorVerdict(const std::filesystem::path& file) {
    const std::filesystem::path script =
        std::filesystem::path(KEST_TEST_DATA).parent_path() / "validate_pxf.py";
    const auto run =
        kest::testing::RunProgram({"/usr/bin/python3", script.string(), file.string()});
    if (!run.ran) return "the validator did not run to the end";
    if (run.exitCode != 0) return "refused: " + run.errors;
    return run.output;
}

inline std::string KindCounts(int pipes, int bends, int tees, int reducers, int supports,
                              int valves, int wells) {
    return "description 1\npipe " + std::to_string(pipes) + "\nbend " + std::to_string(bends) +
           "\ntee " + std::to_string(tees) + "\nreducer " + std::to_string(reducers) +
           "\nsupport " + std::to_string(supports) + "\nvalve " + std::to_string(valves) +
           "\nwell " + std::to_string(wells) + "\n";
}

}  // namespace pxf::test
