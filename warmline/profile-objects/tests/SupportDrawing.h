#pragma once
// A session with the sample profile, its traces drawn through the session's collection, and
// the options of the supports on a profile pointing at the built data folder's template of
// supports (the test program does not build the schema's defaults).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace supporttest {

class SupportDrawing : public tracetest::TraceDrawing {
protected:
    SupportDrawing() : frame(Draw()) {}

    // A level pipe over the station, from a start of its own so that the traces keep the
    // order they are made in.
    void Pipe(double mark, double from = 0.0) {
        Create(frame, kest::geometry::CPoint2d(from, mark),
               kest::geometry::CPoint2d(from + 200.0, mark));
    }
    double Vertical(double metres) { return Info(frame).GetVertDistancePnt(metres); }
    double GroundAt(double station) {
        AcGePoint2d ground;
        EXPECT_TRUE(Info(frame).GetProfEarthPoint(station, ground));
        return Info(frame).GetProfMark(ground);
    }

    std::wstring templatePath = platform::Utf8ToWide(
        (std::filesystem::path(KEST_PLAN_DATA) / platform::WideToUtf8(L"Шаблоны/Профиль-опоры.dwg"))
            .string());
    wltest::ScopedOption<CString> templateOption{L"prof-support-opt", L"support-template-name",
                                                 CString(templatePath.c_str())};
    wltest::ScopedOption<CString> block{L"prof-support-opt", L"support-block-name", L"ВЛ_ОПОРА"};
    wltest::ScopedOption<CString> count{L"prof-support-opt", L"block-rail-count-name",
                                        L"КОЛИЧЕСТВО_ТРАВЕРС"};
    wltest::ScopedOption<CString> rail{L"prof-support-opt", L"block-rail-name", L"траверс-"};
    wltest::ScopedOption<CString> height{L"prof-support-opt", L"block-rail-height-name",
                                         L"ВЫСОТА_"};
    wltest::ScopedOption<double> deviceDefault{L"slsupport-opt", L"def-support-height", 100.0};
    wltest::ScopedOption<CString> fixedTemplate{L"prof-fix-support-opt", L"template-name",
                                                CString(templatePath.c_str())};
    wltest::ScopedOption<CString> fixedBlock{L"prof-fix-support-opt", L"block-name",
                                             L"WL_PROF_FIXED_SUPPORT"};
    wltest::ScopedOption<bool> marking{L"prof-support-opt", L"show-support-marking", false};

    wl::profile::CProfObject* frame;
};

}  // namespace supporttest
