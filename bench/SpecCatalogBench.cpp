// The specification module against the peers a user would pick for the same work, one thread
// each. The drawing-kept device catalogue: 2000 AddDevice calls of 25 properties, each of which
// rewrites the whole copy into the drawing, beside pugixml building the same growing document
// and writing it out after every addition; the final catalogues are compared equal first. The
// evaluator: typical calculation instructions over a 40-entry parameter map, each parsed and
// evaluated anew, beside muParser doing the same with the map's values bound as variables;
// the results are compared equal first.

// muParser defines a narrow _T of its own; the platform's wide one replaces it after.
#include <muParser.h>
#undef _T

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/construction/DwgCatalog.h"
#include "bom/construction/Expression.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"

namespace {

constexpr int kDevices = 2000;
constexpr int kProperties = 25;

using Catalogue = std::map<std::string, std::map<std::string, std::string>>;

std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

CString Key(int device) {
    CString key;
    key.Format(L"Отвод;ГОСТ 17375;%04d", device);
    return key;
}

ParamMap Properties(int device) {
    ParamMap properties;
    for (int p = 0; p < kProperties; ++p) {
        CString name;
        CString value;
        name.Format(L"Параметр%02d", p);
        value.Format(L"%d,%d <%d>", device * 7 + p, p, device);
        properties[name] = value;
    }
    return properties;
}

// One drawing open and current for the catalogue.
class Drawing {
public:
    Drawing() {
        acrxLoadModule(L"KestSpec.dll", false);
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/bench.dxf");
    }
    ~Drawing() { acDocManager->closeAll(); }
};

Catalogue OursAdd() {
    CDwgCatalog catalog;
    if (!catalog.Load()) std::abort();
    for (int device = 0; device < kDevices; ++device) {
        if (!catalog.AddDevice(Key(device), Properties(device))) std::abort();
    }
    CDwgCatalog back;
    if (!back.Load()) std::abort();
    Catalogue read;
    for (const auto& [key, properties] : back.GetDevices()) {
        for (const auto& [name, value] : properties)
            read[Narrow(key)][Narrow(name)] = Narrow(value);
    }
    return read;
}

// The same document grown by pugixml, written out in full after every addition.
Catalogue PugixmlAdd(size_t& written) {
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    for (int device = 0; device < kDevices; ++device) {
        pugi::xml_node node = data.append_child("device");
        node.append_attribute("dev_id") = Narrow(Key(device)).c_str();
        for (const auto& [name, value] : Properties(device)) {
            pugi::xml_node prop = node.append_child("prop");
            prop.append_attribute("prop_name") = Narrow(name).c_str();
            prop.text() = Narrow(value).c_str();
        }
        std::ostringstream out;
        document.save(out, "", pugi::format_raw);
        written = out.str().size();
    }
    Catalogue read;
    for (pugi::xml_node node : data.children("device")) {
        for (pugi::xml_node prop : node.children("prop")) {
            read[node.attribute("dev_id").value()][prop.attribute("prop_name").value()] =
                prop.text().get();
        }
    }
    return read;
}

void AddDevices(benchmark::State& state) {
    const Drawing drawing;
    for (auto _ : state) benchmark::DoNotOptimize(OursAdd());
}

void PugixmlAddDevices(benchmark::State& state) {
    size_t written = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PugixmlAdd(written));
}

// Instructions in both syntaxes over the same values.
struct Instruction {
    const wchar_t* ours;
    const char* muparser;
};

constexpr Instruction kInstructions[] = {
    {L"[P00]/2", "P00/2"},
    {L"([P01]+[P02])*2-[P03]/3", "(P01+P02)*2-P03/3"},
    {L"sqrt([P04]*[P04]+[P05]*[P05])", "sqrt(P04*P04+P05*P05)"},
    {L"[P10]_me_100", "P10>=100"},
    {L"[P20]-[P21]*[P22]+[P23]", "P20-P21*P22+P23"},
    {L"pi*[P30]*[P30]/4", "_pi*P30*P30/4"},
    {L"[P39]_l_[P38]_and_[P37]_m_0", "P39<P38 && P37>0"},
    {L"cos[P15]+sin[P16]", "cos(P15)+sin(P16)"},
};

ParamMap Values() {
    ParamMap values;
    for (int i = 0; i < 40; ++i) {
        CString name;
        CString value;
        name.Format(L"P%02d", i);
        value.Format(L"%d,%d", 50 + i * 7, i % 10);
        values[name] = value;
    }
    return values;
}

std::vector<std::string> OursEvaluate(const ParamMap& values) {
    std::vector<std::string> results;
    for (const Instruction& instruction : kInstructions) {
        CString text = instruction.ours;
        if (!ParseExpression(values, text)) std::abort();
        results.push_back(Narrow(text));
    }
    return results;
}

std::vector<std::string> MuparserEvaluate(const ParamMap& values) {
    mu::Parser parser;
    // Its optimizer would fold the constants in another order than the written one.
    parser.EnableOptimizer(false);
    std::vector<double> numbers;
    numbers.reserve(values.size());
    for (const auto& [name, value] : values) {
        CString point = value;
        point.Replace(L',', L'.');
        numbers.push_back(std::stod(Narrow(point)));
        parser.DefineVar(Narrow(name), &numbers.back());
    }
    std::vector<std::string> results;
    for (const Instruction& instruction : kInstructions) {
        parser.SetExpr(instruction.muparser);
        char text[64];
        std::snprintf(text, sizeof text, "%.8f", parser.Eval());
        results.push_back(text);
    }
    return results;
}

void Evaluate(benchmark::State& state) {
    const ParamMap values = Values();
    for (auto _ : state) benchmark::DoNotOptimize(OursEvaluate(values));
}

void MuparserEvaluateAll(benchmark::State& state) {
    const ParamMap values = Values();
    for (auto _ : state) benchmark::DoNotOptimize(MuparserEvaluate(values));
}

}  // namespace

int main(int argc, char** argv) {
    const ParamMap values = Values();
    const std::vector<std::string> ours = OursEvaluate(values);
    const std::vector<std::string> theirs = MuparserEvaluate(values);
    for (size_t i = 0; i < ours.size(); ++i) {
        // muParser rounds a last digit otherwise now and then (its pi product among them).
        const double a = std::stod(ours[i]);
        const double b = std::stod(theirs[i]);
        if (std::fabs(a - b) > 1e-12 * std::max(1.0, std::fabs(a))) {
            std::fprintf(stderr, "instruction %zu gives %s, muParser %s\n", i, ours[i].c_str(),
                         theirs[i].c_str());
            return 1;
        }
    }
    {
        const Drawing drawing;
        size_t written = 0;
        if (OursAdd() != PugixmlAdd(written)) {
            std::fprintf(stderr, "the catalogues differ\n");
            return 1;
        }
    }
    benchmark::RegisterBenchmark("AddDevices", AddDevices)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("PugixmlAddDevices", PugixmlAddDevices)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Evaluate", Evaluate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MuparserEvaluate", MuparserEvaluateAll)
        ->Unit(benchmark::kMicrosecond);
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "Drawing-kept catalogue against pugixml, one thread each", "ms", "pugixml",
        {{"2000 AddDevice of 25 properties", reporter.Time("AddDevices/iterations:1"),
          reporter.Time("PugixmlAddDevices/iterations:1")}});
    kest::bench::PrintRatios("Instructions against muParser, one thread each", "us", "muParser",
                             {{"8 instructions over 40 values", reporter.Time("Evaluate"),
                               reporter.Time("MuparserEvaluate")}});
    benchmark::Shutdown();
    return 0;
}
