// The main plug-in's options file against pugixml, on one processor: the schema build alone,
// then loading the full options file into the bound variables beside pugixml parsing it and
// reading every option's text (a record's text parsed to its fields), and saving it beside pugixml
// building and writing the same document, both to a file beside the old one, flushed to the disk
// and renamed over it. Before any time is printed, both sides' readings are
// compared equal and the file pugixml writes is loaded by ours and saved again, byte for byte the
// same.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bench/DurableWrite.h"
#include "bench/RatioReport.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "warmline/options/Options.h"
#include "warmline/shell/Folders.h"

namespace {

struct Option {
    std::string group;
    std::string key;
    std::string type;
    std::string description;
    std::string text;
};

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

std::filesystem::path File(const char* name) { return Folder() / name; }
CString WidePath(const char* name) { return Folder().Wide(name).c_str(); }

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

wl::COptions& Options() {
    static wl::COptions options;
    return options;
}

// The type codes from which an option's text is a record's fields.
constexpr int kFirstRecordType = 4;

// The fields of a record's text, parsed as ours parses them.
std::size_t PugixmlFields(const std::string& text) {
    pugi::xml_document fields;
    if (!fields.load_string(("<fields>" + text + "</fields>").c_str())) return 0;
    std::size_t count = 0;
    for (pugi::xml_node field : fields.first_child().children()) count += field.text() ? 1 : 0;
    return count;
}

// Every option of the file as pugixml reads it, in file order, records down to their fields.
std::vector<Option> PugixmlRead(const std::filesystem::path& path) {
    pugi::xml_document document;
    std::vector<Option> options;
    if (!document.load_file(path.c_str())) return options;
    for (pugi::xml_node group : document.child("options").children()) {
        if (std::string(group.name()) == "layer-table") continue;
        for (pugi::xml_node option : group.children()) {
            options.push_back({group.name(), option.name(), option.attribute("type").value(),
                               option.attribute("desc").value(), option.text().get()});
            if (option.attribute("type").as_int() >= kFirstRecordType)
                benchmark::DoNotOptimize(PugixmlFields(options.back().text));
        }
    }
    return options;
}

// The same declaration, elements, attributes and texts, written without line breaks.
bool PugixmlWrite(const std::vector<Option>& options, const pugi::xml_node& layers,
                  const std::filesystem::path& path) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("options");
    pugi::xml_node group;
    for (const Option& option : options) {
        if (!group || option.group != group.name()) group = root.append_child(option.group.c_str());
        pugi::xml_node element = group.append_child(option.key.c_str());
        element.append_attribute("type") = option.type.c_str();
        element.append_attribute("desc") = option.description.c_str();
        if (!option.text.empty()) element.text() = option.text.c_str();
    }
    root.append_copy(layers);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return kest::bench::ReplaceDurably(path, out.str());
}

void BuildSchema(benchmark::State& state) {
    for (auto _ : state) Options().BuildSchema();
}

void Load(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Options().Load(WidePath("ours.xml"), true));
}

void PugixmlLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PugixmlRead(File("ours.xml")));
}

void Save(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Options().Save(WidePath("saved.xml")));
}

void PugixmlSave(benchmark::State& state) {
    const std::vector<Option> options = PugixmlRead(File("ours.xml"));
    pugi::xml_document source;
    source.load_file(File("ours.xml").c_str());
    const pugi::xml_node layers = source.child("options").child("layer-table");
    for (auto _ : state) benchmark::DoNotOptimize(PugixmlWrite(options, layers, File("peer.xml")));
}

// Both sides read the same options, and ours reads what pugixml writes as it wrote it.
bool SameResults() {
    if (!Options().Save(WidePath("ours.xml"))) return false;
    const std::vector<Option> read = PugixmlRead(File("ours.xml"));
    std::size_t ours = 0;
    for (const auto& [group, items] : Options().GetGroups()) ours += items.Items().size();
    pugi::xml_document source;
    source.load_file(File("ours.xml").c_str());
    if (read.size() != ours ||
        !PugixmlWrite(read, source.child("options").child("layer-table"), File("peer.xml")) ||
        !Options().Load(WidePath("peer.xml"), true) || !Options().Save(WidePath("again.xml")))
        return false;
    return ReadBytes(File("again.xml")) == ReadBytes(File("ours.xml"));
}

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter reporter;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return 1;
    const kest::testing::ScopedEnv registry("KEST_REGISTRY_DIR", (Folder() / "registry").string());
    const kest::testing::ScopedEnv keys("KEST_PROTECTION_DIR", (Folder() / "keys").string());
    wl::CDataFolder::SetDefaultRoot(L"D:\\Data\\");
    wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
    if (!wl::CDataFolder::ReadRoot()) return 1;
    Options().BuildSchema();
    Options().Load(WidePath("none.xml"), true);
    if (!SameResults()) {
        std::fprintf(stderr, "pugixml and ours read or write the options differently\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BuildSchema", BuildSchema)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Load", Load)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PugixmlLoad", PugixmlLoad)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Save", Save)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PugixmlSave", PugixmlSave)->Unit(benchmark::kMicrosecond);
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "The options file (501 options) against pugixml, one processor", "us", "pugixml",
        {{"load into the variables / parse and read", reporter.Time("Load"),
          reporter.Time("PugixmlLoad")},
         {"save / build and write", reporter.Time("Save"), reporter.Time("PugixmlSave")},
         {"schema build / parse and read", reporter.Time("BuildSchema"),
          reporter.Time("PugixmlLoad"), "no peer: the build beside the peer's reading"}});
    benchmark::Shutdown();
    return 0;
}
