// A profile and an object of each kind on it, drawn in the headless session by the check
// module's session, saved, read by ezdxf and opened again; then the user's edits typed as
// commands: a moved ordinate, an erased trace and its undo.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

struct Listed {
    int code;
    std::string handle, station, frame, hint;
};

class ProfileSessionScript : public ::testing::Test {
protected:
    kest::testing::ProgramResult Run(const std::string& lines,
                                     const std::vector<std::string>& more) const {
        return proftest::RunCheckScript(folder.Path(), lines, more);
    }

    // The objects of each listing in the output, listing by listing.
    static std::vector<std::vector<Listed>> Listings(const std::string& output) {
        return proftest::ParsedListings(output, "PWLIST", "Object", [](const std::string& line) {
            std::istringstream fields(line);
            Listed object;
            fields >> object.code >> object.handle;
            // The frame lists its name where the others list their station.
            if (object.code == 102) {
                std::string word;
                fields >> object.station >> word;
                object.station += " " + word;
            } else {
                fields >> object.station >> object.frame;
            }
            std::getline(fields >> std::ws, object.hint);
            return object;
        });
    }

    static const Listed* Find(const std::vector<Listed>& listing, int code) {
        for (const Listed& object : listing)
            if (object.code == code) return &object;
        return nullptr;
    }

    static std::vector<Listed> Drawn(const kest::testing::ProgramResult& run) {
        EXPECT_NE(run.output.find("Drawn: placed=1 traced=1"), std::string::npos) << run.output;
        const auto listings = Listings(run.output);
        return listings.empty() ? std::vector<Listed>{} : listings.back();
    }

    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
    std::string edited = (folder / "edited.dxf").string();
    proftest::TurnedFrame frame;
};

bool operator==(const Listed& a, const Listed& b) {
    return a.code == b.code && a.handle == b.handle && a.station == b.station &&
           a.frame == b.frame && a.hint == b.hint;
}

TEST_F(ProfileSessionScript, ObjectsOfEachKindAreSavedReadByEzdxfAndComeBackOnTheirFrame) {
    const std::vector<Listed> made = Drawn(Run("PWDRAW\nPWLIST\n", {"--save", drawn}));
    ASSERT_EQ(made.size(), 5u);
    const struct {
        int code;
        const char* station;
        const char* hint;
    } expected[] = {{102, "Профиль 1", "Профиль"},
                    {103, "50.000000000", "ХТ на профиле"},
                    {104, "100.000000000", "Подключения"},
                    {120, "60.000000000", "ХТ на профиле"},
                    {108, "10.000000000", "Сегмент сети Нач. загл.:\t0.50"}};
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].code, expected[i].code) << i;
        EXPECT_EQ(made[i].station, expected[i].station) << i;
        EXPECT_EQ(made[i].hint, expected[i].hint) << i;
        if (i > 0) {
            EXPECT_EQ(made[i].frame, made[0].handle) << i;
        }
    }

    const auto reopened = Listings(Run("PWLIST\n", {"--open", drawn}).output);
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened[0], made);

    std::vector<std::string> command = {
        "/usr/bin/python3",
        std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py",
        "drawing",
        drawn,
        "1000",
        "2000",
        "30",
        "0.002",
        "0.02",
        "100"};
    for (const Listed& object : made) command.push_back(object.handle);
    const auto read = kest::testing::RunProgram(command);
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output,
              "frame code 102 data True\n"
              "horizon note off by 0.000000 text 100,00\n"
              // Up from the base line to the higher ground line.
              "object 103\n"
              "line 50.000000 100.000000 50.000000 107.500000\n"
              "map COORD 0.0 0.0\n"
              "map blockName \n"
              "map ins-type 0\n"
              "map name ХТ-1\n"
              // 0.075 m about its place at 1:50 up and 1:500 along.
              "object 104\n"
              "ellipse 100.000000 106.000000 1.500000 0.150000\n"
              "map ConAngle 0.0\n"
              "map ProfNameMapKey УТ-1\n"
              // Towards the nearer end, 2 m down and 5 m up from its mark.
              "object 120\n"
              "line 60.000000 106.000000 60.000000 104.000000 59.000000 104.000000 "
              "59.000000 111.000000 60.000000 111.000000 60.000000 106.000000\n"
              "map COORD 0.0 0.0\n"
              "map const-d 2.0\n"
              "map const-h 5.0\n"
              "map dep 0.0\n"
              "map h 0.0\n"
              "map id -1\n"
              "map mark 0\n"
              "map name Дом 1\n"
              "map prof-type 1\n"
              "map sea-mark 0.0\n"
              "map source 0\n"
              "object 108\n"
              "line 10.000000 105.000000 40.000000 106.000000\n"
              "map hm_ChanalDepth 0.0\n"
              "map hm_drainageSide 1\n"
              "map hm_isDrainage 0\n"
              "map hm_layout 0\n"
              "map hm_profIdent \n"
              "map hm_sec 1\n"
              "map hm_sec-dir 1\n"
              "map hm_wallSupsSide 0\n"
              "map mark Marking\n");
}

