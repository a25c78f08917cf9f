#pragma once
// What the layout tests share: point comparisons, a working drawing for the text options
// and the text measurements of an independent reader of the shipped font.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellText.h"
#include "platform/db/entities/TextMetrics.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/WideText.h"

namespace dezuditest {

constexpr double kNear = 1e-9;

inline void ExpectPoint(const AcGePoint2d& actual, double x, double y, double near = kNear) {
    EXPECT_NEAR(actual.x, x, near) << "point (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, y, near) << "point (" << actual.x << ", " << actual.y << ")";
}

inline void ExpectLine(const CCellObjectPtr& object, double x1, double y1, double x2, double y2,
                       double near = kNear) {
    ASSERT_EQ(object->GetType(), dezudi::Line);
    const AcGePoint2dArray& points = static_cast<const CCellLine&>(*object).GetPoints();
    ASSERT_EQ(points.length(), 2);
    ExpectPoint(points[0], x1, y1, near);
    ExpectPoint(points[1], x2, y2, near);
}

inline const CCellText& TextOf(const CCellObjectPtr& object) {
    EXPECT_EQ(object->GetType(), dezudi::Text);
    return static_cast<const CCellText&>(*object);
}

// Width and height of one-line texts at a text height, from PIL over the font file the
// drawing layer measures with.
inline std::map<std::wstring, std::pair<double, double>> OracleExtents(
    double height, const std::vector<std::string>& texts) {
    std::string input;
    for (const std::string& text : texts) input += std::to_string(height) + "\t" + text + "\n";
    // Beside the test data folder, which need not exist.
    const std::string script =
        (std::filesystem::path(KEST_TEST_DATA).parent_path() / "text_extent_oracle.py").string();
    const kest::testing::ProgramResult result =
        kest::testing::RunProgram({"/usr/bin/python3", script, platform::db::TextFontFile()},
                                  std::chrono::seconds(120), input);
    EXPECT_TRUE(result.ran) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::map<std::wstring, std::pair<double, double>> extents;
    std::istringstream lines(result.output);
    for (const std::string& text : texts) {
        double width = 0.0;
        double textHeight = 0.0;
        lines >> width >> textHeight;
        extents[platform::Utf8ToWide(text)] = {width, textHeight};
    }
    return extents;
}

}  // namespace dezuditest
