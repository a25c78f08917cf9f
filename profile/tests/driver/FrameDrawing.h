#pragma once
// A working drawing with a profile frame block: a rectangle, the name and scale attributes
// and the length, height and scale-offset properties, and a view set up to draw it.

#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/entities/Line.h"
#include "platform/db/testing/BlockDrawing.h"
#include "profile/driver/ProfDriver.h"
#include "profile/tests/info/ProfileFixture.h"

namespace profiletest {

inline const wchar_t* const kFrameBlock = L"РАМКА_ПРОФИЛЯ";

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

class FrameTest : public ProfileTest {
protected:
    FrameTest() {
        const AcDbObjectId block = dbtest::AddBlock(*db, kFrameBlock, AcGePoint3d::kOrigin);
        dbtest::AddEntity(block, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
        for (const wchar_t* tag :
             {profile_names::kNameTag, profile_names::kHorScaleTag, profile_names::kVertScaleTag})
            dbtest::AddEntity(
                block, dbtest::NewDefinition(tag, L"", AcGePoint3d(0, 10, 0), AcDbObjectId()));
        AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
        EXPECT_EQ(platform::db::SetDynamicProperties(
                      *record, {{profile_names::kLengthParam, AcDbEvalVariant(100.0)},
                                {profile_names::kHeightParam, AcDbEvalVariant(50.0)},
                                {profile_names::kScaleOffsetParam, AcDbEvalVariant(0.0)}}),
                  Acad::eOk);
    }

    // A view of the frame profile drawn and stored by a driver.
    CProfView drawnView(double angle = 0.0) { return storedView(FrameProfile(angle)); }

    // A view of the profile, without a cellar, drawn and stored by a driver.
    CProfView storedView(const CProfInfo& info) {
        CProfView view;
        EXPECT_TRUE(view.Set(info, FrameOptions()));
        view.SetDezudi(nullptr);
        CProfDriver driver(2, cache);
        driver.SetObject(&view);
        EXPECT_TRUE(driver.Draw());
        EXPECT_TRUE(driver.Update());
        return view;
    }

    // The cache as the drawing's owner keeps it: each code with the entities that carry it.
    void cacheGraphics(const CProfView& view) {
        cache[CProfDriver::kRedLineCode] = view.GetRedLineArray();
        cache[CProfDriver::kBlackLineCode] = view.GetBlackLineArray();
        cache[CProfDriver::kScaleRuleCode] = view.GetScaleRuleArray();
    }

    CProfDriver::ObjectCache cache;
};

}  // namespace profiletest
