// The text dump: bytes in code page 1251 with CR LF, read back through iconv.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "import/topoplan/TextDump.h"
#include "import/topoplan/tests/TopoDrawing.h"
#include "platform/testing/FileBytes.h"

namespace {

using namespace topotest;

// Each test writes one dump into the fixture's folder and compares it after conversion to UTF-8.
class TextDumpTest : public TopoDrawing {
protected:
    // The same path in two forms: UTF-8 for the programs run on the file, wide for the export.
    std::string Dump() const { return (m_folder / "dump.txt").string(); }
    std::wstring DumpPath() const { return platform::Utf8ToWide(Dump()); }

    // The dump's lines as UTF-8, through an independent converter.
    std::string Read() const {
        // iconv leaves the CR LF pairs as they are, so the expected texts below can check the line
        // ends too. It exits with an error on a missing file, which fails the test here.
        const kest::testing::ProgramResult text =
            kest::testing::RunProgram({"iconv", "-f", "CP1251", "-t", "UTF-8", Dump()});
        EXPECT_EQ(text.exitCode, 0) << text.errors;
        return text.output;
    }

    std::string Utf8(Drawn drawn) const { return platform::WideToUtf8(Handle(drawn)); }

    // A polyline with Topoplan's extended data, added after the drawn ones.
    void AddPolyline(std::initializer_list<AcGePoint2d> points, const wchar_t* code) {
        auto* polyline = new AcDbPolyline;
        // The current vertex count is the index just past the end, so the points keep their order.
        for (const AcGePoint2d& point : points) polyline->addVertexAt(polyline->numVerts(), point);
        // Group 1001 names the application that owns the data, and group 1000 holds the code as a
        // string.
        resbuf* xdata = acutBuildList(1001, L"IGG_Topoplan", 1000, code, RTNONE);
        EXPECT_EQ(polyline->setXData(xdata), Acad::eOk);
        // setXData copies the chain into the polyline, so the caller still has to release it.
        acutRelRb(xdata);
        add(polyline);
    }
};

// Each entity is a block of handle, kind, points, code and attributes, closed by an empty line.
TEST_F(TextDumpTest, HatchesAndPolylinesAreWrittenAsTheirRecordFields) {
    topoplan::CExportAllTopoObjectsToText(DumpPath().c_str()).Execute();
    const std::string text = Read();
    const std::string heatPipe = "handle: " + Utf8(kCodedPolyline) +
                                 "\r\nmetrics: line\r\nx=\"0\" y=\"0\" z=\"2.5\"\r\nx=\"10\" "
                                 "y=\"0\" z=\"2.5\"\r\nsemantics code: 5020100002\r\nОписание "
                                 "объекта: Теплопровод подземный\r\n\r\n";
    // rfind from position 0 can match only at the start, so this also checks that the coded
    // polyline is written first.
    EXPECT_EQ(text.rfind(heatPipe, 0), 0u) << text;
    const std::string hatch = "handle: " + Utf8(kHatch) +
                              "\r\nmetrics: area\r\nx=\"20\" y=\"0\" z=\"0\"\r\nx=\"30\" y=\"0\" "
                              "z=\"0\"\r\nx=\"30\" y=\"10\" z=\"0\"\r\nsemantics code: "
                              "7010100001\r\nОписание объекта: Лес высокоствольный естественный"
                              "\r\n\r\n";
    EXPECT_NE(text.find(hatch), std::string::npos) << text;
    // Without a code the label is still written, with the blank after its colon, and no attribute
    // lines follow.
    EXPECT_NE(text.find("handle: " + Utf8(kUncodedPolyline) +
                        "\r\nmetrics: line\r\nx=\"0\" y=\"5\" z=\"0\"\r\nx=\"10\" y=\"5\" "
                        "z=\"0\"\r\nsemantics code: \r\n\r\n"),
              std::string::npos)
        << text;
    // The traversal hands no text entity to its handler, so this handle must not turn up.
    EXPECT_EQ(text.find(Utf8(kText)), std::string::npos);
}

TEST_F(TextDumpTest, CoordinatesAreWrittenInTheGeneralFormWithSixDigits) {
    const double values[] = {1234567.5, 0.000012345, -98765.4321, 100000, 1e-5};
    AddPolyline({{values[0], values[1]}, {values[2], values[3]}, {values[4], 0}}, L"5020100001");
    topoplan::CExportAllTopoObjectsToText(DumpPath().c_str()).Execute();
    std::string script = "for v in (";
    for (const double v : values) {
        char number[40];
        // Seventeen significant digits are enough to restore a double exactly, so Python formats
        // the very same number.
        std::snprintf(number, sizeof number, "%.17g,", v);
        script += number;
    }
    script += "): print('%g' % v)";
    const kest::testing::ProgramResult python =
        kest::testing::RunProgram({"/usr/bin/python3", "-c", script});
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    std::string g[5];
    std::size_t at = 0;
    for (std::string& value : g) {
        // Python prints one value per line, so each text ends before the next line feed and the
        // search goes on just after it.
        const std::size_t end = python.output.find('\n', at);
        value = python.output.substr(at, end - at);
        at = end + 1;
    }
    const std::string points = "x=\"" + g[0] + "\" y=\"" + g[1] + "\" z=\"0\"\r\nx=\"" + g[2] +
                               "\" y=\"" + g[3] + "\" z=\"0\"\r\nx=\"" + g[4] +
                               "\" y=\"0\" z=\"0\"";
    EXPECT_NE(Read().find(points), std::string::npos) << points;
}

// Topoplan's own objects are not broken into fields: the metric and semantics texts follow the
// handle joined on one line. No description from the classifier appears, and the empty variable
// element stays.
TEST_F(TextDumpTest, TopoplanObjectsAreWrittenAsTheEnablersTexts) {
    const std::wstring point =
        AddObject<topo::model::point_object>(topo::model::point_metric{{1, 2, 3}});
    topoplan::CExportAllTopoObjectsToText(DumpPath().c_str()).Execute();
    EXPECT_NE(Read().find("handle: " + platform::WideToUtf8(point) +
                          "\r\n<metric><point x=\"1\" y=\"2\" z=\"3\"/></metric><semantics "
                          "code=\"5020100002\"><main><attribute name=\"Диаметр\" "
                          "value=\"150\"/></main><variable></variable></semantics>\r\n"),
              std::string::npos);
}

// The character has no place in code page 1251, so writing it fails. The object is added last,
// which puts the fixture's entities into the file before the failure.
TEST_F(TextDumpTest, ACharacterOutsideTheCodePageFailsKeepingEarlierLines) {
    auto* object = new topo::model::point_object;
    object->set_metric(topo::model::point_metric{});
    object->set_semantics({L"5020100002", {{L"Знак", L"中"}}, {}});
    add(object);
    const std::wstring raised =
        Raised([&] { topoplan::CExportAllTopoObjectsToText(DumpPath().c_str()).Execute(); });
    EXPECT_EQ(raised, L"Ошибка записи в файл \"" + DumpPath() +
                          L"\". Возможно, диск переполнен или выполнена попытка записи не "
                          L"поддерживаемых символов национального алфавита.");
    // The file is neither removed nor emptied on failure: it still starts with the first entity's
    // block.
    EXPECT_EQ(Read().rfind("handle: " + Utf8(kCodedPolyline) + "\r\n", 0), 0u);
}

// The parent folder does not exist, so the file cannot be created. The error is the one for
// creating a file, distinct from the write error above.
TEST_F(TextDumpTest, AFileThatCannotBeMadeFailsBeforeAnythingIsRead) {
    const std::wstring path = platform::Utf8ToWide((m_folder / "missing" / "dump.txt").string());
    EXPECT_EQ(Raised([&] { topoplan::CExportAllTopoObjectsToText(path.c_str()).Execute(); }),
              L"Ошибка создания файла \"" + path +
                  L"\". Возможно, нет доступа или файл занят другим приложением.");
}

}  // namespace
