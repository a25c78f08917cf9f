// Any bytes as a terrain mark file: its lines read as the import dialog reads them, shown in
// the preview and taken as points under every separator, with and without a header; each
// point is finite and comes from a line of its own.

#include <cmath>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "terrain/import/MarkFile.h"

namespace {

using kest::fuzz::Require;

constexpr int kSeparators = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = kest::fuzz::WriteInput(data, size, "marks.txt");
    std::vector<CString> lines;
    Require(dtm::ReadMarkFileLines(platform::Utf8ToWide(file.string()), lines),
            "a mark file that is there reads");
    for (int index = 0; index < kSeparators; ++index) {
        const wchar_t separator = dtm::MarkFileSeparator(index);
        dtm::MarkFilePreview(lines, separator);
        for (const bool header : {false, true}) {
            const AcArray<AcGePoint3d> points = dtm::MarkFilePoints(lines, separator, header);
            Require(static_cast<size_t>(points.length()) <= lines.size(),
                    "a mark file gives at most a point a line");
            for (int i = 0; i < points.length(); ++i)
                Require(std::isfinite(points[i].x) && std::isfinite(points[i].y) &&
                            std::isfinite(points[i].z),
                        "the points of a mark file are finite");
        }
    }
    platform::ed::clearCommandLine();
    return 0;
}
