#pragma once
// The contour oracle of this folder: a case written as JSON, shapely's and numpy's answer
// read back line by line.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace synctest {

struct OracleCase {
    std::vector<AcGePoint2d> contour;
    int scale = 500;
    std::vector<double> stations;
    std::vector<AcGePoint2d> points;
};

inline std::string Json(const OracleCase& c) {
    const auto list = [](const std::vector<AcGePoint2d>& points) {
        std::string text = "[";
        char item[96];
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::snprintf(item, sizeof item, "%s[%.12f, %.12f]", i ? ", " : "", points[i].x,
                          points[i].y);
            text += item;
        }
        return text + "]";
    };
    std::string text = "{\"contour\": " + list(c.contour) +
                       ", \"scale\": " + std::to_string(c.scale) + ", \"stations\": [";
    char item[48];
    for (std::size_t i = 0; i < c.stations.size(); ++i) {
        std::snprintf(item, sizeof item, "%s%.12f", i ? ", " : "", c.stations[i]);
        text += item;
    }
    return text + "], \"points\": " + list(c.points) + "}";
}

// The oracle's lines, in the order its description gives.
inline std::vector<std::string> Oracle(const OracleCase& c) {
    const kest::testing::TempFolder folder;
    const auto input = folder / "case.json";
    std::ofstream(input, std::ios::binary) << Json(c);
    const auto script = std::filesystem::path(KEST_PROFILE_SYNC_TESTS) / "contour_oracle.py";
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", script.string(), input.string()}, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline AcGePoint2dArray Array(const std::vector<AcGePoint2d>& points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return array;
}

// "at x y" as a point; a line of another kind fails the test.
inline AcGePoint2d At(const std::string& line) {
    double x = 0.0;
    double y = 0.0;
    EXPECT_EQ(std::sscanf(line.c_str(), "at %lf %lf", &x, &y), 2) << line;
    return AcGePoint2d(x, y);
}

// The number after the line's word.
inline double Value(const std::string& line) {
    const std::size_t space = line.find(' ');
    EXPECT_NE(space, std::string::npos) << line;
    return std::stod(line.substr(space + 1));
}

}  // namespace synctest
