// A topographic importer for the host's tests, copied beside the plug-in under an importer's
// or the enabler's name. Its run follows the script beside its copy (the copy's file name and
// ".txt"): a first line "ok" or "fail", then one record a line,
// "handle|kind|code|x,y x,y …|name=value;name=value". Each run adds the copy's file name as a
// line to the log beside it ("runs.txt").

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "import/contract/TopoExports.h"
#include "platform/base/strings/Utf8.h"
#include "platform/rx/AcRx.h"

namespace {

std::filesystem::path OwnFile() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&OwnFile), &info);
    return info.dli_fname != nullptr ? std::filesystem::path(info.dli_fname)
                                     : std::filesystem::path();
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

CString Wide(const std::string& text) { return CString(platform::Utf8ToWide(text)); }

TopoObject Record(const std::string& line) {
    const std::vector<std::string> fields = Split(line, '|');
    TopoObject object;
    object.handle = Wide(fields.at(0));
    object.metricType = static_cast<MetricType>(std::stoi(fields.at(1)));
    object.code = Wide(fields.at(2));
    for (const std::string& point : Split(fields.at(3), ' ')) {
        const std::vector<std::string> xy = Split(point, ',');
        object.points.emplace_back(std::stod(xy.at(0)), std::stod(xy.at(1)), 0.0);
    }
    if (fields.size() > 4)
        for (const std::string& pair : Split(fields[4], ';')) {
            const std::size_t equals = pair.find('=');
            object.attributes[Wide(pair.substr(0, equals))] = Wide(pair.substr(equals + 1));
        }
    return object;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool VazizoVeruObjects(TopoObjectList* objects) {
    const std::filesystem::path own = OwnFile();
    std::ofstream(own.parent_path() / "runs.txt", std::ios::app) << own.filename().string() << "\n";
    std::ifstream script(own.string() + ".txt");
    std::string outcome;
    std::getline(script, outcome);
    for (std::string line; std::getline(script, line);)
        if (!line.empty()) objects->push_back(Record(line));
    return outcome == "ok";
}

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode,
                                                                                  void*) {
    return AcRx::kRetOK;
}
