// The device catalog on generated catalogs of 5 000 and 50 000 devices (11 types, four group
// levels, about 2 500 tables): Load, Save, a filtered request over all devices, the sets of
// normative documents and 10 000 key lookups. Load is compared with pugixml parsing the same
// file and building the same tables and devices (and, as a lower bound, with the bare parse);
// the devices both build are compared equal first. The growth exponent of each operation between
// the two sizes is printed (near 1 for linear work, 2 for a rescanning search).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "bench/RatioReport.h"
#include "catalog/file/TolmarchHolder.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"

namespace {

using kest::devices::CDevice;
using kest::devices::CDeviceGroup;
using kest::devices::CDeviceInfoRequest;
using kest::devices::CDeviceMinorParameter;
using kest::devices::CDeviceParameter;
using kest::devices::CDeviceTable;
using kest::devices::CDeviceType;
using kest::devices::CTolmarchHolder;
using kest::devices::KeyDV;

// Each size's catalog is generated once, saved to a temporary XML file and kept in CatalogOf for
// all the benchmarks that use that size. The load and pugixml benchmarks read the file; the others
// work on the generated holder in memory. main calls SameDevices for both sizes first, so
// generation falls outside the timed loops and a mismatch ends the program before anything is
// measured. The times are then looked up by benchmark name and size, as in "Load/5000", for the
// growth lines and the ratio table.
constexpr int kSizes[] = {5000, 50000};
constexpr int kTablesPerLeafGroup = 14;  // 11 types x 16 leaf groups x 14 = 2 464 tables
constexpr int kFinds = 10000;

// One generated catalog in its three forms: the holder itself, the file saved from it, and keys
// taken from its devices for Finds.
struct Catalog {
    CTolmarchHolder holder;
    std::filesystem::path file;
    // At most kFinds entries, with repeats: 10 000 draws fall on about 2 500 tables, and a draw
    // takes the first device of its table.
    std::vector<KeyDV> keys;
};

const std::filesystem::path& Folder() {
    static const kest::testing::TempFolder folder;
    return folder.Path();
}

CString Wide(const std::filesystem::path& path) {
    return CString(platform::Utf8ToWide(path.string()));
}

CString Number(int value) { return CString(std::to_wstring(value)); }

// The leaf groups four levels below each type, two children per group.
void AddLevels(CDeviceGroup& group, int level, int& nextId, std::vector<CDeviceGroup*>& leaves) {
    // Generate passes a top group as level 1, so three doublings follow: 2 top groups x 2 x 2 x 2
    // = 16 leaves per type, the figure behind kTablesPerLeafGroup.
    if (level == 4) {
        // The pointer is used after more groups have been added, so it relies on AddGroup leaving
        // earlier groups at their addresses.
        leaves.push_back(&group);
        return;
    }
    for (int child = 0; child < 2; ++child) {
        CDeviceGroup* sub = group.AddGroup();
        sub->SetId(nextId++);
        sub->SetName(L"Группа " + Number(sub->GetId()));
        AddLevels(*sub, level + 1, nextId, leaves);
    }
}

std::unique_ptr<Catalog> Generate(int devices) {
    auto catalog = std::make_unique<Catalog>();
    CTolmarchHolder& holder = catalog->holder;
    // The path names no file, so no devices come from it. The result is ignored because the loop
    // below needs just the device types that the holder has after this call.
    holder.Load(L"/nonexistent/catalog.xml");
    // One counter numbers groups, tables and devices alike, so no id occurs twice in a catalog;
    // SameDevices relies on this when it matches devices by id.
    int nextId = 1;
    std::vector<std::pair<CDeviceType*, CDeviceTable*>> tables;
    for (CDeviceType& type : holder.GetAllDeviceType4M()) {
        std::vector<CDeviceGroup*> leaves;
        for (int top = 0; top < 2; ++top) {
            CDeviceGroup* group = type.AddGroup();
            group->SetId(nextId++);
            group->SetName(L"Раздел " + Number(group->GetId()));
            // The document, a type's first base parameter, is set on the top groups and not on
            // devices. Group ids differ, so each type gets two distinct documents for RegDocsSets
            // to collect.
            group->AddMinorProp(
                {type.GetBaseProps().front().GetGuid(), L"ГОСТ " + Number(group->GetId())});
            AddLevels(*group, 1, nextId, leaves);
        }
        for (CDeviceGroup* leaf : leaves)
            for (int t = 0; t < kTablesPerLeafGroup; ++t) {
                auto table = std::make_shared<CDeviceTable>();
                table->SetId(nextId++);
                table->SetName(L"Таблица " + Number(table->GetId()));
                leaf->AddTable(table);
                // The raw pointer is used after the local shared_ptr is gone, so it relies on the
                // leaf group keeping its share of the table.
                tables.emplace_back(&type, table.get());
            }
    }
    for (int i = 0; i < devices; ++i) {
        // Devices are dealt out in turn: with 2 464 tables, devices 0 and 2464 go to the first
        // one. 5 000 devices give 2 or 3 per table, 50 000 give 20 or 21.
        auto [type, table] = tables[static_cast<std::size_t>(i) % tables.size()];
        kest::devices::CDevice device;
        device.SetId(nextId++);
        // The first parameter is the document already set on the top group, so the device's own
        // parameters start at the second.
        auto definition = std::next(type->GetBaseProps().begin());
        // Up to four parameters, fewer if the type has fewer. Values run from 50 to 999: device
        // 200 with p = 1 gets 50 + 1413 % 950 = 513.
        for (int p = 0; p < 4 && definition != type->GetBaseProps().end(); ++p, ++definition)
            device.AddProp({definition->GetGuid(), Number(50 + (i * 7 + p * 13) % 950)});
        table->AddDevice(device);
    }
    // The ids were set by hand, so the container's maximum is set to match. nextId is the next
    // free id, hence the last one used is nextId - 1.
    kest::devices::CDeviceContainer::SetMaxid(nextId - 1);
    // The fixed seed makes each run look up the same keys; the unsigned arithmetic below wraps at
    // 32 bits by definition.
    std::uint32_t state = 12345;
    for (int i = 0; i < kFinds; ++i) {
        state = state * 1664525u + 1013904223u;
        const CDeviceTable* table = tables[state % tables.size()].second;
        KeyDV key;
        if (!table->Get().empty() && table->Get().front().GetKey(key)) catalog->keys.push_back(key);
    }
    catalog->file = Folder() / ("catalog-" + std::to_string(devices) + ".xml");
    // Without the file neither the load benchmarks nor the comparison could run, so there is
    // nothing to continue with.
    if (!holder.Save(Wide(catalog->file))) std::abort();
    return catalog;
}

Catalog& CatalogOf(int devices) {
    static std::map<int, std::unique_ptr<Catalog>> catalogs;
    // The first call for a size inserts a null pointer, which is the sign to generate; later calls
    // return the same catalog.
    std::unique_ptr<Catalog>& catalog = catalogs[devices];
    if (!catalog) catalog = Generate(devices);
    return *catalog;
}

void Load(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new holder per iteration means each load starts from an empty one; its construction
        // and destruction are part of the time.
        CTolmarchHolder holder;
        if (!holder.Load(Wide(catalog.file))) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(holder);
    }
}

