// The trace-graph test command in cadhost on networks written by ezdxf (trace_graph.py): its
// walks, paths and picture checked against networkx's graph of the same traces, and its
// answers to what it cannot do.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

struct ScriptRun {
    std::string output;
    std::filesystem::path saved;
};

class TraceGraphScript : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Python(const std::vector<std::string>& arguments) {
        std::vector<std::string> line = {"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/trace_graph.py"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(line, std::chrono::seconds(120));
    }

    void Write(const std::string& network) {
        const auto written = Python({"write", drawing.string(), network});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }

    // cadhost fails a script that ends inside a prompt, as a cancel there.
    ScriptRun RunScript(const std::string& script, int exitCode = 0) const {
        Script(script);
        const auto run = PluginSession::Run(KEST_WARMLINE,
                                            {"--open", drawing.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, exitCode) << run.output << run.errors;
        return {run.output, saved};
    }

    // The test's script as trace_graph.py makes it, run, and its check of the result.
    void RunAndCheck(const std::string& test) {
        const auto made = Python({"script", drawing.string(), test});
        ASSERT_EQ(made.exitCode, 0) << made.errors;
        const ScriptRun run = RunScript(made.output);
        const std::filesystem::path output = folder / "output.txt";
        kest::testing::WriteBytes(output, run.output);
        const auto checked =
            Python({"check", drawing.string(), saved.string(), output.string(), test});
        EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors << run.output;
    }

    std::filesystem::path drawing = folder / "network.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

struct Seeded {
    const char* network;
    const char* test;
};

class SeededTraceGraph : public TraceGraphScript, public testing::WithParamInterface<Seeded> {};

// Walks and paths on networks of several parts; the picture also of a network with a loop,
// whose edge has no direction to draw a wedge along.
TEST_P(SeededTraceGraph, AgreesWithNetworkx) {
    Write(GetParam().network);
    RunAndCheck(GetParam().test);
}

INSTANTIATE_TEST_SUITE_P(Networks, SeededTraceGraph,
                         testing::Values(Seeded{"1", "walks"}, Seeded{"2", "walks"},
                                         Seeded{"3", "walks"}, Seeded{"1", "paths"},
                                         Seeded{"4", "paths"}, Seeded{"1", "draw"},
                                         Seeded{"5", "draw"}, Seeded{"loop", "draw"},
                                         Seeded{"1", "off"}, Seeded{"loop", "walks"}));

struct Answer {
    const char* script;
    const char* printed;
    int exitCode = 0;
};

class ChainAnswers : public TraceGraphScript, public testing::WithParamInterface<Answer> {};

// The chain (0,0)-(10,0)-(10,7): its vertices are (10,0), (10,7), (0,0), its edges the
// vertical segment and then the horizontal one.
TEST_P(ChainAnswers, PrintTheirText) {
    Write("chain");
    const ScriptRun run = RunScript(GetParam().script, GetParam().exitCode);
    EXPECT_NE(run.output.find(GetParam().printed), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ChainAnswers,
    testing::Values(
        Answer{"ВЛ_ТЕСТ_ГРАФ\nвершиныШирину\n0", "\n0 - 1 - 2 - "},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nребрашИрину\n\n", "\n0__1__"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nвершиныГлубину\n0", "\n0 - 2 - 1 - "},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nребрагЛубину\n0", "\n1__0__"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nвершиныШирину\n3", "\nОшибка при обходе графа в ширину по вершинам!"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nребрашИрину\n3", "\nОшибка при обходе графа в ширину по ребрам!"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nвершиныГлубину\n3",
               "\nОшибка при обходе графа в глубину по вершинам!"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nребрагЛубину\n3", "\nОшибка при обходе графа в грубину по ребрам!"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nпутьВершины\n0,0\n5,5",
               "\nНе удалось найти путь или указанные точки не вершины трассы!"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\nнайтиКисточнику\n5,5", "Не удалось найти путь!"},
        Answer{"ВЛ_ТЕСТ_ГРАФ\n\n10,0", "\nПри рисовании графа трасс произошла ошибка!", 1},
        Answer{"ВЛ_ТЕСТ_ГРАФ", "Тестирование графа трассы \nКоманда прервана пользователем.", 1},
        // A keyword's letter is that keyword.
        Answer{"ВЛ_ТЕСТ_ГРАФ\nШ\n0", "\n0 - 1 - 2 - "}));

}  // namespace
