// START models of 5k, 10k and 20k pipe sections, every key set, one node each: building,
// saving for 4.82 and reading the file back (50 entries per pipe section checked). After the
// runs it prints the growth exponent log(t20k / t10k) / log 2, which stays near 1 while
// appending and saving are linear, the ratio of `Save` to writing the same bytes with one
// buffered stream (and to writing them to the disk as `Save` does: beside, flushed, renamed
// over), and the time of copying the 20k model.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/DurableWrite.h"
#include "bench/RatioReport.h"
#include "converters/start/STARTModel.h"
#include "platform/base/files/WholeFile.h"
#include "platform/testing/TempFolder.h"

namespace {

// Sections form a chain through their node names: section 3 runs from N3 to N4, where section 4
// starts. The 50 setters match the 50 entries per section that BuildSaveRead expects, so a key
// added or dropped here must be reflected there.
start::CPipeLot PipeSection(int index) {
    start::CPipeLot pipe;
    pipe.Init();
    const std::wstring node = L"N" + std::to_wstring(index);
    // Coordinates vary with the index, so sections do not repeat the same text: section 3 gets x =
    // 1.5 and hence 2.75, 4 and 1.375. Section 0 has a negative Z, -0.125.
    const double x = index * 0.5;
    pipe.SetShortName(L"Участок " + std::to_wstring(index));
    pipe.SetShortNameUse(1);
    pipe.SetSnode(node);
    pipe.SetEnode(L"N" + std::to_wstring(index + 1));
    pipe.SetX(x + 1.25);
    pipe.SetY(x + 2.5);
    pipe.SetZ(x - 0.125);
    pipe.SetDiam(219.0);
    pipe.SetMaterial(L"Ст20");
    pipe.SetMethod(1);
    pipe.SetThickness_Nom(6.0);
    pipe.SetAllowThickness(0.5);
    pipe.SetAllowThickness_cor(1.0);
    pipe.SetPress(16.0);
    pipe.SetTemp(150.0);
    pipe.SetWeight_p(31.52);
    pipe.SetWeight_i(12.75);
    pipe.SetWeight_pr(30.2);
    kest::CTonnsPerMetrCubic density;
    density.Set(7.85);
    pipe.SetDensity(density);
    pipe.SetPress_t(20.0);
    pipe.SetKweldt(1.0);
    pipe.SetKweldp(1.0);
    pipe.SetKaver(0.5);
    pipe.SetKrelax(0.6);
    pipe.SetKcycl(0.7);
    pipe.SetCategory(2);
    pipe.SetProduct(1);
    pipe.SetK1(1.1);
    pipe.SetK2(1.2);
    pipe.SetSafetyKpress(1.3);
    pipe.SetKover(1.15);
    pipe.SetForceWeight(10.0);
    pipe.SetForceX(1.0);
    pipe.SetForceY(2.0);
    pipe.SetForceZ(3.0);
    pipe.SetDcoat(315.0);
    pipe.SetZstart(1.5);
    pipe.SetZend(1.6);
    pipe.SetWateruse(0);
    pipe.SetSubsidenceuse(0);
    pipe.SetHwaterstart(0.2);
    pipe.SetHwaterend(0.3);
    pipe.SetThicknesscoat(3.2);
    pipe.SetGbottom(L"21");
    pipe.SetGup(L"22");
    pipe.SetHsubsidencestart(0.01);
    pipe.SetHsubsidencestart2(0.02);
    pipe.SetTypeinsul(1);
    pipe.SetNm(0.8);
    pipe.SetTypepad(0);
    return pipe;
}

// Takes the same "N" plus index name that PipeSection gives as its start node, which ties node i
// to section i.
start::CNode Node(int index) {
    start::CNode node;
    node.Init();
    node.SetSnode(L"N" + std::to_wstring(index));
    node.SetDescription(L"Узел " + std::to_wstring(index));
    node.SetForceX(1.0);
    return node;
}

std::unique_ptr<start::CSTARTModel> Build(int pipes) {
    auto model = std::make_unique<start::CSTARTModel>();
    model->Init();
    model->SetVersion(L"4.82");
    for (int i = 0; i < pipes; ++i) {
        model->GetPipeLot4M().Append(PipeSection(i));
        model->GetNodeSect4M().Append(Node(i));
    }
    return model;
}

// The name=value entries of the pipe section block.
std::size_t PipeEntries(const std::string& bytes) {
    std::size_t entries = 0;
    bool inPipes = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // A view into the file's bytes, so counting a large file copies no lines.
        const std::string_view line(bytes.data() + start, end - start);
        // Any line that opens with a bracket is taken as a header: it switches counting on for
        // this one block name and off for every other, and is never counted itself, even if it
        // holds an equals sign.
        if (!line.empty() && line.front() == '[')
            inPipes = line == "[Section]";
        else if (inPipes && line.find('=') != std::string_view::npos)
            ++entries;
        // Steps over the two bytes of the line end.
        start = end + 2;
    }
    return entries;
}