void PugixmlParse(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The document is destroyed inside the loop, so freeing the tree is timed too, just as the
        // holder's destruction is in Load.
        pugi::xml_document doc;
        if (!doc.load_file(catalog.file.c_str())) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
}

// pugixml returns an empty string, not null, for a missing attribute, so the attribute values
// passed here can be converted without a check.
CString Wide(const char* utf8) { return CString(platform::Utf8ToWide(utf8)); }

// The tables with their devices and parameters, built from pugixml's tree as the catalog's
// reader builds them; the number of devices.
std::size_t BuildRecords(const pugi::xml_document& doc, std::list<CDeviceTable>& tables) {
    std::size_t devices = 0;
    for (const pugi::xpath_node& found : doc.select_nodes("//device-table")) {
        const pugi::xml_node element = found.node();
        // Devices keep a pointer to their table. A std::list never moves its elements, so that
        // pointer survives further tables being added.
        CDeviceTable& table = tables.emplace_back();
        table.SetName(Wide(element.attribute("name").value()));
        table.SetId(element.attribute("id").as_int());
        // In pugixml a missing child gives a null node without children, so a table with no
        // devices is simply left empty.
        for (const pugi::xml_node device :
             element.child("table").child("devices").children("device")) {
            CDevice& record = table.Get4M().emplace_back();
            record.SetId(device.attribute("id").as_int());
            record.SetParentTable(&table);
            for (const pugi::xml_node param : device.children("param")) {
                // Parameters keep the order of the file, which SameDevices needs because it
                // compares them position by position.
                record.GetProps4M().emplace_back(Wide(param.attribute("guid").value()),
                                                 Wide(param.attribute("value").value()));
            }
            ++devices;
        }
    }
    return devices;
}

