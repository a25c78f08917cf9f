// A crossing laid by the check module in the headless session: saved, read by ezdxf with its
// fill round the ellipse, its case, clear distance, note and ordinate, and opened again with
// its depth to the ground line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

// One row of the PWCROSSES listing. The ids stay as text, since the same strings are passed to
// profile_kinds.py and compared with what it prints; the test takes "-" to mean that there is no
// such entity.
struct Crossing {
    std::string handle, frame;
    double station = 0, mark = 0, depth = 0;
    std::string hatch, casing, light, note, ordinate;
};

class ProfileCrossingScript : public ::testing::Test {
protected:
    // Runs the script lines in the test's folder and turns the listing into rows. The script must
    // print exactly one listing; with none, the result is empty, so a caller checks the size
    // before taking the first row.
    std::vector<Crossing> Listed(const std::string& lines, const std::vector<std::string>& more) {
        const auto run = proftest::RunCheckScript(folder.Path(), lines, more);
        const auto listings =
            proftest::ParsedListings(run.output, "PWCROSSES", "Cross", [](const std::string& line) {
                std::istringstream fields(line);
                Crossing c;
                // Fields are split at blanks and taken by position, so this order has to match the
                // columns the command prints.
                fields >> c.handle >> c.frame >> c.station >> c.mark >> c.depth >> c.hatch >>
                    c.casing >> c.light >> c.note >> c.ordinate;
                return c;
            });
        // A non-fatal check, because gtest's ASSERT macros can't be used in a function that
        // returns a value; the run's output is shown when the count is wrong.
        EXPECT_EQ(listings.size(), 1u) << run.output;
        return listings.empty() ? std::vector<Crossing>() : listings[0];
    }

    // Runs profile_kinds.py with the arguments and returns what it printed. A non-zero exit code
    // fails the test, but the output still goes back to be compared.
    static std::string Read(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {
            "/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto read = kest::testing::RunProgram(command);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    // Declared before the path, which is built from it. Both sessions of the test use this folder,
    // so the second can open what the first saved.
    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
};

// The frame of the check module: base (1000, 2000), 30°, scales 1:500 and 1:50, horizon 100.
TEST_F(ProfileCrossingScript, ACrossingIsSavedReadByEzdxfAndComesBackWithItsDepth) {
    const auto made = Listed("PWDRAW\nPWCROSS\nPWCROSSES\n", {"--save", drawn});
    ASSERT_EQ(made.size(), 1u);
    const Crossing& c = made[0];
    EXPECT_NEAR(c.station, 70.0, 1e-6);
    EXPECT_NEAR(c.mark, 103.0, 1e-6);
    for (const std::string* id : {&c.hatch, &c.casing, &c.light, &c.note, &c.ordinate})
        EXPECT_NE(*id, "-");

    // The frame as the script takes it: base point, angle, the scales as factors (1/500 = 0.002,
    // 1/50 = 0.02) and the horizon.
    const std::vector<std::string> frame = {"1000", "2000", "30", "0.002", "0.02", "100"};
    std::vector<std::string> shapes = {"shapes", drawn};
    shapes.insert(shapes.end(), frame.begin(), frame.end());
    // The printed ellipses follow this order: the crossing, its case, its clear distance.
    shapes.insert(shapes.end(), {c.handle, c.casing, c.light});
    // Without a diameter a circle a metre across; the case 0.5 m tall, a metre wide; the clear
    // distance a metre both ways.
    EXPECT_EQ(Read(shapes),
              "ellipse 70.000000 103.000000 1.000000 1.000000\n"
              "ellipse 70.000000 103.000000 5.000000 1.000000\n"
              "ellipse 70.000000 103.000000 10.000000 1.000000\n");
    // The expected text is built from the listed ids, so the links in the saved file have to name
    // the same entities as the session's listing.
    EXPECT_EQ(Read({"links", drawn, c.handle, "HATCH", "CASE", "LIGHT", "NOTE", "ORDINATE"}),
              "link HATCH " + c.hatch + "\nlink CASE " + c.casing + "\nlink LIGHT " + c.light +
                  "\nlink NOTE " + c.note + "\nlink ORDINATE " + c.ordinate + "\n");
    // The fill is associative and its only path names the crossing's own ellipse as source.
    EXPECT_EQ(Read({"hatch", drawn, c.hatch}),
              "hatch SOLID solid 1 associative 1\npath EllipseEdge sources " + c.handle + "\n");
    std::vector<std::string> stored = {"drawing", drawn};
    stored.insert(stored.end(), frame.begin(), frame.end());
    stored.insert(stored.end(), {c.frame, c.handle});
    const std::string map = Read(stored);
    // Fragments are searched for instead of comparing the whole output. The diameter is matched
    // without a line end, so decimals may follow the 500.
    EXPECT_NE(map.find("object 105\n"), std::string::npos) << map;
    EXPECT_NE(map.find("map NameMapKey Газ-1\n"), std::string::npos) << map;
    EXPECT_NE(map.find("map DiameterCaseMapKey 500"), std::string::npos) << map;

    // Nothing is drawn in this session, so the row can come only from the saved drawing; the
    // handles must equal those listed before saving.
    const auto reopened = Listed("PWCROSSES\n", {"--open", drawn});
    ASSERT_EQ(reopened.size(), 1u);
    const Crossing& again = reopened[0];
    EXPECT_EQ(again.handle, c.handle);
    EXPECT_EQ(again.frame, c.frame);
    EXPECT_NEAR(again.station, 70.0, 1e-6);
    EXPECT_NEAR(again.mark, 103.0, 1e-6);
    // Spelling out the first pair lets the type of the whole braced list be deduced. Each pair
    // holds pointers into the two rows, both of which outlive the loop.
    for (const auto& [read, wrote] : {std::pair{&again.hatch, &c.hatch},
                                      {&again.casing, &c.casing},
                                      {&again.light, &c.light},
                                      {&again.note, &c.note},
                                      {&again.ordinate, &c.ordinate}})
        EXPECT_EQ(*read, *wrote);
    // Below the ground line, the case's top edge.
    EXPECT_LT(again.depth, 0.0);
}

}  // namespace
