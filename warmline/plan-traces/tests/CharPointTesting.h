#pragma once
// A session on an open drawing at 1:500 with a template drawing of point blocks the option
// "CharPointTemplatePath" names: "ВЛ_ХТ" and "ВЛ_ХТ_2", each a short line. Helpers read the
// entities a point left in the drawing.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/tests/PointDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace charpointtest {

inline wl::CharPointInfo Record(const wchar_t* name, double x, double y, double angle = 0.0,
                                const wchar_t* block = L"ВЛ_ХТ") {
    wl::CharPointInfo info;
    info.SetName(name);
    info.SetOrdinateText(L"угол поворота");
    info.SetInsType(1);
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    info.SetBlockName(block);
    return info;
}

// A straight line through the points.
inline geometry::polyline2d Line(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray vertices;
    for (const AcGePoint2d& point : points) vertices.append(point);
    return geometry::polyline2d(vertices);
}

class CharPointDrawing : public pointtest::PointDrawing {
protected:
    CharPointDrawing()
        : templatePath(folder.Wide("ХТ.dwg")),
          templateOption(L"char-point-opt", L"CharPointTemplatePath",
                         CString(templatePath.c_str())),
          noteText(
              L"char-point-opt", L"char-point-note-text-opt",
              pointtest::FromText<CMTextOptItem>(L"<ent-layer>ВЛ_ХТ_ВЫНОСКА</ent-layer><style-name>"
                                                 L"ВЛ_НАДПИСЬ</style-name><font-name>ISOCPEUR</"
                                                 L"font-name><font-height>1.75</font-height>")),
          noteLength(L"char-point-opt", L"char-point-note-length", 10.0),
          blockOptions(L"char-point-opt", L"char-point-entity-opt",
                       pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_ХТ</ent-layer>")) {
        LoadNotes();
        OpenWithTemplate(templatePath, {L"ВЛ_ХТ", L"ВЛ_ХТ_2"});
    }

    ~CharPointDrawing() override { Close(); }

    wl::plan::CCharPointCollection& Points() { return draft->GetCharPointCollection(); }

    // The point made from the record, or null when it could not be made.
    wl::plan::CCharPoint* Create(const wl::CharPointInfo& info) {
        if (!Points().CreateCharPoint(info)) return nullptr;
        return Points().GetObjects().back().get();
    }

    std::wstring templatePath;
    wltest::ScopedOption<CString> templateOption;
    wltest::ScopedOption<CMTextOptItem> noteText;
    wltest::ScopedOption<double> noteLength;
    wltest::ScopedOption<CEntOptItem> blockOptions;
};

}  // namespace charpointtest
