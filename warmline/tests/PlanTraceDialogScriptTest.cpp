// Trace segments and characteristic points of a plan written by ezdxf (tracedlg_plan.py),
// edited in cadhost through their dialogs and editors, the saved drawing read back by ezdxf:
// a double-clicked segment's laying, step and diameter, the copy from a picked segment, the
// trace editor's Cancel and OK, and the characteristic point's dialog and editor.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceDialogScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceDialogScript() : PlanScriptSession("tracedlg_plan.py", "plan.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }

    // The segments' part of the inspection: from its start to the closing of its list.
    static std::string Segments(const std::string& inspected) {
        const auto start = inspected.find("\"segments\": ");
        return start == std::string::npos
                   ? inspected
                   : inspected.substr(start, inspected.find(']', start) - start + 1);
    }
};

TEST_F(PlanTraceDialogScript, ADoubleClickedSegmentWithoutLayingLeavesChannelless) {
    const std::string plan = RunAndInspect("DBLCLICK 10,0\n[OK@117]");
    EXPECT_EQ(Segments(plan), "");
}

TEST_F(PlanTraceDialogScript, SwitchingALayingAwayAndBackKeepsItsStepAndDiameter) {
    const std::string plan = RunAndInspect(
        "DBLCLICK 45,0\n"
        "[OK@117] 111:\"Диаметр, мм\"=200 111:\"Шаг, м\"=6.5 131=1 135=1");
    EXPECT_EQ(Segments(plan), "");
}

TEST_F(PlanTraceDialogScript, ASegmentCopiesThePickedOnesLayingSectionAndSupports) {
    // Nothing at the first pick, a text at the second, then segment C.
    const std::string plan = RunAndInspect(
        "DBLCLICK 10,0\n"
        "[134@117]\n"
        "150,150\n"
        "101,51\n"
        "60,30\n"
        "[OK@117]");
    EXPECT_EQ(Segments(plan), "");
}

TEST_F(PlanTraceDialogScript, AnEscapedCopyLeavesTheDialogAsItWas) {
    const std::string plan = RunAndInspect(
        "DBLCLICK 10,0\n"
        "[134@117]\n"
        "\x1b\n"
        "[OK@117] 132=1");
    EXPECT_EQ(Segments(plan), "");
}

TEST_F(PlanTraceDialogScript, TheEditorsCancelBringsBackTheLayingsAndTheSupportsTheyErased) {
    const std::string laid = RunAndInspect("DBLCLICK 45,0\n[OK@117] 136=1");
    const std::string cancelled = RunAndInspect(
        "DBLCLICK 45,0\n[OK@117] 136=1\n"
        "WL_TRACE_EDITOR\n"
        "[182@206] 206=2\n"
        "[OK@117] 131=1\n"
        "[182@206] 206=2\n"
        "[OK@117] 132=1\n"
        "[182@206] 206=3\n"
        "[OK@117] 111:\"Шаг, м\"=4\n"
        "[Отмена@206]");
    EXPECT_EQ(Segments(cancelled), Segments(laid));
    EXPECT_EQ(Segments(laid), "");
}

TEST_F(PlanTraceDialogScript, TheEditorErasesDeletedSegmentsOnlyOnOkWithAllTheyOwn) {
    const std::string layings =
        "DBLCLICK 10,0\n[OK@117] 133=1\n"
        "DBLCLICK 45,0\n[OK@117] 131=1 111:Дренаж=1\n"
        "DBLCLICK 60,30\n[OK@117] 136=1\n"
        "WL_TRACE_EDITOR\n"
        "[207@206] 206=1\n"
        "[207@206] 206=2\n"
        "[207@206] 206=3\n";
    const std::string cancelled = RunAndInspect(layings + "[Отмена@206]");
    EXPECT_EQ(cancelled, "");
    const std::string erased = RunAndInspect(layings + "[OK@206]");
    EXPECT_EQ(erased, "");
}

TEST_F(PlanTraceDialogScript, ACharacteristicPointTakesItsTextsFromTheDrawingAndTurnsAlong) {
    const std::string plan = RunAndInspect(
        "DBLCLICK 60,20\n"
        "[129@120]\n"
        "101,51\n"
        "[130@120]\n"
        "101,69\n"
        "[OK@120]");
    EXPECT_EQ(plan, "");
}

TEST_F(PlanTraceDialogScript, TheCharacteristicPointEditorListsEditsAndDeletes) {
    const std::string plan = RunAndInspect(
        "WL_CP_EDITOR\n"
        "[182@206] 206=#2\n"
        "[OK@120] 117=ХТ-9 118=\"  вне  \"\n"
        "[207@206] 206=#1\n"
        "[OK@206]");
    EXPECT_EQ(plan, "");
}

}  // namespace
