#pragma once
// A zigzag route of trace segments on low supports, 45 units long each, as the plug-in stores
// them, in a drawing open as the current document with its session loaded and the sliding
// supports' options set (their block in a template of a folder of its own), for the benches
// that lay sliding supports along it.

#include <vector>

#include "BlockTemplate.h"
#include "TraceSegments.h"
#include "platform/testing/TempFolder.h"
#include "warmline/options/OptionVariables.h"

namespace bench {

inline constexpr const wchar_t* kSupportBlock = L"ВЛ_НИЗКАЯ_ОПОРА";

// The zigzag's vertex i.
inline AcGePoint3d ZigzagVertex(int i) { return AcGePoint3d(i * 36.0, (i % 2) * 27.0, 0.0); }

class SupportRoute {
public:
    explicit SupportRoute(int segments) : m_route(Zigzag(segments), OnLowSupports()) {}

    wl::CWLDraft& Draft() { return m_route.Draft(); }
    AcDbDatabase* Database() const { return m_route.Database(); }

private:
    // Set before the route's session loads, which reads them.
    struct SupportOptions {
        SupportOptions() {
            WriteBlockTemplate(folder.Wide("Опоры.dwg"), kSupportBlock);
            wl::OptionValue<CString>(L"slsupport-opt", L"SLSupportTemplatePath") =
                folder.Wide("Опоры.dwg").c_str();
            wl::OptionValue<CString>(L"slsupport-opt", L"SLSupportLowBlockName") = kSupportBlock;
            wl::OptionValue<CString>(L"slsupport-opt", L"note-prefix") = L"ОП-";
            wl::OptionValue<double>(L"slsupport-opt", L"koef1") = 0.67;
            wl::OptionValue<double>(L"slsupport-opt", L"koef2") = 0.82;
        }
        kest::testing::TempFolder folder;
    };

    static std::vector<TraceLine> Zigzag(int segments) {
        std::vector<TraceLine> lines;
        for (int i = 0; i < segments; ++i) lines.push_back({ZigzagVertex(i), ZigzagVertex(i + 1)});
        return lines;
    }

    static SegmentDress OnLowSupports() {
        CoreMap laid;
        wl::plan::CTraceSegmentObject(
            wl::CHeatMainSegment(wl::HeatingMainType::kLowSupports, {0, 0}, {1, 0}))
            .Data2Map(laid, CKestObject::eXData);
        return [laid](std::size_t, CoreMap& map) { map = laid; };
    }

    SupportOptions m_options;
    TraceRoute m_route;
};

}  // namespace bench
