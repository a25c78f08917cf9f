// Reads the survey points of the example folder, lists them in natural order
// with their stations and angles as the product shows them, reads the example
// connection scheme, and reports a trapped hardware fault through the
// standard error handler.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "common/text/AngleText.h"
#include "common/text/NaturalSort.h"
#include "common/text/NumberText.h"
#include "errors/Mishap.h"
#include "model/base/BaseModelArchiver.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/xml/CMarkup.h"

namespace {

struct SurveyPoint {
    CString name;
    double station = 0.0;
    double angle = 0.0;  // radians
};

// Fails only when the file does not load or has no Survey element; a survey without points
// succeeds and adds nothing. Points are appended, so whatever the caller's vector already holds
// stays in it.
bool ReadSurvey(const CString& path, CString& title, std::vector<SurveyPoint>& points) {
    CMarkup xml;
    if (!xml.Load(path) || !xml.FindElem(L"Survey")) {
        std::cerr << "cannot read " << path << ": " << xml.GetError() << '\n';
        return false;
    }
    title = xml.GetAttrib(L"name");
    // FindElem searches among siblings at the current level, so the search for Point must first
    // step inside Survey. Each call then moves on to the next Point.
    xml.IntoElem();
    while (xml.FindElem(L"Point")) {
        const double radians = cmnCommonFuncs::CAngleConvertor::Str2Angle(xml.GetAttrib(L"angle"));
        points.push_back({xml.GetAttrib(L"name"),
                          cmnCommonFuncs::string2double(xml.GetAttrib(L"station")), radians});
    }
    return true;
}

bool ShowConnectionScheme(const CString& path) {
    // Locals are destroyed in reverse order, so the configuration outlives the model built from
    // it, and the model outlives the archiver that fills it.
    const wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model(config);
    wl::BaseModel::CBaseModelArchiver archiver(path, model);
    if (!archiver.Load()) {
        std::cerr << archiver.GetError() << '\n';
        return false;
    }
    std::cout << "Systems: " << model.GetSystemsTable().size()
              << ", nets: " << model.GetNetTable().size()
              << ", sources: " << model.GetSourceTable().size() << '\n';
    for (const auto& consumer : model.GetConsumerTable())
        std::cout << "  " << CString(consumer.GetObjName()) << " "
                  << CString(consumer.GetGenPlanPos()) << " (" << CString(consumer.GetDescription())
                  << ")\t"
                  << cmnCommonFuncs::double2string(consumer.GetInfo().GetSquare(), 1, 0.0, true,
                                                   false)
                  << " m2\n";
    return true;
}

// The volatile access obliges the compiler to perform the read; a plain read through null could be
// optimised away, and no fault would be raised.
int ReadThroughNull(const volatile int* pointer) { return *pointer; }

}  // namespace

int main(int argc, char** argv) {
    const CString folder = argc > 1 ? CString(argv[1]) : CString(L"examples");
    // Set before anything is reported, so that the box the handler raises at the end is printed to
    // the console too.
    platform::Interaction::instance().SetMessageObserver([](const platform::ShownMessage& box) {
        std::cout << "[" << CString(box.caption) << "] " << CString(box.text) << '\n';
    });

    CString title;
    std::vector<SurveyPoint> points;
    if (!ReadSurvey(folder + L"/survey/points.xml", title, points)) return 1;

    // The comparison must be a strict ordering, as std::sort requires. Points with equal names may
    // end up in either order.
    std::sort(points.begin(), points.end(), [](const SurveyPoint& a, const SurveyPoint& b) {
        return sortString::IncreasedCompare(a.name, b.name);
    });
    std::cout << title << '\n';
    for (const SurveyPoint& p : points) {
        CString angle;
        cmnCommonFuncs::CAngleConvertor::Angle2Str(
            angle, p.angle, cmnCommonFuncs::CAngleConvertor::DegreesMinutesSeconds);
        std::cout << "  " << p.name << "\t"
                  << cmnCommonFuncs::double2string(p.station, 2, 0.0, true, false) << "\t" << angle
                  << '\n';
    }

    if (!ShowConnectionScheme(folder + L"/data/Модель.xml")) return 1;

    // Without a word first, the error box below reads as a crash of the demo.
    std::cout << "Reading through a null pointer on purpose, to show the hardware fault being "
                 "trapped and reported (the error box below is expected):\n";
    Mishap::CStandardErrorHandler handler;
    try {
        // The guard lives only inside the try block: unwinding destroys it before the catch body
        // runs, so the fault is reported with the guard already gone.
        Mishap::CAllowHardwareExceptions guard;
        // The fault comes while the operand is being evaluated, so no number is printed. After the
        // report the demo still returns 0, because this fault is expected.
        std::cout << ReadThroughNull(nullptr) << '\n';
    } catch (Mishap::CHardwareException& fault) {
        handler.Handle(fault);
    }
    return 0;
}
