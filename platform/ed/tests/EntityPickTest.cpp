#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/entities/Text.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/ErrorNumber.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/SystemVariables.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

class EntityPick : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        acDocManager->lockDocument(document);
        platform::Interaction::instance().Reset();
        line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
        circle = add(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 10));
        text = add(new AcDbText(AcGePoint3d(200, 0, 0), L"Hello", AcDbObjectId::kNull, 5));
        // Drawn last, so it lies over the line where they cross.
        crossing = add(new AcDbLine(AcGePoint3d(20, -5, 0), AcGePoint3d(20, 5, 0)));
    }
    void TearDown() override {
        acedInitGet(0, nullptr);
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    AcDbObjectId add(AcDbEntity* entity) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        return id;
    }

    AcDbObjectId line, circle, text, crossing;
};

struct PickCase {
    std::wstring answer;
    int status;
    // Which entity the pick takes: 0 none, 1 line, 2 circle, 3 text, 4 crossing line.
    int entity;
    int errorNumber;
};

void PrintTo(const PickCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.answer) << '"';
}

class Picks : public EntityPick, public testing::WithParamInterface<PickCase> {};

TEST_P(Picks, TakeTheEntityUnderThePoint) {
    const PickCase& c = GetParam();
    platform::ed::errorNumber() = 0;
    platform::Interaction::instance().QueuePromptAnswer(c.answer);
    ads_name name = {0, 0};
    ads_point point = {0, 0, 0};
    EXPECT_EQ(acedEntSel(L"\nВыберите объект: ", name, point), c.status);
    const AcDbObjectId expected[] = {AcDbObjectId::kNull, line, circle, text, crossing};
    if (c.status == RTNORM) {
        AcDbObjectId id;
        ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
        EXPECT_EQ(id, expected[c.entity]);
    }
    resbuf value;
    ASSERT_EQ(acedGetVar(L"ERRNO", &value), RTNORM);
    EXPECT_EQ(value.resval.rint, c.errorNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Picks,
    testing::Values(PickCase{L"50,0", RTNORM, 1, 0}, PickCase{L"50,0.002", RTNORM, 1, 0},
                    PickCase{L"60,50", RTNORM, 2, 0}, PickCase{L"50,50", RTERROR, 0, 7},
                    PickCase{L"210,2", RTNORM, 3, 0}, PickCase{L"20,0", RTNORM, 4, 0},
                    PickCase{L"500,500", RTERROR, 0, 7}, PickCase{L"", RTERROR, 0, 52}));

TEST_F(EntityPick, GivesThePickedPointAndIsCancelledWithoutAnswers) {
    platform::Interaction::instance().QueuePromptAnswer(L"70,0.001,0");
    ads_name name = {0, 0};
    ads_point point = {0, 0, 0};
    ASSERT_EQ(acedEntSel(L"\nВыберите: ", name, point), RTNORM);
    EXPECT_DOUBLE_EQ(point[0], 70);
    EXPECT_DOUBLE_EQ(point[1], 0.001);
    EXPECT_EQ(acedEntSel(L"\nВыберите: ", name, point), RTCAN);
}

TEST_F(EntityPick, SkipsErasedEntities) {
    {
        AcDbObjectPointer<AcDbEntity> entity(crossing, AcDb::kForWrite);
        ASSERT_EQ(entity->erase(), Acad::eOk);
    }
    platform::Interaction::instance().QueuePromptAnswer(L"20,0");
    ads_name name = {0, 0};
    ads_point point = {0, 0, 0};
    ASSERT_EQ(acedEntSel(L"\nВыберите: ", name, point), RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    EXPECT_EQ(id, line);
}

// In a UCS standing upright on the world's X axis, a pick looks along the UCS's Z axis (the
// world's Y): a sloped 3D polyline in front of it is under its point where the world's plan
// is not.
TEST_F(EntityPick, LooksAlongTheZAxisOfTheCurrentUcs) {
    AcGePoint3dArray corners;
    corners.append(AcGePoint3d(300, 40, 0));
    corners.append(AcGePoint3d(310, 40, 10));
    const AcDbObjectId sloped = add(new AcDb3dPolyline(AcDb::k3dSimplePoly, corners));
    AcGeMatrix3d upright;
    upright.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                           -AcGeVector3d::kYAxis);
    ASSERT_EQ(acedSetCurrentUCS(upright), Acad::eOk);
    for (const auto& [answer, found] :
         {std::pair{L"305,5", sloped}, std::pair{L"305,40", AcDbObjectId::kNull}}) {
        platform::Interaction::instance().QueuePromptAnswer(answer);
        ads_name name = {0, 0};
        ads_point point = {0, 0, 0};
        const int status = acedEntSel(L"\nВыберите: ", name, point);
        AcDbObjectId id;
        if (status == RTNORM) acdbGetObjectId(id, name);
        EXPECT_EQ(id, found) << platform::WideToUtf8(answer);
    }
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::kIdentity), Acad::eOk);
}

TEST_F(EntityPick, ErrnoCanBeSetAndReadBack) {
    resbuf value;
    value.restype = RTSHORT;
    value.resval.rint = 0;
    ASSERT_EQ(acedSetVar(L"errno", &value), RTNORM);
    value.resval.rint = -1;
    ASSERT_EQ(acedGetVar(L"ERRNO", &value), RTNORM);
    EXPECT_EQ(value.restype, RTSHORT);
    EXPECT_EQ(value.resval.rint, 0);
    value.restype = RTSTR;
    EXPECT_EQ(acedSetVar(L"ERRNO", &value), RTERROR);
}

}  // namespace
