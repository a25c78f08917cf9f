/*
 * Four constant XML documents and one function that writes them under a test's data folder. The
 * documents hang together only by the names they share: the project points to its template through
 * "Канал", the template's pipe names the view "Разрез", and device "Труба" with "ГОСТ 1" ties the
 * project's pipes to their view and key. A name changed in one document has to change in the
 * others too.
 */
#pragma once
// A cross-section library the plug-in can draw from: a channel template whose pipe has a view
// to draw and a register key, and a project "Разрез 12" of it with the networks Т1 and Т2.

#include <filesystem>

#include "platform/testing/FileBytes.h"

namespace warmlinetest {

// The diameter is a field in brackets, so the circle takes its size from the device's own
// parameter: 108 for both pipes of kProject.
inline constexpr const char* kPipeView =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices><device name=\"Труба\">"
    "<product name=\"ГОСТ 1\"><view name=\"Разрез\"><instruction><object>"
    "<entity type=\"circleCD\" name=\"body\"><center x=\"0\"/><diameter d=\"[D, мм]\"/>"
    "</entity></object></instruction><preview preview_path=\"p.png\"/></view></product>"
    "</device></devices>\n";

// The drawing's register keeps the pipe by its diameter.
inline constexpr const char* kPipeKey =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products><product name=\"Труба\">"
    "<gost name=\"ГОСТ 1\"><key>Труба;[D, "
    "мм]</key><symbol>Т</symbol></gost></product></products>\n";

// The dimension runs from x = 0 to [B], which is 600 by the table above it, on a line at y = -500.
inline constexpr const char* kChannel =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<projects><project name=\"Канал\">"
    "<table name=\"T\"><main-table/><field name=\"B\" val=\"600\" read-only=\"1\"/></table>"
    "<dimention type=\"line\"><param name=\"startX\" val=\"0\"/><param name=\"startY\" val=\"0\"/>"
    "<param name=\"startZ\" val=\"0\"/><param name=\"endX\" val=\"[B]\"/>"
    "<param name=\"endY\" val=\"0\"/><param name=\"endZ\" val=\"0\"/><param name=\"posX\" "
    "val=\"0\"/>"
    "<param name=\"posY\" val=\"-500\"/><param name=\"posZ\" val=\"0\"/>"
    "<param name=\"angule\" val=\"0\"/></dimention>"
    "<net><device purpose=\"Труба\" name=\"Труба\" view2d=\"Разрез\" view3d=\"3D\"/></net>"
    "</project></projects>\n";

// The pipes stand at x = -300 and 300, 600 apart like the table's B. Both carry D = 108, so
// kPipeKey's template gives them the same key, "Труба;108".
inline constexpr const char* kProject =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<projects>"
    "<project name=\"Разрез 12\" tmpl=\"Канал\"><data>"
    "<table name=\"T\"><main-table/><field name=\"B\" val=\"600\" read-only=\"1\"/></table>"
    "<net id=\"1\"><net-num val=\"1\"/><left val=\"0\"/><right val=\"0\"/>"
    "<marking val=\"Т1\"/><device purpose=\"Труба\" name=\"Труба\" gost=\"ГОСТ 1\">"
    "<pos x=\"-300\" y=\"0\" z=\"0\"/><param name=\"D, мм\" val=\"108\"/><param name=\"ГОСТ\" "
    "val=\"ГОСТ 1\"/></device></net>"
    "<net id=\"2\"><net-num val=\"2\"/><left val=\"0\"/><right val=\"0\"/>"
    "<marking val=\"Т2\"/><device purpose=\"Труба\" name=\"Труба\" gost=\"ГОСТ 1\">"
    "<pos x=\"300\" y=\"0\" z=\"0\"/><param name=\"D, мм\" val=\"108\"/><param name=\"ГОСТ\" "
    "val=\"ГОСТ 1\"/></device></net>"
    "</data></project></projects>\n";

// WriteDrawableSectionLibrary writes to the same four paths, so a data folder can hold only one of
// the two libraries.
inline void WriteDrawableSections(const std::filesystem::path& data) {
    const std::filesystem::path sections = data / "Разрезы трасс";
    kest::testing::WriteBytes(data / "Конструктор видов" / "Инструкции.xml", kPipeView);
    kest::testing::WriteBytes(data / "Спецификация.xml", kPipeKey);
    kest::testing::WriteBytes(sections / "Шаблоны сечений трассы.xml", kChannel);
    kest::testing::WriteBytes(sections / "Сечения трассы.xml", kProject);
}

}  // namespace warmlinetest
