// Trace segments and characteristic points of a plan written by ezdxf (tracedlg_plan.py),
// edited in cadhost through their dialogs and editors, the saved drawing read back by ezdxf:
// a double-clicked segment's laying, step and diameter, the copy from a picked segment, the
// trace editor's Cancel and OK, and the characteristic point's dialog and editor.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceDialogScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceDialogScript() : PlanScriptSession("tracedlg_plan.py", "plan.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The diameters of the supports' step.
        std::filesystem::copy_file(std::filesystem::path(KEST_PLAN_DATA) / "Подвижные опоры.xml",
                                   data() / "Подвижные опоры.xml");
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }

    // A segment as the inspection prints it.
    struct Segment {
        const char* section;
        int laying;
        const char* step = "5.0";
        const char* diameter = "150.0";
        int supports = 0;
        int canals = 0;
        int drainage = 0;
    };

    static std::string Listed(std::initializer_list<Segment> segments) {
        std::string text = "\"segments\": [";
        for (const Segment& s : segments) {
            if (text.back() == '}') text += ", ";
            text += "{\"canals\": " + std::to_string(s.canals) + ", \"diameter\": " + s.diameter +
                    ", \"drainage\": " + std::to_string(s.drainage) +
                    ", \"drainages\": " + std::to_string(s.drainage) +
                    ", \"laying\": " + std::to_string(s.laying) + ", \"section\": \"" + s.section +
                    "\", \"step\": " + s.step + ", \"supports\": " + std::to_string(s.supports) +
                    "}";
        }
        return text + "]";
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
    const std::string plan = RunAndInspect("DBLCLICK 10,0\nWL_LINE_DBL_CLICK\n[OK@117]");
    EXPECT_EQ(Segments(plan), Listed({{"1", 0}, {"2", 3}, {"3", 6, "9.0", "250.0"}}));
}

TEST_F(PlanTraceDialogScript, SwitchingALayingAwayAndBackKeepsItsStepAndDiameter) {
    const std::string plan = RunAndInspect(
        "DBLCLICK 45,0\nWL_LINE_DBL_CLICK\n"
        "[OK@117] 111:\"Диаметр, мм\"=200 111:\"Шаг, м\"=6.5 131=1 135=1");
    EXPECT_EQ(Segments(plan),
              Listed({{"1", 7}, {"2", 3, "6.5", "200.0"}, {"3", 6, "9.0", "250.0"}}));
}

TEST_F(PlanTraceDialogScript, ASegmentCopiesThePickedOnesLayingSectionAndSupports) {
    // Nothing at the first pick, a text at the second, then segment C.
    const std::string plan = RunAndInspect(
        "DBLCLICK 10,0\nWL_LINE_DBL_CLICK\n"
        "[134@117]\n"
        "150,150\n"
        "101,51\n"
        "60,30\n"
        "[OK@117]");
    // A's new laying lays out its supports.
    EXPECT_EQ(Segments(plan),
              Listed({{"3", 6, "9.0", "250.0", 1}, {"2", 3}, {"3", 6, "9.0", "250.0"}}));
}

TEST_F(PlanTraceDialogScript, AnEscapedCopyLeavesTheDialogAsItWas) {
    const std::string plan = RunAndInspect(
        "DBLCLICK 10,0\nWL_LINE_DBL_CLICK\n"
        "[134@117]\n"
        "\x1b\n"
        "[OK@117] 132=1");
    EXPECT_EQ(Segments(plan),
              Listed({{"1", 1, "5.0", "150.0", 0, 1}, {"2", 3}, {"3", 6, "9.0", "250.0"}}));
}

TEST_F(PlanTraceDialogScript, TheEditorsCancelBringsBackTheLayingsAndTheSupportsTheyErased) {
    const std::string laid = RunAndInspect("DBLCLICK 45,0\nWL_LINE_DBL_CLICK\n[OK@117] 136=1");
    const std::string cancelled = RunAndInspect(
        "DBLCLICK 45,0\nWL_LINE_DBL_CLICK\n[OK@117] 136=1\n"
        "WL_TRACE_EDITOR\n"
        "[182@206] 206=2\n"
        "[OK@117] 131=1\n"
        "[182@206] 206=2\n"
        "[OK@117] 132=1\n"
        "[Отмена@206]");
    EXPECT_EQ(Segments(laid),
              Listed({{"1", 7}, {"2", 4, "5.0", "150.0", 5}, {"3", 6, "9.0", "250.0"}}));
    EXPECT_EQ(Segments(cancelled), Segments(laid));
}