TEST_F(ProfileSessionScript, EditsAreTakenInAtEachCommandsEnd) {
    const std::vector<Listed> made = Drawn(Run("PWDRAW\nPWLIST\n", {"--save", drawn}));
    ASSERT_EQ(made.size(), 5u);
    // The ordinate at 50 m runs from the base line to 107.5; the trace from 10 to 40 m.
    const std::string ordinate = frame.At(50.0, 103.75);
    const std::string moved = frame.At(70.0, 103.75);
    const std::string end = frame.At(300.0 - 4e-7, 103.75);
    const std::string trace = frame.At(25.0, 105.5);
    const auto run = Run("MOVE\n" + ordinate + "\n\n" + ordinate + "\n" + moved + "\nPWLIST\n" +
                             "MOVE\n" + moved + "\n\n" + moved + "\n" + end + "\nPWLIST\n" +
                             "ERASE\n" + trace + "\n\nPWLIST\nU\nPWLIST\n",
                         {"--open", drawn, "--save", edited});
    const auto listings = Listings(run.output);
    ASSERT_EQ(listings.size(), 4u) << run.output;
    const Listed* first = Find(listings[0], 103);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(std::stod(first->station), 70.0, 1e-6);
    EXPECT_EQ(first->handle, made[1].handle);
    // Within a millionth of the end is the end.
    const Listed* second = Find(listings[1], 103);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->station, "300.000000000");
    EXPECT_EQ(second->frame, made[0].handle);
    EXPECT_EQ(Find(listings[2], 108), nullptr);
    EXPECT_EQ(listings[2].size(), 4u);
    // The undone erase brings the same trace back once.
    EXPECT_EQ(listings[3].size(), 5u);
    const Listed* back = Find(listings[3], 108);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, made[4]);

    const auto saved = Listings(Run("PWLIST\n", {"--open", edited}).output);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], listings[3]);
}

// Everything erased comes back with the undo, each object on its frame, and goes again with the
// redo: the frames and their objects read back in one run.
TEST_F(ProfileSessionScript, AnUndoneEraseOfEverythingBringsEachObjectBackOnItsFrame) {
    const std::vector<Listed> made = Drawn(Run("PWDRAW\nPWLIST\n", {"--save", drawn}));
    ASSERT_EQ(made.size(), 5u);
    const auto run =
        Run("PWLIST\nERASE\nALL\n\nPWLIST\nU\nPWLIST\nREDO\nPWLIST\n", {"--open", drawn});
    const auto listings = Listings(run.output);
    ASSERT_EQ(listings.size(), 4u) << run.output;
    EXPECT_EQ(listings[0], made);
    EXPECT_TRUE(listings[1].empty());
    EXPECT_EQ(listings[2], made);
    EXPECT_TRUE(listings[3].empty());
}

}  // namespace
