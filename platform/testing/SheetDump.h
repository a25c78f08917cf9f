#pragma once
// For tests of workbook writers: openpyxl's reading of a sheet through
// platform/office/tests/data/dump_xlsx.py, one entry a cell by its reference
// ("value|b|alignment|format|edges|fill") and the merged ranges under "merge".

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/testing/RunProgram.h"

namespace kest::testing {

// Empty, with the reason under "error", when the script fails.
inline std::map<std::string, std::string> DumpSheet(const std::filesystem::path& script,
                                                    const std::filesystem::path& book) {
    const ProgramResult dump = RunProgram({"/usr/bin/python3", script.string(), book.string()});
    std::map<std::string, std::string> cells;
    if (!dump.ran || dump.exitCode != 0) {
        cells["error"] = dump.errors;
        return cells;
    }
    std::istringstream lines(dump.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("merge ")) {
            cells["merge"] += line.substr(6) + " ";
            continue;
        }
        const auto bar = line.find('|');
        cells[line.substr(0, bar)] = line.substr(bar + 1);
    }
    return cells;
}

}  // namespace kest::testing
