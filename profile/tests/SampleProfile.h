#pragma once
// The sample profiles of the tests and of their check module: a frame at (1000, 2000) with
// its block, options and values, and the same profile with ground lines and levels.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "profile/info/ProfInfo.h"
#include "profile/view/ProfOpt.h"

namespace profiletest {

// Base point (1000, 2000), base line turned by `angle` degrees, scales 1:500 and 1:50,
// horizon 100, top mark 120 and length 300.
inline CProfInfo MakeProfile(double angle = 0.0) {
    CProfInfo info;
    const double turn = angle * 3.141592653589793 / 180.0;
    info.basePoint = AcGePoint2d(1000.0, 2000.0);
    info.baseLineVec = AcGeVector2d(std::cos(turn), std::sin(turn));
    info.ordinateVec = AcGeVector2d(-info.baseLineVec.y, info.baseLineVec.x);
    info.horScale = 0.002;
    info.vertScale = 0.02;
    info.SetHorizon(100.0, 120.0);
    info.length = 300.0;
    return info;
}

inline const wchar_t* const kFrameBlock = L"РАМКА_ПРОФИЛЯ";

// The frame block in the drawing: a line, the name and scale attributes and the length,
// height and scale-offset properties.
inline Acad::ErrorStatus AddFrameBlock(AcDbDatabase& db) {
    AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(kFrameBlock);
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = table->add(id, record.get()); es != Acad::eOk) return es;
    AcDbBlockTableRecord* added = record.release();
    AcDbObjectPointer<AcDbBlockTableRecord> frame;
    frame.acquire(added);
    std::vector<std::unique_ptr<AcDbEntity>> parts;
    parts.push_back(std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    for (const wchar_t* tag :
         {profile_names::kNameTag, profile_names::kHorScaleTag, profile_names::kVertScaleTag}) {
        auto definition =
            std::make_unique<AcDbAttributeDefinition>(AcGePoint3d(0, 10, 0), L"", tag, L"Введите");
        definition->setHeight(2.5);
        parts.push_back(std::move(definition));
    }
    for (std::unique_ptr<AcDbEntity>& part : parts) {
        if (const Acad::ErrorStatus es = frame->appendAcDbEntity(part.get()); es != Acad::eOk)
            return es;
        AcDbEntity* appended = part.release();
        AcDbObjectPointer<AcDbEntity> closing;
        closing.acquire(appended);
    }
    return platform::db::SetDynamicProperties(
        *frame, {{profile_names::kLengthParam, AcDbEvalVariant(100.0)},
                 {profile_names::kHeightParam, AcDbEvalVariant(50.0)},
                 {profile_names::kScaleOffsetParam, AcDbEvalVariant(0.0)}});
}

inline ProfOpt FrameOptions() {
    ProfOpt opt;
    opt.blockName = kFrameBlock;
    opt.lengthParamName = profile_names::kLengthParam;
    opt.heightParamName = profile_names::kHeightParam;
    opt.scaleOffsetParamName = profile_names::kScaleOffsetParam;
    opt.horScaleTag = profile_names::kHorScaleTag;
    opt.vertScaleTag = profile_names::kVertScaleTag;
    opt.nameTag = profile_names::kNameTag;
    opt.horScalePrefix = L"Гор. ";
    opt.vertScalePrefix = L"Верт. ";
    opt.scaleTextHorOffset = 15.0;
    opt.scaleLineOffset = 10.0;
    opt.scalePrecision = 2;
    opt.scaleStep = 1.0;
    opt.scaleTextInterval = 2.0;
    opt.scaleGlobalWidth = 2.0;
    opt.scaleOddWidth = 2.0;
    opt.ordinateFatLineLength = 8.0;
    opt.dimBottomOffset = 5.0;
    opt.noteLine = 20.0;
    opt.noteOffset = 6.0;
    opt.noteArrow = 1.5;
    opt.xDataMark = L"KEST_WL";
    return opt;
}

// The frame profile of MakeProfile with a name, a path, pickets and additional data.
inline CProfInfo FrameProfile(double angle = 0.0) {
    CProfInfo info = MakeProfile(angle);
    info.SetName(L"Профиль 1");
    info.SetGUID(L"{P-1}");
    info.SetPathPntDist({120.0, 180.0});
    info.SetAngleVec({0.0, 0.5});
    info.SetPicketData(3, 12.5, {100.0, 87.5});
    info.SetAddData(L"Dezudi_template", L"A:B");
    return info;
}

inline geometry::polyline2d Line(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return geometry::polyline2d(array);
}

// A design line "Проект" over the whole length, an existing line "Факт" and a line of one
// vertex; water 2 m and frost 1.5 m under the ground.
inline CProfInfo GroundProfile(double angle = 0.0) {
    CProfInfo info = FrameProfile(angle);
    info.SetRedLineMap(
        {{L"Проект", Line({{0, 105}, {100, 110}, {300, 108}})}, {L"Одна", Line({{50, 107}})}});
    info.SetBlackLineMap({{L"Факт", Line({{0, 104}, {150, 106}, {300, 107}})}});
    info.SetWaterLevel(2.0);
    info.SetFrozenDepth(1.5);
    return info;
}

}  // namespace profiletest
