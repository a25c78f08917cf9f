// The PXF writer on a model of mixed records (pipes, bends, tees, reducers and supports, as
// the export fills them; 10^5 records are about 10^6 lines) against a plain writer of the
// same lines: snprintf into one buffer and one fwrite. Both write the same bytes (checked
// before the times); the ratio of the times and the growth from 10^4 to 10^5 records are
// printed after them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/RatioReport.h"
#include "converters/pxf/Serializer.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace pxf;

// Times WriteToPXF against PlainWriter on identical models and shows how the former grows with
// size. Fill builds a model from a repeating pattern of ten records, and ModelOf keeps one model
// per size, so the byte check and both benchmarks use the same object. For each size main writes
// and compares both files, then registers that size's two benchmarks; timing starts once all sizes
// are registered. Name makes the keys under which times are registered and looked up. The growth
// line takes the first and last size here, so they stay in ascending order.
const std::vector<long> kSizes = {10000, 100000};

// Ten records in every ten: four pipes, two bends, a tee, a reducer and two supports, along
// a line far from the origin.
void Fill(CPXFModel& model, long records) {
    model.GetDescription4M().SetDrawingName(L"Network");
    model.GetDescription4M().SetPxfVersion(L"1.0");
    for (long i = 0; i < records; ++i) {
        // One step adds 12.25 to x and takes 0.5 from y, so a pipe's second end is the next
        // record's start. All these values are multiples of 1/8, which a double holds exactly at
        // this magnitude, so three decimals lose nothing: record 1 lies at 4312357.75,
        // 6543209.625.
        const double x = 4312345.5 + 12.25 * i;
        const double y = 6543210.125 - 0.5 * i;
        const int node = static_cast<int>(i);
        switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3: {
                CPipe pipe;
                pipe.SetThickness(8);
                pipe.SetNominalSize(219);
                pipe.SetOuterDiametr(273.1);
                pipe.SetEndpoint1_X(x), pipe.SetEndpoint1_Y(y), pipe.SetEndpoint1_Z(-1.75);
                pipe.SetEndpoint2_X(x + 12.25), pipe.SetEndpoint2_Y(y - 0.5);
                pipe.SetNodeNum1(node), pipe.SetNodeNum2(node + 1);
                model.GetPipeVec4M().push_back(pipe);
                break;
            }
            case 4:
            case 5: {
                CBend bend;
                bend.SetNominalSize1(219);
                // Only some coordinates are set; the rest keep the values CBend is constructed
                // with, and PlainWriter prints those too.
                bend.SetEndpoint1_X(x), bend.SetEndpoint2_Y(y), bend.SetIntersecPoint_Z(0.333);
                bend.SetNodeNum1(node), bend.SetNodeNum2(node + 1);
                model.GetBendVec4M().push_back(bend);
                break;
            }
            case 6: {
                CTee tee;
                tee.SetNominalSize1(219), tee.SetNominalSizeH(108);
                tee.SetEndpoint1_X(x), tee.SetEndpointH_Y(y), tee.SetIntersecPoint_X(x + 0.5);
                tee.SetNodeNum1(node), tee.SetNodeNum2(node + 1), tee.SetNodeNumH(-node);
                model.GetTeeVec4M().push_back(tee);
                break;
            }
            case 7: {
                CReducer reducer;
                reducer.SetNominalSize1(219), reducer.SetNominalSize2(159);
                reducer.SetEndpoint1_X(x), reducer.SetEndpoint2_X(x + 0.3);
                reducer.SetNodeNum1(node), reducer.SetNodeNum2(node + 1);
                model.GetReducerVec4M().push_back(reducer);
                break;
            }
            default: {
                CSupport support;
                // Supports fall on remainders 8, 9, 18 and 19 of 20, so one in four gets this
                // class and the others keep the one CSupport starts with.
                if (i % 20 == 8) support.SetClassName(keywords::classFixedSupport);
                support.SetNominalSize(219);
                support.SetConnectionPoint_X(x), support.SetConnectionPoint_Y(y);
                support.SetGroundPoint_X(x), support.SetGroundPoint_Z(-2);
                // Ground nodes start at 100008, above the highest connection node, 99999, of the
                // larger model, so the two ranges do not meet.
                support.SetConnectionNode(node), support.SetGroundNode(100000 + node);
                model.GetSupportVec4M().push_back(support);
            }
        }
    }
}