TEST_F(PlanTraceDialogScript, TheEditorErasesDeletedSegmentsOnlyOnOkWithAllTheyOwn) {
    const std::string layings =
        "DBLCLICK 10,0\nWL_LINE_DBL_CLICK\n[OK@117] 133=1\n"
        "DBLCLICK 45,0\nWL_LINE_DBL_CLICK\n[OK@117] 131=1 111:Дренаж=True\n"
        "DBLCLICK 60,30\nWL_LINE_DBL_CLICK\n[OK@117] 136=1\n"
        "WL_TRACE_EDITOR\n"
        "[207@206] 206=1\n"
        "[207@206] 206=2\n"
        "[207@206] 206=3\n";
    const std::string cancelled = RunAndInspect(layings + "[Отмена@206]");
    EXPECT_EQ(Segments(cancelled), Listed({{"1", 2, "5.0", "150.0", 0, 1},
                                           {"2", 0, "5.0", "150.0", 0, 0, 1},
                                           {"3", 4, "9.0", "250.0", 2}}));
    const std::string erased = RunAndInspect(layings + "[OK@206]");
    EXPECT_NE(erased.find("\"canals\": 0, \"drainages\": 0,"), std::string::npos) << erased;
    EXPECT_NE(erased.find("\"segments\": [], \"supports\": 0}"), std::string::npos) << erased;
}

// A segment drawn below the plan, from (0, -30) to (60, -30), with what its laying makes, as
// the listing shows it.
constexpr const char* kDrawn = "WL_TRACE\n\n0,-30\n60,-30\n\n";

TEST_F(PlanTraceDialogScript, WhatASegmentMadeComesBackWithItsRedoAndGoesWithIt) {
    const std::string before = RunAndInspect("");
    const std::string plain = Listed({{"1", 7}, {"2", 3}, {"3", 6, "9.0", "250.0"}});
    const struct {
        const char* answer;
        Segment drawn;
    } layings[] = {
        {"[OK] 135=1", {"", 3, "5.0", "150.0", 7}},
        {"[OK] 132=1", {"", 1, "5.0", "150.0", 0, 1}},
        {"[OK] 131=1 111:Дренаж=True", {"", 0, "5.0", "150.0", 0, 0, 1}},
    };
    for (const auto& laying : layings) {
        SCOPED_TRACE(laying.answer);
        const std::string made = std::string(kDrawn) + laying.answer + "\n";
        const std::string listed =
            plain.substr(0, plain.size() - 1) + ", " +
            Listed({laying.drawn}).substr(std::string("\"segments\": [").size());
        EXPECT_EQ(Segments(RunAndInspect(made)), listed);
        EXPECT_EQ(Segments(RunAndInspect(made + "U\nREDO")), listed);
        // Erased with its segment, so the segment held them.
        EXPECT_EQ(RunAndInspect(made + "U\nREDO\nERASE\n33,-30\n"), before);
    }
}

TEST_F(PlanTraceDialogScript, RedoneSupportsAreArrangedAgainAndNumberedOn) {
    const std::string plan = RunAndInspect(std::string(kDrawn) +
                                           "[OK] 135=1\nU\nREDO\n"
                                           "WL_SLSUPPORT_ARRANGE\n0,-30\n"
                                           "WL_SLSUPPORT\n35,-30\n[OK] 144=ВЛ_НИЗКАЯ_ОПОРА\n\x1b");
    EXPECT_NE(plan.find(R"("markings": ["ОП-1", "ОП-2", "ОП-3", "ОП-4", "ОП-5", "ОП-6", "ОП-7", )"
                        R"("ОП-8"], )"),
              std::string::npos)
        << plan;
    EXPECT_NE(plan.find(R"("supports": 8}], "supports": 8})"), std::string::npos) << plan;
}

TEST_F(PlanTraceDialogScript, ACharacteristicPointTakesItsTextsFromTheDrawingAndTurnsAlong) {
    const std::string plan = RunAndInspect(
        "DBLCLICK 60,20\nWL_BLKREF_DBL_CLICK\n"
        "[129@120]\n"
        "101,51\n"
        "[130@120]\n"
        "101,69\n"
        "[OK@120]");
    // Its marking is in its note, the ordinate the multiline text's contents.
    EXPECT_NE(plan.find("\"points\": [{\"map\": {\"ins-type\": 0, \"ordinate\": \"Угол 90\"}, "
                        "\"notes\": 1, \"rotation\": 90.0}, "),
              std::string::npos)
        << plan;
}

TEST_F(PlanTraceDialogScript, TheCharacteristicPointEditorListsEditsAndDeletes) {
    const std::string plan = RunAndInspect(
        "WL_CP_EDITOR\n"
        "[182@206] 206=#2\n"
        "[OK@120] 117=ХТ-9 118=\"  вне  \"\n"
        "[207@206] 206=#1\n"
        "[OK@206]");
    // The first row went; the second kept its ordinate's blanks and got a note of its
    // marking.
    EXPECT_NE(plan.find("\"points\": [{\"map\": {\"ins-type\": 0, \"ordinate\": \"  вне  \"}, "
                        "\"notes\": 1, \"rotation\": 0}], "),
              std::string::npos)
        << plan;
}

}  // namespace
