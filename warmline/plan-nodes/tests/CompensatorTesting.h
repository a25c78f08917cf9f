#pragma once
// A session on an open drawing at 1:500 whose compensators come from the data folder's
// template drawing of the five dynamic blocks, with the kind's options set, records of loops
// and bellows, and reads of a reference's dynamic properties.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-traces/tests/PointDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace comptest {

using wl::CompensatorInfoType::Side;
using wl::CompensatorInfoType::Type;

inline wl::CompensatorInfo Loop(const wchar_t* name, double x, double y, Side side = Side::kLeft,
                                double reach = 1.5, double back = 2.0, double angle = 0.0) {
    wl::CompensatorInfo info;
    info.SetName(name);
    info.SetOrdinateText(L"ПК");
    info.SetType(Type::kUShaped);
    info.SetSide(side);
    info.SetHeight(reach);
    info.SetWidth(back);
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    return info;
}

inline wl::CompensatorInfo Bellows(const wchar_t* name, double x, double y, double length = 0.8,
                                   double angle = 0.0) {
    wl::CompensatorInfo info = Loop(name, x, y, Side::kLeft, 0.0, length, angle);
    info.SetType(Type::kBellows);
    return info;
}

// The real value of the reference's dynamic property; NaN when it has none of the name.
inline double Property(const AcDbObjectId& reference, const wchar_t* name) {
    AcDbDynBlockReferencePropertyArray properties;
    AcDbDynBlockReference(reference).getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i)
        if (properties[i].propertyName().str() == name) return properties[i].value().resval.rreal;
    return std::numeric_limits<double>::quiet_NaN();
}

class CompensatorDrawing : public pointtest::PointDrawing {
protected:
    CompensatorDrawing() {
        LoadNotes();
        OpenAt500();
    }

    ~CompensatorDrawing() override { Close(); }

    wl::plan::CCompensatorCollection& Compensators() { return draft->GetCompensatorCollection(); }

    // The compensator made from the record, or null when it could not be made.
    wl::plan::CCompensator* Create(const wl::CompensatorInfo& info) {
        if (!Compensators().CreateCompensator(info)) return nullptr;
        return Compensators().GetObjects().back().get();
    }

    // The compensator read again from its entity, as after the user's edit of it.
    const wl::CompensatorInfo& Reread(wl::plan::CCompensator& compensator) {
        EXPECT_TRUE(Compensators().UpdateData(compensator.getObjectId()));
        return compensator.GetInfo();
    }

    // The block the reference stands for: its dynamic definition when it shows a copy.
    static CString DefinitionOf(const AcDbObjectId& reference) {
        const AcDbObjectId definition = AcDbDynBlockReference(reference).dynamicBlockTableRecord();
        if (definition.isNull()) return BlockOf(reference);
        CString name;
        EXPECT_TRUE(cmnAcadDB::getBlockRecordName(definition, name));
        return name;
    }

    std::wstring templatePath = platform::Utf8ToWide(
        (std::filesystem::path(KEST_PLAN_DATA) / platform::WideToUtf8(L"Шаблоны/Компенсаторы.dwg"))
            .string());
    wltest::ScopedOption<CString> templateOption{L"p-compensator-opt", L"CompensatorTemplatePath",
                                                 CString(templatePath.c_str())};
    // The schema's defaults, which the test program does not build.
    wltest::ScopedOption<CString> left{L"p-compensator-opt", L"PCompensatorLeftBlockName",
                                       L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО"};
    wltest::ScopedOption<CString> up{L"p-compensator-opt", L"PCompensatorUpBlockName",
                                     L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ"};
    wltest::ScopedOption<CString> right{L"p-compensator-opt", L"PCompensatorRightBlockName",
                                        L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО"};
    wltest::ScopedOption<CString> down{L"p-compensator-opt", L"PCompensatorDownBlockName",
                                       L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ"};
    wltest::ScopedOption<CString> bellows{L"p-compensator-opt", L"SCompensatorBlockName",
                                          L"ВЛ_СКОМПЕНСАТОР"};
    wltest::ScopedOption<CString> prefix{L"p-compensator-opt", L"def-prefix", L"К-"};
    wltest::ScopedOption<CMTextOptItem> noteText{
        L"p-compensator-opt", L"p-compensator-note-text-opt",
        pointtest::FromText<CMTextOptItem>(
            L"<ent-layer>ВЛ_ПКОМПЕНСАТОР_ВЫНОСКА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
            L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height>")};
    wltest::ScopedOption<double> noteLength{L"p-compensator-opt", L"p-compensator-note-length",
                                            10.0};
    wltest::ScopedOption<CEntOptItem> blockOptions{
        L"p-compensator-opt", L"p-compensator-entity-opt",
        pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_ПКОМПЕНСАТОР</ent-layer>")};
};

}  // namespace comptest
