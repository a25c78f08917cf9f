// Loading a long map kept in extended data: a drawing written by ezdxf of one line whose
// application data holds 8 000, 16 000 and 32 000 pieces (the count under tag -1, each piece
// under its tag), opened and its pieces read tag by tag and joined as the plug-in loads a map,
// against ezdxf reading the same file and joining the same pieces. Both texts must be equal
// before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/AppXdata.h"

namespace {

constexpr int kSizes[] = {8000, 16000, 32000};
constexpr const wchar_t* kApp = L"KEST_LONG_MAP";

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

std::string Source(int pieces) {
    const std::string file = (Folder() / ("map" + std::to_string(pieces) + ".dxf")).string();
    if (!std::filesystem::exists(file))
        kest::testing::RunProgram(
            {"/usr/bin/python3", KEST_XDATA_PEER, "make", file, std::to_string(pieces)},
            std::chrono::seconds(300));
    return file;
}

// The drawing opened, then its line's pieces read as a map is loaded: the count, then each
// piece by its tag. Empty when the drawing or its data cannot be read.
CString LoadText(const std::wstring& file) {
    auto database = std::make_unique<AcDbDatabase>(false);
    if (database->readDwgFile(file.c_str()) != Acad::eOk) return {};
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk || space->entityIds().empty()) return {};
    const AcDbObjectPointer<AcDbLine> line(space->entityIds().front(), AcDb::kForRead);
    ArxDbgAppXdata xdata(kApp, database.get());
    int count = 0;
    if (line.openStatus() != Acad::eOk || !xdata.getXdata(line.object()) ||
        !xdata.getInteger(-1, count))
        return {};
    return xdata.joinStrings(0, count);
}

// ezdxf's text of the same pieces and the seconds it took; a negative time when it failed.
double PeerRead(int pieces, std::string& text) {
    const std::string out = (Folder() / "peer.txt").string();
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", KEST_XDATA_PEER, "read", Source(pieces), out},
        std::chrono::seconds(300));
    double seconds = -1.0;
    if (run.exitCode != 0 || std::sscanf(run.output.c_str(), "%lf", &seconds) != 1) return -1.0;
    text = kest::testing::ReadBytes(out);
    return seconds;
}

void OpenAndLoad(benchmark::State& state) {
    const std::wstring file = platform::Utf8ToWide(Source(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(LoadText(file));
    state.counters["pieces"] = static_cast<double>(state.range(0));
}

void EzdxfLoad(benchmark::State& state) {
    for (auto _ : state) {
        std::string text;
        const double seconds = PeerRead(static_cast<int>(state.range(0)), text);
        if (seconds < 0.0) {
            state.SkipWithError("ezdxf did not read the drawing");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(OpenAndLoad)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(EzdxfLoad)->Apply(kest::bench::AtSizes<kSizes>)->Iterations(1)->UseManualTime();

// Both sides read the same text, every piece of it, or the times mean nothing.
bool SameTexts() {
    for (const int pieces : kSizes) {
        std::string peer;
        const CString ours = LoadText(platform::Utf8ToWide(Source(pieces)));
        if (PeerRead(pieces, peer) < 0.0 || ours.GetLength() != pieces * 128 ||
            platform::WideToUtf8(ours.GetString()) != peer) {
            std::fprintf(stderr, "%d pieces: the texts differ\n", pieces);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameTexts,
        {"a long map in extended data, opened and loaded", "ezdxf", "open and load", "pieces",
         "OpenAndLoad", "EzdxfLoad", "/iterations:1/manual_time"},
        kSizes);
}
