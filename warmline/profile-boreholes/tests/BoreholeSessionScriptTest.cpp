// A borehole drawn in the headless session by the check module's session on its turned frame,
// saved, read by ezdxf and opened again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "warmline/profile-boreholes/tests/BoreholeDrawing.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

class BoreholeSessionScript : public boreholetest::BoreholeDrawing {
protected:
    std::string DataFolder() const { return platform::WideToUtf8(folder.Wide("data/", L'\\')); }

    std::string drawing = (folder / "bored.dxf").string();
};

TEST_F(BoreholeSessionScript, ABoreholeIsSavedReadByEzdxfAndComesBackOnItsFrame) {
    const auto run = proftest::RunCheckScript(
        folder.Path(), "PWDRAW\nPWLIST\nPWBORE\n" + DataFolder() + "\n", {"--save", drawing});
    const std::size_t bored = run.output.find("Bored: created=1 ");
    ASSERT_NE(bored, std::string::npos) << run.output;
    const std::string handle =
        run.output.substr(bored + 17, run.output.find('\n', bored) - bored - 17);
    const auto objects = proftest::Listings(run.output, "PWLIST", "Object");
    ASSERT_EQ(objects.size(), 1u);
    ASSERT_FALSE(objects[0].empty());
    // "102 HANDLE ...": the frame is listed first.
    const std::string frameHandle = objects[0][0].substr(4, objects[0][0].find(' ', 4) - 4);

    // Entered deepest first, stored by depth, and back on its frame with the marking its note
    // shows.
    const auto reopened = proftest::Listings(
        proftest::RunCheckScript(folder.Path(), "PWREAD\n" + handle + "\n", {"--open", drawing})
            .output,
        "PWREAD", "Borehole");
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened[0], std::vector<std::string>{handle + " " + frameHandle +
                                                    " СКВ-1 Глина:1.500000 Песок:2.000000 "
                                                    "Торф:3.000000"});

    // Turned back, the same column as on a frame along the x axis.
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_BOREHOLE_TESTS) + "/borehole_read.py",
         drawing, handle, "1000", "2000", "0.002", "0.02", "100", "30"});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, boreholetest::kColumnAtStation100);
}

}  // namespace
