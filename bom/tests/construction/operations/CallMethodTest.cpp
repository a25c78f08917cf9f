#include <gtest/gtest.h>

#include "bom/tests/construction/operations/OperationRun.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Spline.h"

namespace {

// A spline through (0,0), (5,2) and (10,0), leaving along x and arriving along x, and a line
// across it at x = 5 that stops short of it.
class CallMethod : public OperationRun {
protected:
    CallMethod() {
        AcGePoint3dArray fit;
        fit.append(AcGePoint3d(0, 0, 0));
        fit.append(AcGePoint3d(5, 2, 0));
        fit.append(AcGePoint3d(10, 0, 0));
        entities[L"s"] =
            std::make_unique<AcDbSpline>(fit, AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
        entities[L"across"] =
            std::make_unique<AcDbLine>(AcGePoint3d(5, -5, 0), AcGePoint3d(5, -1, 0));
        entities[L"through"] =
            std::make_unique<AcDbLine>(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
        values[L"points"] = L"old";
        values[L"status"] = L"";
    }

    // call-method of the spline's method with the arguments' "val" texts.
    bool call(const CString& method, std::initializer_list<const wchar_t*> arguments,
              bool withStatus = true, const CString& target = L"s") {
        CString children = L"<obj-type o=\"AcDbSpline\"/><method m=\"" + method + L"\"/>";
        children += L"<arguments>";
        for (const wchar_t* argument : arguments)
            children += CString(L"<argument val=\"") + argument + L"\"/>";
        children += L"</arguments>";
        if (withStatus) children += L"<value-of-function val=\"status\"/>";
        return execute(L"call-method", target, children);
    }

    double fitPointY(int index) const {
        AcGePoint3d point;
        EXPECT_EQ(AcDbSpline::cast(entities.at(L"s").get())->getFitPointAt(index, point),
                  Acad::eOk);
        return point.y;
    }
};

TEST_F(CallMethod, OtherObjectTypesAndMethodsDoNothing) {
    EXPECT_TRUE(execute(L"call-method", L"across",
                        L"<obj-type o=\"AcDbLine\"/><method m=\"intersectWith\"/>"));
    EXPECT_TRUE(
        execute(L"call-method", L"s", L"<obj-type o=\"AcDbSpline\"/><method m=\"reverseCurve\"/>"));
    EXPECT_EQ(values[L"points"], CString(L"old"));
}

TEST_F(CallMethod, IntersectWithWritesTheBracedPointsAndTheStatus) {
    ASSERT_TRUE(call(L"intersectWith", {L"through", L"0", L"points"}));
    EXPECT_EQ(values[L"points"], CString(L"{5.00}{2.00}{0.00}"));
    EXPECT_EQ(values[L"status"], CString(L"0"));
}

TEST_F(CallMethod, IntersectWithoutAPointKeepsTheOldTextAndStillGivesTheStatus) {
    ASSERT_TRUE(call(L"intersectWith", {L"across", L"0", L"points"}));
    EXPECT_EQ(values[L"points"], CString(L"old"));
    EXPECT_EQ(values[L"status"], CString(L"0"));
}

TEST_F(CallMethod, TheExtensionModeRunsTheArgumentOn) {
    ASSERT_TRUE(call(L"intersectWith", {L"across", L"2", L"points", L"0", L"0"}));
    EXPECT_EQ(values[L"points"], CString(L"{5.00}{2.00}{0.00}"));
}

TEST_F(CallMethod, SetFitPointAtLaysTheSplineThroughTheMovedPoint) {
    ASSERT_TRUE(call(L"setFitPointAt", {L"1", L"5", L"[w]/10", L"0"}));
    EXPECT_EQ(values[L"status"], CString(L"0"));
    EXPECT_DOUBLE_EQ(fitPointY(1), 4.0);
    ASSERT_TRUE(call(L"intersectWith", {L"through", L"0", L"points"}));
    EXPECT_EQ(values[L"points"], CString(L"{5.00}{4.00}{0.00}"));
}

TEST_F(CallMethod, ARefusedFitPointIsNoErrorOfTheOperation) {
    ASSERT_TRUE(call(L"setFitPointAt", {L"7", L"5", L"4", L"0"}));
    EXPECT_EQ(values[L"status"], CString(L"24"));
    EXPECT_DOUBLE_EQ(fitPointY(1), 2.0);
}

class CallMethodRefusals : public CallMethod,
                           public testing::WithParamInterface<OperationRefusal> {};

TEST_P(CallMethodRefusals, SayWhy) {
    expectRefused(L"call-method", GetParam());
    EXPECT_EQ(values[L"points"], CString(L"old"));
}

constexpr const wchar_t* kSplineIntersect =
    L"<obj-type o=\"AcDbSpline\"/><method m=\"intersectWith\"/>";

INSTANTIATE_TEST_SUITE_P(
    Cases, CallMethodRefusals,
    testing::Values(
        OperationRefusal{L"none", L"<obj-type o=\"AcDbLine\"/>", 64, L"Ошибка памяти"},
        OperationRefusal{L"s", L"<method m=\"intersectWith\"/>", 2, L"obj-type/Тэг не найден"},
        OperationRefusal{L"across", kSplineIntersect, 64, L"Ошибка памяти"},
        OperationRefusal{L"s", L"<obj-type o=\"AcDbSpline\"/>", 2, L"method/Тэг не найден"},
        OperationRefusal{L"s",
                         L"<obj-type o=\"AcDbSpline\"/><method m=\"intersectWith\"/>"
                         L"<arguments><argument val=\"across\"/><argument val=\"0\"/></arguments>",
                         8, L"arguments/argument/intersectWith/Имя не найдено"},
        OperationRefusal{L"s",
                         L"<obj-type o=\"AcDbSpline\"/><method m=\"intersectWith\"/>"
                         L"<arguments><argument val=\"nobody\"/><argument val=\"0\"/>"
                         L"<argument val=\"points\"/></arguments>",
                         8, L"arguments/nobody/intersectWith/Имя не найдено"},
        OperationRefusal{L"s",
                         L"<obj-type o=\"AcDbSpline\"/><method m=\"intersectWith\"/>"
                         L"<arguments><argument val=\"through\"/><argument val=\"0\"/>"
                         L"<argument val=\"unknown\"/></arguments>",
                         8, L"arguments/unknown/intersectWith/Имя не найдено"},
        OperationRefusal{L"s",
                         L"<obj-type o=\"AcDbSpline\"/><method m=\"setFitPointAt\"/>"
                         L"<arguments><argument val=\"1\"/><argument val=\"0\"/>"
                         L"<argument val=\"0\"/></arguments>",
                         8, L"arguments/argument/setFitPointAt/Имя не найдено"},
        OperationRefusal{L"s",
                         L"<obj-type o=\"AcDbSpline\"/><method m=\"setFitPointAt\"/>"
                         L"<arguments><argument val=\"1\"/><argument val=\"0\"/>"
                         L"<argument val=\"0\"/><argument val=\"0\"/></arguments>"
                         L"<value-of-function val=\"unknown\"/>",
                         8, L"unknown/setFitPointAt/Имя не найдено"},
        OperationRefusal{L"s", L"<obj-type o=\"AcDbSpline\"/><method m=\"setFitPointAt\"/>", 8,
                         L"arguments/setFitPointAt/Имя не найдено"}));

}  // namespace
