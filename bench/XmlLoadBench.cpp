// The XML document class against pugixml with its default flags (references and line ends
// decoded), each side pinned to one processor, on two files of about 20 MB: a generated one
// (sections of pipes, each pipe with attributes and a named child) and one built from the
// data files of examples/data. Load alone (pugixml decodes every value, ours none yet), and
// load with a walk that reads every attribute and every element's character data, decoded;
// both walks' character counts are compared equal before any time is printed.

#include <benchmark/benchmark.h>
#include <sched.h>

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

constexpr std::size_t kFileBytes = 20u << 20;
constexpr int kPipesPerSection = 100;
// Times swing with what else the machine runs: the median of this many runs of each side.
constexpr int kRounds = 9;

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

// The two file shapes.
const std::vector<std::string> kShapes{"generated", "examples"};

std::filesystem::path DataFile(const std::string& shape) { return Folder() / (shape + ".xml"); }

// Written the way the class writes: one element a line, CR LF, no indentation.
void WriteGeneratedFile() {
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
    std::ofstream(DataFile("generated"), std::ios::binary) << text;
}

// The documents of examples/data, without their declarations, one after another under one
// root until the file is as large as the generated one.
void WriteExamplesFile() {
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
    while (text.size() < kFileBytes) {
        for (const std::string& document : documents) text += document;
    }
    text += "\r\n</data>\r\n";
    std::ofstream(DataFile("examples"), std::ios::binary) << text;
}

void WriteDataFiles() {
    WriteGeneratedFile();
    WriteExamplesFile();
}

// Characters, not bytes, so that both sides count alike.
std::size_t CodePoints(const char* utf8) {
    std::size_t count = 0;
    for (; *utf8 != 0; ++utf8) count += !platform::IsUtf8Continuation(*utf8);
    return count;
}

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

std::size_t OursRead(const std::string& shape) {
    CMarkup xml;
    return xml.Load(CString(kest::testing::WidePath(DataFile(shape)))) ? Walk(xml) : 0;
}

std::size_t PugixmlRead(const std::string& shape) {
    pugi::xml_document doc;
    return doc.load_file(DataFile(shape).c_str()) ? Walk(doc) : 0;
}

void Load(benchmark::State& state, const std::string& shape) {
    const CString path(kest::testing::WidePath(DataFile(shape)));
    for (auto _ : state) {
        CMarkup xml;
        if (!xml.Load(path)) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(xml);
    }
}

void PugixmlLoad(benchmark::State& state, const std::string& shape) {
    const std::string path = DataFile(shape).string();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(doc);
    }
}

void LoadAndWalk(benchmark::State& state, const std::string& shape) {
    const CString path(kest::testing::WidePath(DataFile(shape)));
    std::size_t read = 0;
    for (auto _ : state) {
        CMarkup xml;
        if (!xml.Load(path)) state.SkipWithError("not loaded");
        read = Walk(xml);
    }
    state.counters["read"] = static_cast<double>(read);
}

void PugixmlLoadAndWalk(benchmark::State& state, const std::string& shape) {
    const std::string path = DataFile(shape).string();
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
    for (const std::string& shape : kShapes) {
        const std::size_t ours = OursRead(shape);
        const std::size_t theirs = PugixmlRead(shape);
        std::printf("%-10s characters read: %zu ours, %zu pugixml\n", shape.c_str(), ours, theirs);
        if (ours == 0 || ours != theirs) {
            std::fprintf(stderr, "%s: the walks read different characters\n", shape.c_str());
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
            const std::string name = std::string(side.name) + "/" + shape;
            benchmark::RegisterBenchmark(name.c_str(), side.run, shape)
                ->Unit(benchmark::kMillisecond);
            names.push_back(name);
        }
    }
    auto times = kest::bench::RunIsolated(names, kRounds, "ms");
    std::vector<kest::bench::RatioRow> rows;
    for (const std::string& shape : kShapes) {
        rows.push_back({shape + ": load + walk of every value", times["LoadAndWalk/" + shape],
                        times["PugixmlLoadAndWalk/" + shape]});
        rows.push_back({shape + ": load alone", times["Load/" + shape],
                        times["PugixmlLoad/" + shape], "pugixml decodes all, ours none yet"});
    }
    const std::string title =
        "XML files of 20 MB against pugixml (default flags), one processor "
        "each, medians of " +
        std::to_string(kRounds);
    kest::bench::PrintRatios(title.c_str(), "ms", "pugixml", rows);
    benchmark::Shutdown();
    return 0;
}