// The plain writer: each value printed as it comes, numbers by "%.3f" with the trailing
// zeros and point taken off. Texts here are ASCII, so wide texts are narrowed as they are.
class PlainWriter {
public:
    // Goes kind by kind, not in the order Fill added the records, since each kind has its own
    // vector. Codes and their order must match the other writer or the byte check fails; the comma
    // operators run left to right, so lines come out as read. Ten records take 4 × 11 + 2 × 11 +
    // 14 + 11 + 2 × 8 = 107 lines with their blank ones and the description takes 6, so 10 000
    // records make 107 006 lines.
    std::string Write(const CPXFModel& model) {
        m_out.clear();
        const CDescription& d = model.GetDescription();
        Text("1000", d.GetDarawingName()), Text("1001", d.GetDrawingUnits());
        Text("1004", d.GetBorderName()), Text("1005", d.GetNorthDirection());
        Text("1024", d.GetPxfVersion()), End();
        for (const CPipe& p : model.GetPipeVec()) {
            // A pipe cannot go through Ends: it has a single nominal size and puts its outer
            // diameter, 3003, between the size and the node.
            Wall(p), Point("3000", p.GetEndpoint1_X(), p.GetEndpoint1_Y(), p.GetEndpoint1_Z());
            Number("3002", p.GetNominalSize()), Number("3003", p.GetOuterDiametr());
            Integer("3007", p.GetNodeNum1());
            Point("3020", p.GetEndpoint2_X(), p.GetEndpoint2_Y(), p.GetEndpoint2_Z());
            Integer("3027", p.GetNodeNum2()), End();
        }
        for (const CBend& b : model.GetBendVec()) {
            Wall(b), Ends(b);
            Integer("3027", b.GetNodeNum2());
            Point("3040", b.GetIntersecPoint_X(), b.GetIntersecPoint_Y(), b.GetIntersecPoint_Z());
            End();
        }
        for (const CTee& t : model.GetTeeVec()) {
            Wall(t), Ends(t), Integer("3027", t.GetNodeNum2());
            // Code 3040 holds the H end here, while a bend puts its intersection point there; the
            // tee's goes under 3060.
            Point("3040", t.GetEndpointH_X(), t.GetEndpointH_Y(), t.GetEndpointH_Z());
            Number("3042", t.GetNominalSizeH()), Integer("3047", t.GetNodeNumH());
            Point("3060", t.GetIntersecPoint_X(), t.GetIntersecPoint_Y(), t.GetIntersecPoint_Z());
            End();
        }
        for (const CReducer& r : model.GetReducerVec()) {
            Wall(r), Ends(r), Number("3022", r.GetNominalSize2());
            Integer("3027", r.GetNodeNum2()), End();
        }
        for (const CSupport& s : model.GetSupportVec()) {
            Text("2100", s.GetClassName()), Text("2050", s.GetSpec());
            Point("3000", s.GetConnectionPoint_X(), s.GetConnectionPoint_Y(),
                  s.GetConnectionPoint_Z());
            Number("3002", s.GetNominalSize()), Integer("3007", s.GetConnectionNode());
            Point("3020", s.GetGroundPoint_X(), s.GetGroundPoint_Y(), s.GetGroundPoint_Z());
            Integer("3027", s.GetGroundNode()), End();
        }
        return m_out;
    }

private:
    template <class Kind>
    void Wall(const Kind& k) {
        Text("2100", k.GetClassName()), Number("2049", k.GetThickness());
        Text("2050", k.GetSpec()), Text("2051", k.GetSchedule());
    }
    // The first end with its size and node, and the second end's point.
    template <class Kind>
    void Ends(const Kind& k) {
        Point("3000", k.GetEndpoint1_X(), k.GetEndpoint1_Y(), k.GetEndpoint1_Z());
        Number("3002", k.GetNominalSize1()), Integer("3007", k.GetNodeNum1());
        Point("3020", k.GetEndpoint2_X(), k.GetEndpoint2_Y(), k.GetEndpoint2_Z());
    }
    void Text(const char* code, const std::wstring& value) {
        m_out += code;
        m_out += ' ';
        for (const wchar_t c : value) m_out += static_cast<char>(c);
        m_out += "\r\n";
    }
    void AppendNumber(double value) {
        // Without this branch -1e-10 would be printed as "-0.000" and stripped to "-0".
        if (value < 1e-9 && value > -1e-9) {
            m_out += '0';
            return;
        }
        // The largest double takes 309 digits, a sign, a point, three decimals and the terminator,
        // 315 characters, so the text is not cut and length stays within the buffer.
        char buffer[400];
        int length = std::snprintf(buffer, sizeof buffer, "%.3f", value);
        while (buffer[length - 1] == '0') --length;
        // The loop above stops at the point at the latest, which keeps the zeros of the whole
        // part: 100 goes from "100.000" to "100." and here to "100", while "-1.750" ends as
        // "-1.75".
        if (buffer[length - 1] == '.') --length;
        m_out.append(buffer, static_cast<std::size_t>(length));
    }
    void Number(const char* code, double value) {
        m_out += code;
        m_out += ' ';
        AppendNumber(value);
        m_out += "\r\n";
    }
    void Integer(const char* code, int value) {
        char buffer[32];
        // snprintf is evaluated as an argument, so the buffer is filled before append copies from
        // it. With four-digit codes the longest line is 4 + 1 + 11 + 2 characters and a
        // terminator, 19 in all.
        m_out.append(buffer, static_cast<std::size_t>(
                                 std::snprintf(buffer, sizeof buffer, "%s %d\r\n", code, value)));
    }
    void Point(const char* code, double x, double y, double z) {
        m_out += code;
        m_out += ' ';
        for (const double coordinate : {x, y, z}) m_out += '\t', AppendNumber(coordinate);
        m_out += "\r\n";
    }
    void End() { m_out += "\r\n"; }

