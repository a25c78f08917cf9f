// The hydraulic exchange file with 50 000 object records of 30 keys: Save and Load beside
// pugixml writing the same document (same layout, a file written beside and renamed) and
// reading it back into the same records.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "converters/zulu/HydroObjHolder.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"

namespace {

constexpr int kRecords = 50000;
constexpr int kKeys = 30;

const std::filesystem::path& Folder() {
    static const kest::testing::TempFolder folder;
    return folder.Path();
}

struct Exchange {
    std::vector<WideRecord> objects;
    WideRecord system;
};

const Exchange& Records() {
    static const Exchange exchange = [] {
        Exchange made;
        made.objects.resize(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            WideRecord& record = made.objects[static_cast<std::size_t>(i)];
            record[L"ObjType"] = std::to_wstring(i % 6 + 1);
            record[L"ID"] = std::to_wstring(i);
            for (int k = 2; k < kKeys; ++k)
                record[L"Field_" + std::to_wstring(k)] =
                    k % 7 == 0 ? L"Узел " + std::to_wstring(i)
                               : std::to_wstring(i * k % 9973) + L",25";
        }
        made.system = {{L"error", L"Расчет не выполнен"}, {L"task", L"1"}, {L"taskType", L"2"}};
        return made;
    }();
    return exchange;
}

std::wstring OursPath() { return (Folder() / "ours.xml").wstring(); }
std::filesystem::path PeerPath() { return Folder() / "peer.xml"; }

void AppendRecord(pugi::xml_node parent, const char* tag, const WideRecord& record) {
    pugi::xml_node element = parent.append_child(tag);
    for (const auto& [key, value] : record) {
        pugi::xml_node child = element.append_child(platform::WideToUtf8(key).c_str());
        if (!value.empty())
            child.append_child(pugi::node_pcdata).set_value(platform::WideToUtf8(value).c_str());
    }
}

WideRecord ReadRecord(pugi::xml_node element) {
    WideRecord record;
    for (pugi::xml_node child : element.children())
        record[platform::Utf8ToWide(child.name())] = platform::Utf8ToWide(child.child_value());
    return record;
}

void Save(benchmark::State& state) {
    const Exchange& exchange = Records();
    const zuluRunner::CHydroObjHolder holder(OursPath());
    for (auto _ : state)
        if (!holder.Save(exchange.objects, exchange.system)) state.SkipWithError("save failed");
}

void PugixmlSave(benchmark::State& state) {
    const Exchange& exchange = Records();
    const std::filesystem::path temporary = Folder() / "peer.xml.new";
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("zuluBridge");
        for (const WideRecord& record : exchange.objects) AppendRecord(root, "obj", record);
        AppendRecord(root, "system", exchange.system);
        if (!document.save_file(temporary.c_str(), "",
                                pugi::format_raw | pugi::format_no_declaration))
            state.SkipWithError("save failed");
        std::filesystem::rename(temporary, PeerPath());
    }
}

void Load(benchmark::State& state) {
    const zuluRunner::CHydroObjHolder holder(OursPath());
    if (!holder.Save(Records().objects, Records().system)) state.SkipWithError("save failed");
    for (auto _ : state) {
        std::vector<WideRecord> objects;
        WideRecord system;
        if (!holder.Load(objects, system) || objects.size() != kRecords)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(objects);
    }
}

void PugixmlLoad(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_file(PeerPath().c_str())) state.SkipWithError("parse failed");
        pugi::xml_node root = document.child("zuluBridge");
        std::vector<WideRecord> objects;
        for (pugi::xml_node element : root.children("obj")) objects.push_back(ReadRecord(element));
        const WideRecord system = ReadRecord(root.child("system"));
        if (objects.size() != kRecords) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(objects);
        benchmark::DoNotOptimize(system);
    }
}

BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlSave)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    kest::bench::PrintRatios("Exchange file of 50 000 records of 30 keys against pugixml", "ms",
                             "pugixml",
                             {{"save", reporter.Time("Save"), reporter.Time("PugixmlSave")},
                              {"load", reporter.Time("Load"), reporter.Time("PugixmlLoad")}});
    benchmark::Shutdown();
    return 0;
}
