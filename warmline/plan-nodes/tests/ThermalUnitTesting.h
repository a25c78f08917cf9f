#pragma once
// A session on an open drawing at 1:500 with a template drawing of the three thermal unit
// blocks the option "ThermalUnitTemplatePath" names, and records of units to draw.

#include <gtest/gtest.h>

#include <string>

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/entities/MText.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/tests/ScopedOption.h"

namespace thermaltest {

using pointtest::FromText;

inline wl::CameraInfo Round(const wchar_t* name, double x, double y, double radius,
                            double angle = 0.0) {
    wl::CameraInfo info;
    info.SetName(name);
    info.SetOrdinateText(L"УТ");
    info.SetSeria(L"3.903");
    info.SetManHole(L"Л");
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    info.SetRadius(radius);
    return info;
}

inline wl::CameraInfo Rectangular(const wchar_t* name, double x, double y, double width,
                                  double length, double angle = 0.0) {
    wl::CameraInfo info = Round(name, x, y, 0.0, angle);
    info.SetForma(wl::CameraType::kRect);
    info.SetWidth(width);
    info.SetLength(length);
    return info;
}

class ThermalUnitDrawing : public pointtest::PointDrawing {
protected:
    ThermalUnitDrawing()
        : templatePath(folder.Wide("Узлы тепловые.dwg")),
          templateOption(L"thermal-unit-opt", L"ThermalUnitTemplatePath",
                         CString(templatePath.c_str())),
          labelText(
              L"thermal-unit-opt", L"thermal-unit-note-text-opt",
              FromText<CMTextOptItem>(L"<ent-layer>ВЛ_УЗЕЛ_ТЕПЛОВОЙ_ВЫНОСКА</ent-layer>"
                                      L"<style-name>ВЛ_НАДПИСЬ</style-name><font-name>"
                                      L"ISOCPEUR</font-name><font-height>1.75</font-height>")),
          labelOffset(L"thermal-unit-opt", L"thermal-unit-note-offset", 1.0),
          blockOptions(L"thermal-unit-opt", L"thermal-unit-entity-opt",
                       FromText<CEntOptItem>(L"<ent-layer>ВЛ_УЗЕЛ_ТЕПЛОВОЙ</ent-layer>")) {
        OpenWithTemplate(templatePath, {kRoundBlock, kRectBlock, kPavilionBlock});
    }

    ~ThermalUnitDrawing() override {
        host.currentDraft = nullptr;
        Close();
    }

    wl::plan::CCameraCollection& Units() { return draft->GetCameraCollection(); }

    // The unit made from the record, or null when it could not be made.
    wl::plan::CCamera* Create(const wl::CameraInfo& info) {
        if (!Units().CreateCamera(info)) return nullptr;
        return Units().GetObjects().back().get();
    }

    // The multiline text linked to the unit, or null.
    static AcDbObjectId LabelOf(const wl::plan::CCamera& unit) {
        for (const AcDbObjectId& id : unit.getObjectIdArray()) {
            AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
            if (text.openStatus() == Acad::eOk) return id;
        }
        return AcDbObjectId::kNull;
    }

    static constexpr const wchar_t* kRoundBlock = L"ВЛ_КАМЕРА_КРУГЛАЯ";
    static constexpr const wchar_t* kRectBlock = L"ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ";
    static constexpr const wchar_t* kPavilionBlock = L"ВЛ_ПАВИЛЬОН";

    std::wstring templatePath;
    wltest::ScopedOption<CString> templateOption;
    wltest::ScopedOption<CMTextOptItem> labelText;
    wltest::ScopedOption<double> labelOffset;
    wltest::ScopedOption<CEntOptItem> blockOptions;
    // The schema's defaults, which the test program does not build.
    wltest::ScopedOption<CString> roundBlock{L"thermal-unit-opt", L"ThermalUnitBlockNameCircle",
                                             kRoundBlock};
    wltest::ScopedOption<CString> rectBlock{L"thermal-unit-opt", L"ThermalUnitBlockNameRect",
                                            kRectBlock};
    wltest::ScopedOption<CString> pavilionBlock{L"thermal-unit-opt", L"ThermalUnitBlockNameRound",
                                                kPavilionBlock};
    wltest::ScopedOption<int> projectedColour{L"thermal-unit-opt", L"red-well-color", 1};
    wltest::ScopedOption<int> existingColour{L"thermal-unit-opt", L"black-well-color", 255};
};

}  // namespace thermaltest
