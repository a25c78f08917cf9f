// The load of a drawing's objects through cadhost, on a drawing written by ezdxf: with the
// option "model-opt/output-collection-info" on, one timing line for each kind that holds
// objects, none for the empty kinds; with it off, none at all.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

class CollectionLoadScript : public warmlinetest::PluginSession {
protected:
    // plugin_objects.py: traces along y = 0 and fixed supports.
    std::string ObjectDrawing(int traces, int points) const {
        const std::string path = (folder / "objects.dxf").string();
        const kest::testing::ProgramResult made = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/plugin_objects.py", path,
             std::to_string(traces), std::to_string(points), "0"});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        return path;
    }

    // Display name and object count of each timing line printed while the drawing loads; a
    // name printed twice is counted under "twice".
    std::map<std::string, int> LoadLines(const std::string& drawing) const {
        // Any command's end asks for the drawing's session.
        Script("WL_REACT_APPLY");
        const kest::testing::ProgramResult result = Run(KEST_WARMLINE, {"--open", drawing});
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        std::map<std::string, int> lines;
        const std::regex line(
            "\nWarmline: загружаются ([^\n]*)\\.\\.\\. [0-9]+ мс\\(([0-9]+) штук\\)");
        for (auto found = std::sregex_iterator(result.output.begin(), result.output.end(), line);
             found != std::sregex_iterator(); ++found) {
            const std::string name = (*found)[1];
            if (lines.count(name) != 0) lines["twice"] += 1;
            lines[name] = std::stoi((*found)[2]);
        }
        return lines;
    }
};

TEST_F(CollectionLoadScript, EachKindThatHoldsObjectsGetsOneTimingLineWhenAsked) {
    const std::string drawing = ObjectDrawing(3, 12);
    EXPECT_TRUE(LoadLines(drawing).empty()) << "the option is off by default";
    SetOptions({"model-opt/output-collection-info=true"});
    EXPECT_EQ(LoadLines(drawing),
              (std::map<std::string, int>{{"трассы", 3}, {"неподвижные опоры", 12}}));
}

TEST_F(CollectionLoadScript, ADrawingWithoutObjectsPrintsNothing) {
    Run();
    SetOptions({"model-opt/output-collection-info=true"});
    EXPECT_TRUE(LoadLines(ObjectDrawing(0, 0)).empty());
}

}  // namespace