void PugixmlRecords(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(catalog.file.c_str())) state.SkipWithError("parse failed");
        std::list<CDeviceTable> tables;
        benchmark::DoNotOptimize(BuildRecords(doc, tables));
    }
}

// Appends a group's own devices, then those of its subgroups at any depth. The pointers lead into
// the holder and are valid only while it lives unchanged.
void CollectDevices(const CDeviceGroup& group, std::vector<const CDevice*>& devices) {
    for (const auto& table : group.GetTables()) {
        for (const CDevice& device : table->Get()) devices.push_back(&device);
    }
    for (const CDeviceGroup& child : group.GetGroups()) CollectDevices(child, devices);
}

// Whether our load and pugixml's records hold the same devices with the same parameters.
bool SameDevices(const Catalog& catalog) {
    // Loaded afresh from the file, not taken from the generated holder, so that both sides are
    // checked on what they read.
    CTolmarchHolder holder;
    pugi::xml_document doc;
    if (!holder.Load(Wide(catalog.file)) || !doc.load_file(catalog.file.c_str())) return false;
    std::list<CDeviceTable> tables;
    BuildRecords(doc, tables);
    // Keyed by device id, so the order in which the two sides visit the tables doesn't matter.
    std::map<int, std::list<CDeviceMinorParameter>> theirs;
    for (const CDeviceTable& table : tables) {
        for (const CDevice& device : table.Get()) theirs[device.GetId()] = device.GetProps();
    }
    std::vector<const CDevice*> ours;
    for (const CDeviceType& type : holder.GetAllDeviceType()) {
        for (const CDeviceGroup& group : type.GetGroups()) CollectDevices(group, ours);
    }
    for (const CDevice* device : ours) {
        const auto found = theirs.find(device->GetId());
        // Equal parameter counts are established first, so the iterator advanced beside ours below
        // can't run past the end.
        if (found == theirs.end() || found->second.size() != device->GetProps().size())
            return false;
        auto other = found->second.begin();
        for (const CDeviceMinorParameter& prop : device->GetProps()) {
            if (prop.GetGuid() != other->GetGuid() || prop.GetValue() != other->GetValue())
                return false;
            ++other;
        }
    }
    // Each of our devices has found its match by now. As ids are distinct, equal counts also rule
    // out a device that only pugixml's side has.
    return ours.size() == theirs.size();
}

void Save(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    // A name of its own keeps the catalog files that Load reads from being overwritten; each
    // iteration writes to this same path.
    const CString path = Wide(Folder() / "saved.xml");
    for (auto _ : state)
        if (!catalog.holder.Save(path)) state.SkipWithError("save failed");
}

