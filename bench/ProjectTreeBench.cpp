// The projects notebook rebuilding its tree over 20 projects of 500 files each, in three
// levels of filters, beside loading the same project files with the project model alone:
// once with the files as they were, once after every project file changed on disk.
// Prints our times against the load's.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "errors/Mishap.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"
#include "project/model/ProjectHolder.h"
#include "project/model/SolutionHolder.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"

namespace {

// Measures how long the explorer palette takes to rebuild its tree over generated projects, with
// bare project loads timed as the base. One Solution, built on first use, sets up the project
// files and empty drawings in a temporary folder, and the three benchmarks share it. RebuildTree
// serves both palette benchmarks, which differ only in whether the project files are rewritten,
// off the clock, before each rebuild. main runs the benchmarks first and then looks up their times
// by name for the ratio table.
constexpr int kProjects = 20;
constexpr int kSections = 5;
constexpr int kParts = 5;
constexpr int kSheets = 4;
constexpr int kFilesPerSheet = 5;
constexpr int kFiles = kSections * kParts * kSheets * kFilesPerSheet;

// Filters three deep, the files in the innermost ones: 5 × 5 × 4 × 5 = 500 files.
std::string ProjectText(int project) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\n<info><description/>"
        "<timeshtamp/></info>\n<stamp><develop/><zav-group/><glav-spec/><nach-otdela/>"
        "<n-control/><gip/><code/><project1/><project2/><desc1/><desc2/><name1/><name2/>"
        "<stadia/><list/><listov/><company1/><company2/></stamp>\n<files>";
    // Runs on through all sheets instead of restarting, so names stay unique within a project:
    // section 1 starts at 5 × 4 × 5 = 100, which is p0-100.dwg in project 0. The Solution
    // constructor creates the drawings by counting the same 0 to 499, so the two numberings must
    // stay alike.
    int file = 0;
    for (int section = 0; section < kSections; ++section) {
        text += "<filter name=\"Раздел " + std::to_string(section) + "\" desc=\"\">";
        for (int part = 0; part < kParts; ++part) {
            text += "<filter name=\"Часть " + std::to_string(part) + "\" desc=\"\">";
            for (int sheet = 0; sheet < kSheets; ++sheet) {
                text += "<filter name=\"Лист " + std::to_string(sheet) + "\" desc=\"\">";
                for (int i = 0; i < kFilesPerSheet; ++i, ++file) {
                    const std::string name =
                        "p" + std::to_string(project) + "-" + std::to_string(file) + ".dwg";
                    text += "<file name=\"" + name + "\" path=\"\\" + name + "\" desc=\"\"/>";
                }
                text += "</filter>";
            }
            text += "</filter>";
        }
        text += "</filter>";
    }
    return text + "</files>\n<add-data/>\n</project>\n";
}

struct Solution {
    Solution() {
        kest::project::CSolutionHolder solution(solutionPath);
        solution.CreateNew();
        for (int project = 0; project < kProjects; ++project) {
            const std::string relative = "p" + std::to_string(project) + "/P.prj";
            // The folder has to exist first, since std::ofstream does not create directories.
            std::filesystem::create_directories(folder / ("p" + std::to_string(project)));
            files.push_back(folder / relative);
            // The temporary stream closes at the end of the statement, so the project is on disk
            // before its path is used below.
            std::ofstream(files.back(), std::ios::binary) << ProjectText(project);
            // The drawings lie beside their project, as in a real one.
            for (int file = 0; file < kFiles; ++file)
                std::ofstream(
                    folder / ("p" + std::to_string(project)) /
                    ("p" + std::to_string(project) + "-" + std::to_string(file) + ".dwg"));
            const CString path(folder.Wide(relative));
            CString name;
            kest::project::CProjectHolder::GetProjectName(name, path);
            projects.push_back(path);
            solution.AddProject(path, name + L" [" + path + L"]");
        }
    }

    // Every project file written again, one blank more or less at its end.
    void ChangeEveryProject() {
        // Flipping the flag makes each call write other bytes than the last: the constructor
        // leaves out the extra newline, the first call adds it, the second drops it. The size
        // moves by one byte, so a change shows even where two write times are equal.
        changed = !changed;
        for (int project = 0; project < kProjects; ++project)
            std::ofstream(files[static_cast<std::size_t>(project)], std::ios::binary)
                << ProjectText(project) << (changed ? "\n" : "");
    }

    // Must stay declared before solutionPath, whose initializer calls folder.Wide, because members
    // are initialized in declaration order.
    kest::testing::TempFolder folder;
    CString solutionPath = CString(folder.Wide("Проекты.xml"));
    // Holds the same project files as the vector below, in the same order: wide paths here for the
    // project classes, filesystem paths there for rewriting.
    std::vector<CString> projects;
    std::vector<std::filesystem::path> files;
    bool changed = false;
};

Solution& Projects() {
    static Solution solution;
    return solution;
}

// Each rebuild with `changeFirst` follows a change of every project file.
void RebuildTree(benchmark::State& state, bool changeFirst) {
    Solution& solution = Projects();
    Mishap::CStandardErrorHandler handler;
    kest::project::CProjPaletteSet set(handler, 0);
    auto* palette = new kest::project::CExplorerPalette(handler, solution.solutionPath);
    if (!set.AddPalette(L"Навигатор", palette)) {
        state.SkipWithError("the notebook was not made");
        return;
    }
    for (auto _ : state) {
        if (changeFirst) {
            state.PauseTiming();
            solution.ChangeEveryProject();
            state.ResumeTiming();
        }
        palette->FillTree();
    }
    std::vector<std::shared_ptr<kest::project::ProjectItem>> listed;
    // Checked once after the timing, and by the number of projects only, not by their files.
    palette->GetProjects(listed);
    if (listed.size() != kProjects) state.SkipWithError("projects lost");
}

void NotebookTreeRebuild(benchmark::State& state) { RebuildTree(state, false); }
void NotebookTreeRebuildAllChanged(benchmark::State& state) { RebuildTree(state, true); }

void ProjectModelLoad(benchmark::State& state) {
    const Solution& solution = Projects();
    for (auto _ : state) {
        for (const CString& path : solution.projects) {
            // A new holder for each project keeps one load from starting on another's state;
            // making and destroying it is part of the measured time.
            kest::project::CProjectHolder holder;
            if (!holder.Load(path)) state.SkipWithError("a project did not load");
            benchmark::DoNotOptimize(holder);
        }
    }
}

// Each benchmark is registered under its function name, and main passes the same strings to
// collector.Time, so a rename has to be made in both places.
BENCHMARK(NotebookTreeRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(NotebookTreeRebuildAllChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectModelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "The notebook's tree of 20 projects of 500 files in three filter levels", "ms",
        "project load",
        {{"tree rebuild", collector.Time("NotebookTreeRebuild"), collector.Time("ProjectModelLoad"),
          "lower bound: the project files loaded alone"},
         {"tree rebuild, every project changed", collector.Time("NotebookTreeRebuildAllChanged"),
          collector.Time("ProjectModelLoad"), "every project file parsed again"}});
    benchmark::Shutdown();
    return 0;
}
