#pragma once
// The mode choices and SetMode rules several water kinds share.

#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

inline constexpr Choice serviceChoices[] = {{L"Включен", 1}, {L"Отключен", 2}};

// 1 stays, every other mode becomes 2.
inline constexpr LONG onlyOne[] = {1};
inline constexpr ModeRule oneElseTwo{onlyOne, 2};

// 2 stays, every other mode becomes 1.
inline constexpr LONG onlyTwo[] = {2};
inline constexpr ModeRule twoElseOne{onlyTwo, 1};

// Every mode becomes 1.
inline constexpr ModeRule alwaysOne{{}, 1};

}  // namespace zuluRunner::hydro
