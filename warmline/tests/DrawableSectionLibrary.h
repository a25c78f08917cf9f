#pragma once
// A cross-section library the plug-in can draw from, written into a test's data folder: a
// channel template whose pipe has a view, the register's key of that pipe, and a project
// "Разрез 12" of the template with Т1 and Т2 (108 mm). The editor lays the nets out by the
// room each keeps left and right of it: with none, as by default, both stand on the axis.

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"

namespace warmlinetest {

// What a test asks of the library beyond the plain one.
struct SectionLibraryExtras {
    // Each net's room left and right of it, in millimetres: 300 sets Т1 and Т2 300 mm left
    // and right of the axis.
    int room = 0;
    // Each net stands on a sliding support "Опора" of the drawing "ТС-624.000 СБ", 150 mm high,
    // of the mark "ОПС-108".
    bool supports = false;
    // The nets carry the description, temperature and pressure of the example base model's
    // Т1 and Т2.
    bool modelNets = false;
    // Each pipe comes in pieces this long, in millimetres; none when 0.
    int pieceLength = 0;
    // The pipe, the non-standard bend and the support have a 3D view "3М-1": a line along
    // the pipe, one along the bend's leg as long as its radius and a short one for the support,
    // whose anchor is its seat on the pipe.
    bool views3d = false;
    // A net "Опора" between Т1 and Т2 that carries the channel's support and no pipe.
    bool supportNet = false;
};

inline constexpr const char* kSectionPipeView =
    "<view name=\"Разрез\"><instruction><object>"
    "<entity type=\"circleCD\" name=\"body\"><center x=\"0\"/><diameter d=\"[D, мм]\"/>"
    "</entity></object></instruction><preview preview_path=\"p.png\"/></view>";

// A post as high as the support, its top the anchor the pipe stands on.
inline constexpr const char* kSectionSupportView =
    "<view name=\"Разрез\"><instruction><object>"
    "<entity type=\"line\" name=\"post\"><start x=\"0\" y=\"0\"/><end x=\"0\" y=\"150\"/>"
    "</entity><command type=\"anchors\" name=\"top\"><anchor x=\"0\" y=\"150\" z=\"0\"/>"
    "<anchor x=\"0\" y=\"151\" z=\"0\"/></command></object></instruction>"
    "<preview preview_path=\"p.png\"/></view>";

inline std::string View3d(const char* end, const std::string& commands = "") {
    return std::string(
               "<view name=\"3М-1\"><instruction><object><entity type=\"line\" "
               "name=\"axis\"><start x=\"0\" y=\"0\" z=\"0\"/><end x=\"") +
           end + "\" y=\"0\" z=\"0\"/></entity>" + commands +
           "</object></instruction><preview preview_path=\"p.png\"/></view>";
}

// The support's seat on the pipe, at its insertion point, looking along the pipe.
inline constexpr const char* kSupportSeat =
    "<command type=\"anchors\" name=\"seat\"><anchor x=\"0\" y=\"0\" z=\"0\"/>"
    "<anchor x=\"1\" y=\"0\" z=\"0\"/></command>";

inline std::string SectionInstructions(const SectionLibraryExtras& extras) {
    const std::string pipe3d = extras.views3d ? View3d("[L, мм]") : "";
    std::string devices = std::string("<device name=\"Труба\"><product name=\"ГОСТ 1\">") +
                          kSectionPipeView + pipe3d + "</product></device>";
    if (extras.views3d)
        devices += "<device name=\"Отвод\"><product name=\"Нестандартный\">" + View3d("[R, мм]") +
                   "</product></device>";
    if (extras.supports)
        devices += std::string("<device name=\"Опора\"><product name=\"ТС-624.000 СБ\">") +
                   kSectionSupportView + (extras.views3d ? View3d("150", kSupportSeat) : "") +
                   "</product></device>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices>" + devices + "</devices>\n";
}

// The drawing's register keeps the pipe by its diameter, the support by its height.
inline std::string SectionKeys(const SectionLibraryExtras& extras) {
    std::string products =
        "<product name=\"Труба\"><gost name=\"ГОСТ 1\"><key>Труба;[D, "
        "мм]</key><symbol>Т</symbol></gost></product>";
    if (extras.supports)
        products +=
            "<product name=\"Опора\"><gost name=\"ТС-624.000 СБ\"><key>Опора;[H, "
            "мм]</key><symbol>О</symbol></gost></product>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products>" + products + "</products>\n";
}

inline std::string SectionChannel(const SectionLibraryExtras& extras) {
    const std::string support =
        extras.supports
            ? "<device purpose=\"Опора\" name=\"Опора\" view2d=\"Разрез\" view3d=\"3D\"/>"
            : "";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<projects><project name=\"Канал\">"
           "<table name=\"T\"><main-table/><field name=\"B\" val=\"600\" read-only=\"1\"/></table>"
           "<dimention type=\"line\"><param name=\"startX\" val=\"0\"/><param name=\"startY\" "
           "val=\"0\"/><param name=\"startZ\" val=\"0\"/><param name=\"endX\" val=\"[B]\"/>"
           "<param name=\"endY\" val=\"0\"/><param name=\"endZ\" val=\"0\"/><param name=\"posX\" "
           "val=\"0\"/><param name=\"posY\" val=\"-500\"/><param name=\"posZ\" val=\"0\"/>"
           "<param name=\"angule\" val=\"0\"/></dimention>"
           "<net><device purpose=\"Труба\" name=\"Труба\" view2d=\"Разрез\" view3d=\"3D\"/>" +
           support + "</net></project></projects>\n";
}

struct SectionNet {
    int id;
    const char* marking;
    int x;
    const char* description;
    int temperature;
};

inline std::string SectionSupportXml(const std::string& x) {
    return "<device purpose=\"Опора\" name=\"Опора\" gost=\"ТС-624.000 СБ\"><pos x=\"" + x +
           "\" y=\"0\" z=\"0\"/><param name=\"H, мм\" val=\"150\"/><param name=\"ГОСТ\" "
           "val=\"ТС-624.000 СБ\"/><param name=\"Марка\" val=\"ОПС-108\"/></device>";
}

inline std::string SectionNetXml(const SectionNet& net, int number,
                                 const SectionLibraryExtras& extras) {
    const std::string room = std::to_string(extras.room);
    std::string xml = "<net id=\"" + std::to_string(extras.modelNets ? net.id : number) +
                      "\"><net-num val=\"" + std::to_string(number) + "\"/><left val=\"" + room +
                      "\"/><right val=\"" + room + "\"/><marking val=\"" + net.marking + "\"/>";
    if (extras.modelNets)
        xml += std::string("<description>") + net.description +
               "</description><temperature val=\"" + std::to_string(net.temperature) +
               "\"/><pressure val=\"1.6\"/>";
    const std::string x = std::to_string(net.x);
    xml += "<device purpose=\"Труба\" name=\"Труба\" gost=\"ГОСТ 1\"><pos x=\"" + x +
           "\" y=\"0\" z=\"0\"/><param name=\"D, мм\" val=\"108\"/><param name=\"ГОСТ\" "
           "val=\"ГОСТ 1\"/>";
    if (extras.pieceLength > 0)
        xml += "<param name=\"L, мм\" val=\"" + std::to_string(extras.pieceLength) + "\"/>";
    xml += "</device>";
    if (extras.supports) xml += SectionSupportXml(x);
    return xml + "</net>";
}

// The support net keeps no room of its own, so the pipe nets stand where they would without it.
inline std::string SupportNetXml(int number) {
    const std::string id = std::to_string(number);
    return "<net id=\"" + id + "\"><net-num val=\"" + id +
           "\"/><left val=\"0\"/><right val=\"0\"/><marking val=\"Опора\"/>" +
           SectionSupportXml("0") + "</net>";
}

inline std::string SectionProject(const SectionLibraryExtras& extras) {
    const SectionNet nets[] = {{3, "Т1", -300, "Подающий трубопровод отопления", 150},
                               {4, "Т2", 300, "Обратный трубопровод отопления", 70}};
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<projects>"
        "<project name=\"Разрез 12\" tmpl=\"Канал\"><data>"
        "<table name=\"T\"><main-table/><field name=\"B\" val=\"600\" read-only=\"1\"/></table>";
    xml += SectionNetXml(nets[0], 1, extras);
    if (extras.supportNet) xml += SupportNetXml(2);
    xml += SectionNetXml(nets[1], extras.supportNet ? 3 : 2, extras);
    return xml + "</data></project></projects>\n";
}

inline void WriteDrawableSectionLibrary(const std::filesystem::path& data,
                                        const SectionLibraryExtras& extras = {}) {
    const std::filesystem::path sections = data / "Разрезы трасс";
    std::filesystem::create_directories(sections);
    std::filesystem::create_directories(data / "Конструктор видов");
    kest::testing::WriteBytes(data / "Конструктор видов" / "Инструкции.xml",
                              SectionInstructions(extras));
    kest::testing::WriteBytes(data / "Спецификация.xml", SectionKeys(extras));
    kest::testing::WriteBytes(sections / "Шаблоны сечений трассы.xml", SectionChannel(extras));
    kest::testing::WriteBytes(sections / "Сечения трассы.xml", SectionProject(extras));
}

}  // namespace warmlinetest
