// Elevation marks through the plug-in in cadhost on an ezdxf plan (dtm_plan.py): collected
// from surfaces of 3D faces along picked trace segments, a shared end's mark once, the old
// marks gone only when new ones come, the result drawn as profiles; computed where an entered
// 3D segment crosses a trace; surfaces built from marks.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTerrainScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTerrainScript() : PlanScriptSession("dtm_plan.py", "dtm.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }

    std::pair<std::string, std::string> RunOn(const std::string& plan,
                                              const std::string& lines) const {
        EXPECT_EQ(Plan(plan, written).exitCode, 0);
        return RunAndRead(lines, {"--echo"});
    }
};

TEST_F(PlanTerrainScript, CollectedMarksReplaceTheOldOnesAndAShareEndIsMarkedOnce) {
    const auto [output, inspected] = RunOn("write", "WL_DTM_COLLECT\n20,10\n50,30\n");
    // Each surface's marks at the segments' ends, red on the design surface (type 1); the old
    // mark on the first segment is gone.
    EXPECT_EQ(inspected, R"({"marks": [[10.0, 10.0, 91.0, 0], [10.0, 10.0, 101.0, 1], )"
                         R"([50.0, 10.0, 91.0, 0], [50.0, 10.0, 105.0, 1], [50.0, 50.0, 95.0, 0], )"
                         R"([50.0, 50.0, 105.0, 1]], "repeated": 1, "lines": []})"
                         "\n")
        << output;
}

// The settings dialog asked to show the result: the collected marks (a shared end's twice)
// drawn from the picked base point, the design surface's z above its first mark, the
// existing one's shifted onto that datum; one surface alone draws no second line.
TEST_F(PlanTerrainScript, TheShownResultDrawsTheProfilesOfBothSurfacesFromTheBasePoint) {
    SetOptions({"mark-opt/show-opt-dlg=true"});
    const char* red = R"(["КРАСНАЯ_ПОВЕРХНОСТЬ_РЕЗУЛЬТАТ", 1, )"
                      R"([[100.0, 200.0], [140.0, 204.0], [140.0, 204.0], [180.0, 204.0]]])";
    const char* black = R"(["ЧЕРНАЯ_ПОВЕРХНОСТЬ_РЕЗУЛЬТАТ", 256, )"
                        R"([[100.0, 190.0], [140.0, 190.0], [140.0, 190.0], [180.0, 194.0]]])";
    const struct {
        const char* plan;
        std::string lines;
    } rows[] = {{"write", std::string(red) + ", " + black}, {"design", red}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plan);
        const auto [output, inspected] =
            RunOn(row.plan,
                  "WL_DTM_COLLECT\n[OK@1006] \"Показать результат\"=1\n20,10\n50,30\n\n"
                  "100,200\n");
        EXPECT_NE(inspected.find("\"lines\": [" + row.lines + "]}"), std::string::npos)
            << inspected << output;
    }
}

// The triangles of a surface built from a file of marks take the existing surface's entity
// options.
TEST_F(PlanTerrainScript, CreatedSurfacesTakeTheEntityOptions) {
    kest::testing::WriteBytes(folder / "marks.csv", "X;Y;Z\r\n0;0;1\r\n10;0;2\r\n0;10;4\r\n");
    const auto [output, inspected] =
        RunOn("empty", "WL_DTM_CREATE\nФайл\n[OK] path=" + (folder / "marks.csv").string() +
                           "\n[OK@1014] Разделитель=\"Точка с запятой\"\n[OK@1001]\n");
    const auto faces = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf; print(sorted((f.dxf.layer, f.dxf.color, sorted(round(v.z, 6) "
         "for v in f.wcs_vertices())) for f in ezdxf.readfile(sys.argv[1]).modelspace()"
         ".query('3DFACE')))",
         saved.string()});
    EXPECT_EQ(faces.output, "[('ВЛ_ЦМР_ЧЕРНАЯ', 256, [1.0, 2.0, 4.0])]\n")
        << faces.errors << output;
}

TEST_F(PlanTerrainScript, AnEmptySurfaceLeavesTheOldMarks) {
    const auto [output, inspected] = RunOn("empty", "WL_DTM_COLLECT\n20,10\n50,30\n");
    EXPECT_NE(output.find("Не удалось определить отметки!"), std::string::npos) << output;
    EXPECT_EQ(inspected, R"({"marks": [[30.0, 10.0, 77.0, 1]], "repeated": 1, "lines": []})"
                         "\n");
}

TEST_F(PlanTerrainScript, ASegmentEnteredIn3DMarksItsCrossingWithThePickedTrace) {
    // The first level kept by Enter, the second typed.
    const auto [output, inspected] =
        RunOn("empty", "WL_INS_MARK\n\n20,10\n\n\n20,0,5\n\n40,20,7\n9\n\x1b");
    EXPECT_NE(output.find("Отметка точки: <5.00>"), std::string::npos) << output;
    EXPECT_NE(output.find("x=20.00, y=0.00, z=5.00"), std::string::npos) << output;
    EXPECT_EQ(inspected, R"({"marks": [[30.0, 10.0, 7.0, 1], [30.0, 10.0, 77.0, 1]], )"
                         R"("repeated": 1, "lines": []})"
                         "\n");
}

TEST_F(PlanTerrainScript, ATriangleOfTwoCornersOnOnePointIsAskedAgain) {
    const auto [output, inspected] =
        RunOn("empty", "WL_INS_MARK\nпоТреугольнику\n20,10\n\n\n0,0\n\n0,0\n\n20,20\n\n\x1b");
    EXPECT_NE(output.find("Данные точки не формируют треугольник!"), std::string::npos) << output;
    EXPECT_NE(output.find("Первая точка:"), std::string::npos) << output;
}

TEST_F(PlanTerrainScript, TheSurfacePointCommandEndsOnEscape) {
    const auto [output, inspected] = RunOn("write", "WL_DTM_Z\n\n~30,30\n^C");
    EXPECT_NE(output.find("Выберите тип отметок [Красные/Черные]: <Красные> "), std::string::npos)
        << output;
    // The design surface under the cursor: 100 + x / 10.
    EXPECT_NE(output.find("Отметка: 103.00м"), std::string::npos) << output;
}

TEST_F(PlanTerrainScript, TheConfigurationSaysWhetherTheLayersWereKept) {
    const struct {
        const char* answer;
        const char* said;
    } rows[] = {{"[OK]", "Конфигурация поверхностей успешно сохранена."},
                {"[Cancel]", "Конфигурация поверхностей не выполнена!"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        const auto [output, inspected] =
            RunOn("write", std::string("WL_DTM_CONFIG\n") + row.answer);
        EXPECT_NE(output.find(row.said), std::string::npos) << output;
    }
}

}  // namespace