    std::string m_out;
};

bool WritePlain(const std::string& path, const CPXFModel& model) {
    const std::string bytes = PlainWriter().Write(model);
    // Binary mode matters on Windows, where text mode would put a second carriage return before
    // each newline.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

const CPXFModel& ModelOf(long records) {
    // The models are held through pointers, so references returned earlier stay valid when the
    // vector grows. There is no lock, so calls have to come from one thread.
    static std::vector<std::pair<long, std::unique_ptr<CPXFModel>>> models;
    for (const auto& [size, model] : models)
        if (size == records) return *model;
    models.emplace_back(records, std::make_unique<CPXFModel>());
    Fill(*models.back().second, records);
    return *models.back().second;
}

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

std::string Name(const char* side, long size) {
    return std::string(side) + "/" + std::to_string(size);
}

void RegisterSides(long size) {
    // size is captured by value because the lambda runs after this function has returned. Model
    // and path are fetched before the loop, which leaves only the write call on the clock.
    benchmark::RegisterBenchmark(Name("PxfBridge", size).c_str(), [size](benchmark::State& state) {
        const CPXFModel& model = ModelOf(size);
        const std::wstring path = (Folder() / "bridge.pxf").wstring();
        for (auto _ : state)
            if (!WriteToPXF(path, model)) state.SkipWithError("the PXF writer failed");
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(Name("Plain", size).c_str(), [size](benchmark::State& state) {
        const CPXFModel& model = ModelOf(size);
        const std::string path = (Folder() / "plain.pxf").string();
        for (auto _ : state)
            if (!WritePlain(path, model)) state.SkipWithError("the plain writer failed");
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the check below because it takes the library's own flags out of argv; whatever
    // is left counts as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const long size : kSizes) {
        const CPXFModel& model = ModelOf(size);
        const auto bridge = Folder() / "bridge.pxf";
        const auto plain = Folder() / "plain.pxf";
        // The chain stops at the first failure, so the files are compared only once both are
        // written. The outcome is printed, and the benchmarks run either way.
        const bool same = WriteToPXF(bridge.wstring(), model) &&
                          WritePlain(plain.string(), model) &&
                          kest::testing::ReadBytes(bridge) == kest::testing::ReadBytes(plain);
        const std::string bytes = kest::testing::ReadBytes(bridge);
        long lines = 0;
        for (std::size_t at = bytes.find('\n'); at != std::string::npos;
             at = bytes.find('\n', at + 1))
            ++lines;
        std::printf("%ld records: %ld lines, %zu bytes, both writers %s\n", size, lines,
                    bytes.size(), same ? "write the same bytes" : "DIFFER");
        RegisterSides(size);
    }

    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<kest::bench::RatioRow> rows;
    for (const long size : kSizes)
        rows.push_back({std::to_string(size) + " records", reporter.Time(Name("PxfBridge", size)),
                        reporter.Time(Name("Plain", size))});
    kest::bench::PrintRatios("PXF writer against a plain snprintf and fwrite writer", "ms", "plain",
                             rows);
    const double small = reporter.Time(Name("PxfBridge", kSizes.front()));
    const double large = reporter.Time(Name("PxfBridge", kSizes.back()));
    // Both times must be above zero before the division. With ten times the records, a result near
    // 10 means linear growth.
    if (small > 0.0 && large > 0.0)
        std::printf("PxfBridge growth from %ld to %ld records: %.2f times\n", kSizes.front(),
                    kSizes.back(), large / small);
    benchmark::Shutdown();
    return 0;
}