// One request per type with a filter on its first parameter after the document, so that
// every device is looked at.
void FilteredRequest(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter shows the matches of one pass and not a running
        // total.
        found = 0;
        for (const CDeviceType& type : catalog.holder.GetAllDeviceType()) {
            CDeviceInfoRequest request(type.GetId());
            // Needs a type with at least two base parameters. The generator gives device 0 the
            // value 50 here and device 100 the value 750, so the limit of 500 separates them.
            const CDeviceParameter& parameter = *std::next(type.GetBaseProps().begin());
            request.AddFilter(parameter.GetName(), kest::devices::CondGreaterOrEqual, L"500");
            std::vector<std::map<CString, CString>> maps;
            catalog.holder.GetDevicePropsMapsByRequest(request, maps);
            found += maps.size();
        }
    }
    state.counters["found"] = static_cast<double>(found);
}

void RegDocsSets(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::set<CString> docs;
        for (const CDeviceType& type : catalog.holder.GetAllDeviceType())
            benchmark::DoNotOptimize(catalog.holder.GetRegDocsSet(type.GetId(), docs));
    }
}

void Finds(benchmark::State& state) {
    const Catalog& catalog = CatalogOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::map<CString, CString> props;
        for (const KeyDV& key : catalog.keys) {
            // The map is reused between lookups, so the previous device's parameters are removed
            // first.
            props.clear();
            // The keys were taken from this same holder's devices, so a key that isn't found is an
            // error.
            if (!catalog.holder.Find(key, props)) state.SkipWithError("key not found");
        }
    }
    // The reported time covers all these lookups together; divide by this counter for the time of
    // one.
    state.counters["finds"] = static_cast<double>(catalog.keys.size());
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    // The argument becomes the "/5000" or "/50000" at the end of the benchmark's name, which main
    // appends when it asks for a time.
    for (const int size : kSizes) benchmark->Arg(size);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(Load)->Apply(Sizes);
BENCHMARK(PugixmlRecords)->Apply(Sizes);
BENCHMARK(PugixmlParse)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(FilteredRequest)->Apply(Sizes);
BENCHMARK(RegDocsSets)->Apply(Sizes);
BENCHMARK(Finds)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const int size : kSizes) {
        if (!SameDevices(CatalogOf(size))) {
            std::fprintf(stderr, "%d devices: pugixml's records differ from ours\n", size);
            return 1;
        }
    }
    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string small = "/" + std::to_string(kSizes[0]);
    const std::string large = "/" + std::to_string(kSizes[1]);
    // The logarithm of the size ratio, here ln 10. With it a time going from 2 ms to 20 ms gives
    // exponent 1, and from 2 ms to 200 ms exponent 2.
    const double factor = std::log(double(kSizes[1]) / kSizes[0]);
    for (const char* name : {"Load", "Save", "FilteredRequest", "RegDocsSets", "Finds"}) {
        const double a = reporter.Time(name + small);
        const double b = reporter.Time(name + large);
        // The quotient and its logarithm need positive times, so an operation without them gets no
        // line.
        if (a > 0.0 && b > 0.0)
            std::printf("%-16s %9.3f ms -> %9.3f ms, growth exponent %.2f\n", name, a, b,
                        std::log(b / a) / factor);
    }
    std::vector<kest::bench::RatioRow> rows;
    for (const int size : kSizes) {
        const std::string suffix = "/" + std::to_string(size);
        rows.push_back({"load of " + std::to_string(size) + " devices",
                        reporter.Time("Load" + suffix), reporter.Time("PugixmlRecords" + suffix)});
        rows.push_back({"load of " + std::to_string(size) + " devices",
                        reporter.Time("Load" + suffix), reporter.Time("PugixmlParse" + suffix),
                        "lower bound: bare parse"});
    }
    kest::bench::PrintRatios("Catalog load against pugixml building the same devices", "ms",
                             "pugixml", rows);
    benchmark::Shutdown();
    return 0;
}
