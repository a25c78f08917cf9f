#pragma once
// A session with the sample profile, its traces drawn through the session's collection, and
// the valve options pointing at the built data folder's valve template (the test program does
// not build the schema's defaults); valves stand at the end of a trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace valvetest {

class ValveDrawing : public tracetest::TraceDrawing {
protected:
    ValveDrawing() : frame(Draw()) {}

    wl::profile::CProfValveCollection& Valves() { return draft->GetProfValveCollection(); }

    // At the end of the trace; null when it could not be made.
    wl::profile::CValveObject* Place(const wl::profile::CProfTrace& trace, bool air) {
        auto valve = std::make_shared<wl::profile::CValveObject>();
        valve->GetInfo().SetProfPos(trace.GetSegment()->GetProfEnd());
        valve->GetInfo().SetAir(air);
        valve->GetTraceHandle() = trace.getObjectId().handle();
        valve->SetProfile(frame);
        if (!Valves().CreateObject(valve)) return nullptr;
        return valve.get();
    }

    std::wstring templatePath =
        platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) /
                              platform::WideToUtf8(L"Шаблоны/Спускник_воздушник.dwg"))
                                 .string());
    wltest::ScopedOption<CString> templateOption{L"prof-valve", L"template-name",
                                                 CString(templatePath.c_str())};
    wltest::ScopedOption<CString> block{L"prof-valve", L"block-name", L"Вентиль"};
    wltest::ScopedOption<double> branch{L"prof-valve", L"water-pipe-length", 0.25};

    wl::profile::CProfObject* frame;
};

}  // namespace valvetest
