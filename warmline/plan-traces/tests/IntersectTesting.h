#pragma once
// A session on an open drawing at 1:500 with an intersection template drawing holding the
// block "ВЛ_ПЕРЕСЕЧЕНИЕ", and the clearance rules the configuration gives the dialog:
// "Газопровод" 2 m, "Кабели силовые" 0.5 m and "Кабели связи" 0.5 m for mains in a channel,
// "Водопровод" 1.5 m for channel-less ones. The dialog's remembered values live in a
// registry folder of the test's own.

#include <fstream>
#include <memory>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"

namespace intersecttest {

inline wl::IntersectInfo Record(const wchar_t* name, double x, double y, double angle = 0.0) {
    wl::IntersectInfo info;
    info.SetName(name);
    info.SetIntersectType(L"Газопровод");
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    info.SetDiameter(200.0);
    info.SetDiameterCase(400.0);
    info.SetMinDistanceInLight(2.0);
    info.SetDepth(1.5);
    info.SetSeaLevelMark(120.5);
    info.SetTraceIsInCanal(true);
    info.SetProfileType(wl::ProfInfoType::kDesignSurface);
    info.SetDepthHeightMark(wl::ProfInfoType::kHeight);
    return info;
}

inline void WriteRules(const std::wstring& path) {
    std::ofstream(platform::WideToUtf8(path))
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<types><kind>"
           "<type name=\"Теплосети в канале\">"
           "<dist name=\"Газопровод\">2</dist>"
           "<dist name=\"Кабели силовые\">0.5</dist>"
           "<dist name=\"Кабели связи\">0.5</dist></type>"
           "<type name=\"Бесканальные теплосети\">"
           "<dist name=\"Водопровод\">1.5</dist></type>"
           "</kind><supports><dist name=\"s\">2</dist></supports></types>";
}

class IntersectDrawing : public pointtest::PointDrawing {
protected:
    IntersectDrawing()
        : templatePath(folder.Wide("Пересечение.dwg")),
          rulesPath(folder.Wide("rules.xml")),
          templateOption(L"intersect-opt", L"IntersectonTemplatePath",
                         CString(templatePath.c_str())),
          blockName(L"intersect-opt", L"IntersectonBlockName", CString(L"ВЛ_ПЕРЕСЕЧЕНИЕ")),
          blockOptions(L"intersect-opt", L"intersect-entity-opt",
                       pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_ПЕРЕСЕЧЕНИЕ</ent-layer>")),
          rulesOption(L"intersect-opt", L"intersect-rules-path", CString(rulesPath.c_str())) {
        pointtest::WriteTemplate(templatePath, {L"ВЛ_ПЕРЕСЕЧЕНИЕ"});
        WriteRules(rulesPath);
        rules = std::make_unique<wl::CIntersectOptXML>(CString(rulesPath.c_str()));
        EXPECT_TRUE(rules->Load());
        host.intersectRules = rules.get();
        OpenAt500();
    }

    wl::plan::CIntersectCollection& Intersects() { return draft->GetIntersectCollection(); }

    // The intersection made from the record, or null when it could not be made.
    wl::plan::CPlnIntersect* Create(const wl::IntersectInfo& info) {
        if (!Intersects().CreateIntersect(info)) return nullptr;
        return Intersects().GetObjects().back().get();
    }

    std::wstring templatePath;
    std::wstring rulesPath;
    wltest::ScopedOption<CString> templateOption;
    wltest::ScopedOption<CString> blockName;
    wltest::ScopedOption<CEntOptItem> blockOptions;
    wltest::ScopedOption<CString> rulesOption;
    std::unique_ptr<wl::CIntersectOptXML> rules;
};

}  // namespace intersecttest
