#pragma once
// The files that make a project the plug-in finds: the project file listing its drawings and
// the data folder's solution naming it, with the specification settings file, without which
// the configuration loads no further.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"

namespace warmlinetest {

inline void WriteProjectFile(const std::filesystem::path& file,
                             const std::vector<std::filesystem::path>& drawings,
                             const std::string& additionalData) {
    std::string files;
    for (const std::filesystem::path& drawing : drawings)
        files += "<file name=\"" + drawing.filename().string() + "\" path=\"" + drawing.string() +
                 "\" desc=\"\"/>";
    kest::testing::WriteBytes(
        file,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\n"
        "<info><description/><timeshtamp/></info>\n"
        "<stamp><develop/><zav-group/><glav-spec/><nach-otdela/><n-control/><gip/><code/>"
        "<project1/><project2/><desc1/><desc2/><name1/><name2/><stadia/><list/><listov/>"
        "<company1/><company2/></stamp>\n"
        "<files>" +
            files + "</files>\n<add-data>" + additionalData + "</add-data>\n</project>\n");
}

// The solution of the one project "Сеть", named as the navigator shows it.
inline void WriteSolution(const std::filesystem::path& data,
                          const std::filesystem::path& projectFile) {
    kest::testing::WriteBytes(data / "Проекты.xml",
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n"
                              "<project name=\"Сеть [" +
                                  projectFile.string() + "]\">\r\n<path>" + projectFile.string() +
                                  "</path>\r\n</project>\r\n</solution>\r\n");
    kest::testing::WriteBytes(data / "Спецификация.xml",
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products/>\n");
}

}  // namespace warmlinetest
