#pragma once
// A test's data folder as the build ships it: the menu files ("Команды.xml" and "Меню\") and
// the templates of "Шаблоны\", copied from the build's data folder.

#include <filesystem>
#include <fstream>

#include "warmline/tests/PlanTemplates.h"

namespace warmlinetest {

inline constexpr const char* kMenuFile = "WL(AutoCAD 2014).cuix";

inline void MakeDataFolder(const std::filesystem::path& data) {
    const std::filesystem::path shipped(KEST_PLAN_DATA);
    constexpr auto kOver = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::create_directories(data / "Меню");
    std::filesystem::copy_file(shipped / "Меню" / kMenuFile, data / "Меню" / kMenuFile, kOver);
    std::filesystem::copy_file(shipped / "Команды.xml", data / "Команды.xml", kOver);
    CopyPlanTemplates(data);
}

// A partial menu no reader takes, in place of the shipped one.
inline void BreakMenu(const std::filesystem::path& data) {
    std::ofstream(data / "Меню" / kMenuFile, std::ios::binary | std::ios::trunc) << "<PartialMenu";
}

}  // namespace warmlinetest
