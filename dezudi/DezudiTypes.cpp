/*
 * Turns the numbers of the content kinds and vertical modes into display names by indexing two
 * tables through one bounds-checked lookup.
 */
#include "dezudi/DezudiTypes.h"

#include <array>

namespace dezudi {

namespace {

// Indexed by Type, so the order must follow the enum: GradLength = 6 picks "Длина/Уклон". Entry 9
// (Note) repeats the first name.
constexpr std::array<const wchar_t*, 13> kTypeNames{L"Текст",
                                                    L"Линия",
                                                    L"Блок",
                                                    L"Текст на линии",
                                                    L"Текст с двумя линиями",
                                                    L"Линии с текстом",
                                                    L"Длина/Уклон",
                                                    L"Заголовок",
                                                    L"Заголовок Длина/Уклон",
                                                    L"Текст",
                                                    L"Текст между двух линий с линиями к центру",
                                                    L"Текст между двух половин линий",
                                                    L"Развернутый план"};

constexpr std::array<const wchar_t*, 3> kVerticalModeNames{L"По верху", L"По средине", L"По низу"};

// N comes from the table, so a longer table widens the accepted range by itself. With the 13 type
// names, 12 gives the last one, while 13 and -1 both fall back to entry 0.
template <std::size_t N>
CString NameOf(const std::array<const wchar_t*, N>& names, int value) {
    const bool known = value >= 0 && static_cast<std::size_t>(value) < N;
    return CString(names[known ? static_cast<std::size_t>(value) : 0]);
}

}  // namespace

CString GetTypeStr(Type type) { return NameOf(kTypeNames, type); }

CString GetVerticalModeStr(VerticalMode mode) { return NameOf(kVerticalModeNames, mode); }

}  // namespace dezudi
