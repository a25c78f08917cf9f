#pragma once
// The golden table of the plug-in's commands, one a line, tab-separated: global name, local
// name, flags, "module" or "-" for the resource instance, and the entry's steps around its
// body ("clear,runner,show", or "-").

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace warmlinetest {

struct GoldenCommand {
    std::string globalName;
    std::string localName;
    std::string flags;
    std::string resource;
    std::string steps;

    bool UsesRunner() const { return steps.find("runner") != std::string::npos; }
};

inline std::vector<GoldenCommand> GoldenCommands() {
    std::ifstream file(std::string(KEST_TEST_SCRIPTS) + "/commands.golden");
    std::vector<GoldenCommand> commands;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        GoldenCommand& command = commands.emplace_back();
        std::getline(fields, command.globalName, '\t');
        std::getline(fields, command.localName, '\t');
        std::getline(fields, command.flags, '\t');
        std::getline(fields, command.resource, '\t');
        std::getline(fields, command.steps, '\t');
    }
    return commands;
}

}  // namespace warmlinetest
