// The XML document class on a generated data file of about 20 MB (sections of pipes, each
// pipe with attributes and a named child): load alone, and load with a walk over every
// element reading one attribute, against pugixml doing the same on the same file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>

#include "bench/IsolatedRuns.h"
#include "bench/RatioReport.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "platform/xml/CMarkup.h"

namespace {

constexpr std::size_t kFileBytes = 20u << 20;
constexpr int kPipesPerSection = 100;
// Times swing with what else the machine runs: the median of this many runs of each side.
constexpr int kRounds = 9;

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

const std::filesystem::path& DataFile() {
    static const std::filesystem::path file = Folder() / "network.xml";
    return file;
}

// Written the way the class writes: one element a line, CR LF, no indentation.
void WriteDataFile() {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<network name=\"Сеть\">\r\n";
    char line[512];
    for (int section = 0; text.size() < kFileBytes; ++section) {
        std::snprintf(line, sizeof line, "<section id=\"%d\" name=\"Квартал %d\">\r\n", section,
                      section);
        text += line;
        for (int pipe = 0; pipe < kPipesPerSection; ++pipe) {
            const int id = section * kPipesPerSection + pipe;
            std::snprintf(line, sizeof line,
                          "<pipe id=\"%d\" d=\"%d\" s=\"%d\" length=\"%d.%03d\" "
                          "material=\"Сталь 20\" laying=\"канальная\">\r\n"
                          "<name>Участок %d &amp; отвод</name>\r\n</pipe>\r\n",
                          id, 57 + id % 900, 3 + id % 9, id % 400, id % 1000, id);
            text += line;
        }
        text += "</section>\r\n";
    }
    text += "</network>\r\n";
    std::ofstream(DataFile(), std::ios::binary) << text;
}

// Every element below the cursor's level, depth first; returns the characters read.
std::size_t Walk(CMarkup& xml) {
    std::size_t read = 0;
    while (xml.FindElem()) {
        read += xml.GetAttrib(L"id").GetLength();
        xml.IntoElem();
        read += Walk(xml);
        xml.OutOfElem();
    }
    return read;
}

std::size_t Walk(const pugi::xml_node& parent) {
    std::size_t read = 0;
    for (pugi::xml_node element = parent.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        read += std::char_traits<char>::length(element.attribute("id").value());
        read += Walk(element);
    }
    return read;
}

void Load(benchmark::State& state) {
    const CString path(kest::testing::WidePath(DataFile()));
    for (auto _ : state) {
        CMarkup xml;
        if (!xml.Load(path)) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(xml);
    }
}

void PugixmlLoad(benchmark::State& state) {
    const std::string path = DataFile().string();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(doc);
    }
}

void LoadAndWalk(benchmark::State& state) {
    const CString path(kest::testing::WidePath(DataFile()));
    std::size_t read = 0;
    for (auto _ : state) {
        CMarkup xml;
        if (!xml.Load(path)) state.SkipWithError("not loaded");
        read = Walk(xml);
    }
    state.counters["read"] = static_cast<double>(read);
}

void PugixmlLoadAndWalk(benchmark::State& state) {
    const std::string path = DataFile().string();
    std::size_t read = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) state.SkipWithError("not loaded");
        read = Walk(doc);
    }
    state.counters["read"] = static_cast<double>(read);
}

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlLoadAndWalk)->Unit(benchmark::kMillisecond);

}  // namespace

// Each side runs in a process of its own, in turns. The file is written by a process of its
// own too, so that every run starts from the same small memory, as a program that opens it.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    DataFile();  // the folder is made here, and removed when this process ends
    if (!kest::bench::InChild(WriteDataFile)) return 1;
    auto times = kest::bench::RunIsolated(
        {"LoadAndWalk", "PugixmlLoadAndWalk", "Load", "PugixmlLoad"}, kRounds, "ms");
    const std::string title =
        "XML data file of 20 MB against pugixml, medians of " + std::to_string(kRounds);
    kest::bench::PrintRatios(title.c_str(), "ms", "pugixml",
                             {{"load + walk, one attribute an element", times["LoadAndWalk"],
                               times["PugixmlLoadAndWalk"]},
                              {"load", times["Load"], times["PugixmlLoad"]}});
    benchmark::Shutdown();
    return 0;
}
