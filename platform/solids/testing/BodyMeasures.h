#pragma once
// The bodies of a saved drawing as ezdxf reads them (body_measures.py beside this header): the
// volume of each body's faceted mesh and the box about it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/testing/RunProgram.h"

namespace solidtest {

struct Measure {
    std::string kind;
    double volume = 0.0;
    double low[3] = {0, 0, 0};
    double high[3] = {0, 0, 0};
    // Kept in the file's binary store rather than as text in the entity.
    bool binary = false;
};

// By handle. Meshing every body in Python takes long on a loaded machine.
inline std::map<std::string, Measure> MeasuresOf(const std::filesystem::path& file) {
    const kest::testing::ProgramResult shown = kest::testing::RunProgram(
        {"/usr/bin/python3", KEST_BODY_MEASURES_SCRIPT, file.string()}, std::chrono::seconds(120));
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    std::map<std::string, Measure> measures;
    std::istringstream lines(shown.output);
    std::string handle;
    Measure measure;
    while (lines >> handle >> measure.kind >> measure.volume >> measure.low[0] >> measure.low[1] >>
           measure.low[2] >> measure.high[0] >> measure.high[1] >> measure.high[2] >>
           measure.binary)
        measures[handle] = measure;
    return measures;
}

}  // namespace solidtest