// The whole cycle is timed: building the model, saving it, reading the file back, counting its
// entries and freeing the model. Every iteration saves to the same path.
void BuildSaveRead(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    kest::testing::TempFolder folder;
    const std::wstring path = folder.Wide("model.ini");
    for (auto _ : state) {
        const auto model = Build(pipes);
        if (!model->Save(path)) state.SkipWithError("save failed");
        std::string bytes;
        std::wstring error;
        platform::ReadWholeFile((folder / "model.ini").string(), bytes, error);
        // For 5000 sections this expects 250 000 entries. The string is new in each iteration, so
        // a read that yields nothing counts 0 and is reported here, though the read's own result
        // is not looked at.
        if (PipeEntries(bytes) != 50u * static_cast<std::size_t>(pipes))
            state.SkipWithError("wrong entry count");
        state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    }
}

// One model for all the 20k benchmarks, built on the first call and kept until the program ends.
// The const reference keeps one benchmark from changing what the next one measures.
const start::CSTARTModel& Model20k() {
    static const auto model = Build(20000);
    return *model;
}

void Save20k(benchmark::State& state) {
    kest::testing::TempFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(Model20k().Save(folder.Wide("model.ini")));
}

// The bytes `Save` writes for the 20k model.
std::string SavedBytes(const kest::testing::TempFolder& folder) {
    // Saves a real file first and reads it back, so the stream benchmarks write exactly what Save
    // produced. They call this before their loops, which leaves the save and the read out of their
    // times.
    Model20k().Save(folder.Wide("model.ini"));
    std::string bytes;
    std::wstring error;
    platform::ReadWholeFile((folder / "model.ini").string(), bytes, error);
    return bytes;
}

void BufferedStream20k(benchmark::State& state) {
    kest::testing::TempFolder folder;
    const std::string bytes = SavedBytes(folder);
    for (auto _ : state) {
        // The stream is opened and destroyed within the iteration, so opening, the last flush and
        // closing are all timed. Binary mode keeps the carriage returns already in the bytes from
        // being altered on platforms that translate line ends.
        std::ofstream out(folder / "stream.ini", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

// Differs from BufferedStream20k only in how the bytes reach the file, so the gap between the two
// is the cost of making the write durable.
void DurableStream20k(benchmark::State& state) {
    kest::testing::TempFolder folder;
    const std::string bytes = SavedBytes(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(kest::bench::ReplaceDurably(folder / "stream.ini", bytes));
}

void Copy20k(benchmark::State& state) {
    for (auto _ : state) {
        // The copy dies at the end of each iteration, so its destruction is timed along with its
        // construction. Passing its address on keeps the compiler from dropping the unused object.
        start::CSTARTModel copy(Model20k());
        benchmark::DoNotOptimize(&copy);
    }
}

// The arguments become part of the benchmark names, and main looks up "BuildSaveRead/10000" and
// "BuildSaveRead/20000" by that text. Change them together.
BENCHMARK(BuildSaveRead)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save20k)->Unit(benchmark::kMillisecond);
BENCHMARK(BufferedStream20k)->Unit(benchmark::kMillisecond);
BENCHMARK(DurableStream20k)->Unit(benchmark::kMillisecond);
BENCHMARK(Copy20k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kest::bench::TimesReporter collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const double t10 = collector.Time("BuildSaveRead/10000");
    const double t20 = collector.Time("BuildSaveRead/20000");
    // The logarithm needs both times to be positive. Doubling from 400 to 800 ms gives 1.00, while
    // a quadratic step from 400 to 1600 ms would give 2.00.
    if (t10 > 0.0 && t20 > 0.0)
        std::printf("growth exponent log(t20k/t10k)/log 2: %.2f\n",
                    std::log(t20 / t10) / std::log(2.0));
    // The same Save20k time is set against both bounds: the first leaves out the cost of reaching
    // the disk, the second includes it.
    kest::bench::PrintRatios(
        "START file save against one buffered stream of the same bytes", "ms", "stream",
        {{"save of 20 000 pipes", collector.Time("Save20k"), collector.Time("BufferedStream20k"),
          "lower bound: the bytes, preformatted"},
         {"save of 20 000 pipes, on the disk", collector.Time("Save20k"),
          collector.Time("DurableStream20k"),
          "lower bound: the bytes, preformatted, flushed to the disk and renamed over, as ours"}});
    benchmark::Shutdown();
    return 0;
}
