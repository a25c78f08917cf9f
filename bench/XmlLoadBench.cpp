// The XML document class against pugixml with its default flags, each side pinned to one
// processor, on files of two shapes and two sizes: a generated one (sections of pipes, each
// pipe with attributes and a named child) and one built from the data files of examples/data,
// of about 1 MB and 20 MB. Both sides resolve references, pugixml as it loads, our class as
// each value is read (line ends are kept as written by our class, as its callers expect). Load
// alone, and load with a walk that reads every attribute and every element's character data;
// both walks' character counts are compared equal before any time is printed.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench/IsolatedRuns.h"
#include "bench/RatioReport.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "platform/xml/CMarkup.h"

namespace {

// The file sizes, by name.
const std::vector<std::pair<std::string, std::size_t>> kSizes{{"1MB", 1u << 20},
                                                              {"20MB", 20u << 20}};
constexpr int kPipesPerSection = 100;
// Times swing with what else the machine runs: the median of this many runs of each side.
constexpr int kRounds = 9;

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

// The two file shapes.
const std::vector<std::string> kShapes{"generated", "examples"};

// A file by its shape and size, "generated/20MB".
std::filesystem::path DataFile(const std::string& file) {
    std::string name = file;
    std::replace(name.begin(), name.end(), '/', '-');
    return Folder() / (name + ".xml");
}

// Written the way the class writes: one element a line, CR LF, no indentation.
void WriteGeneratedFile(const std::string& file, std::size_t bytes) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<network name=\"Сеть\">\r\n";
    char line[512];
    for (int section = 0; text.size() < bytes; ++section) {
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
    std::ofstream(DataFile(file), std::ios::binary) << text;
}

// The documents of examples/data, without their declarations, one after another under one
// root until the file is as large as asked.
void WriteExamplesFile(const std::string& file, std::size_t bytes) {
    std::vector<std::string> documents;
    for (const auto& entry : std::filesystem::directory_iterator(KEST_EXAMPLES_DATA)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t declarationEnd = text.rfind("?>", 200);
        documents.push_back(declarationEnd != std::string::npos ? text.substr(declarationEnd + 2)
                                                                : text);
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<data>";
    for (std::size_t next = 0; text.size() < bytes; next = (next + 1) % documents.size())
        text += documents[next];
    text += "\r\n</data>\r\n";
    std::ofstream(DataFile(file), std::ios::binary) << text;
}

// Every file, by shape and size.
std::vector<std::string> Files() {
    std::vector<std::string> files;
    for (const std::string& shape : kShapes) {
        for (const auto& [size, bytes] : kSizes) files.push_back(shape + "/" + size);
    }
    return files;
}

void WriteDataFiles() {
    for (const auto& [size, bytes] : kSizes) {
        WriteGeneratedFile("generated/" + size, bytes);
        WriteExamplesFile("examples/" + size, bytes);
    }
}

// Characters, not bytes, so that both sides count alike.
std::size_t CodePoints(const char* utf8) { return platform::CountCodePoints(utf8); }

// Every element below the cursor's level, depth first: the characters of its attributes'
// names and values and of its character data.
std::size_t Walk(CMarkup& xml) {
    std::size_t read = 0;
    while (xml.FindElem()) {
        for (int i = 0;; ++i) {
            const CString name = xml.GetAttribName(i);
            if (name.IsEmpty()) break;
            read += name.GetLength() + xml.GetAttrib(name).GetLength();
        }
        read += xml.GetData().GetLength();
        xml.IntoElem();
        read += Walk(xml);
        xml.OutOfElem();
    }
    return read;
}

// The character data of an element without child elements, as our class gives it.
std::size_t DataLength(const pugi::xml_node& element) {
    std::size_t read = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return 0;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            read += CodePoints(child.value());
    }
    return read;
}

std::size_t Walk(const pugi::xml_node& parent) {
    std::size_t read = 0;
    for (pugi::xml_node element = parent.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
            read += CodePoints(a.name()) + CodePoints(a.value());
        read += DataLength(element);
        read += Walk(element);
    }
    return read;
}

std::size_t OursRead(const std::string& file) {
    CMarkup xml;
    return xml.Load(CString(kest::testing::WidePath(DataFile(file)))) ? Walk(xml) : 0;
}

std::size_t PugixmlRead(const std::string& file) {
    pugi::xml_document doc;
    return doc.load_file(DataFile(file).c_str()) ? Walk(doc) : 0;
}

void Load(benchmark::State& state, const std::string& file) {
    const CString path(kest::testing::WidePath(DataFile(file)));
    for (auto _ : state) {
        CMarkup xml;
        if (!xml.Load(path)) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(xml);
    }
}

void PugixmlLoad(benchmark::State& state, const std::string& file) {
    const std::string path = DataFile(file).string();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(doc);
    }
}

void LoadAndWalk(benchmark::State& state, const std::string& file) {
    const CString path(kest::testing::WidePath(DataFile(file)));
    std::size_t read = 0;
    for (auto _ : state) {
        CMarkup xml;
        if (!xml.Load(path)) state.SkipWithError("not loaded");
        read = Walk(xml);
    }
    state.counters["read"] = static_cast<double>(read);
}

void PugixmlLoadAndWalk(benchmark::State& state, const std::string& file) {
    const std::string path = DataFile(file).string();
    std::size_t read = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) state.SkipWithError("not loaded");
        read = Walk(doc);
    }
    state.counters["read"] = static_cast<double>(read);
}

}  // namespace

// Each side runs in a process of its own, in turns, pinned to the processor this one started
// on, so that a second thread of either shares it. The files are written by a process of their
// own too, so that every run starts from the same small memory, as a program that opens them.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return 1;
    Folder();  // made here, and removed when this process ends
    if (!kest::bench::InChild(WriteDataFiles)) return 1;
    std::vector<std::string> names;
    for (const std::string& file : Files()) {
        const std::size_t ours = OursRead(file);
        const std::size_t theirs = PugixmlRead(file);
        std::printf("%-16s characters read: %zu ours, %zu pugixml\n", file.c_str(), ours, theirs);
        if (ours == 0 || ours != theirs) {
            std::fprintf(stderr, "%s: the walks read different characters\n", file.c_str());
            return 1;
        }
        const struct {
            const char* name;
            void (*run)(benchmark::State&, const std::string&);
        } sides[] = {{"LoadAndWalk", LoadAndWalk},
                     {"PugixmlLoadAndWalk", PugixmlLoadAndWalk},
                     {"Load", Load},
                     {"PugixmlLoad", PugixmlLoad}};
        for (const auto& side : sides) {
            const std::string name = std::string(side.name) + "/" + file;
            benchmark::RegisterBenchmark(name.c_str(), side.run, file)
                ->Unit(benchmark::kMillisecond);
            names.push_back(name);
        }
    }
    auto times = kest::bench::RunIsolated(names, kRounds, "ms");
    std::vector<kest::bench::RatioRow> rows;
    for (const std::string& file : Files()) {
        rows.push_back({file + ": load + walk of every value", times["LoadAndWalk/" + file],
                        times["PugixmlLoadAndWalk/" + file]});
        rows.push_back(
            {file + ": load alone", times["Load/" + file], times["PugixmlLoad/" + file]});
    }
    const std::string title =
        "XML files against pugixml (default flags), one processor each, medians of " +
        std::to_string(kRounds);
    kest::bench::PrintRatios(title.c_str(), "ms", "pugixml", rows);
    benchmark::Shutdown();
    return 0;
}
