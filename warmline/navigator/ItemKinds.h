#pragma once
// The kinds of the navigator's tree items and the icon each is shown with, and the captions
// of the root and section items.

#include <span>

namespace wl {

struct ItemKind {
    const wchar_t* text;
    // The group icon among the plug-in's resources.
    int icon;
};

// In the order the tree loads their icons; two icons serve two kinds each.
std::span<const ItemKind> IconKinds();

inline constexpr const wchar_t* kDraftItem = L"Чертеж";
inline constexpr const wchar_t* kPlanItem = L"План";
inline constexpr const wchar_t* kProfilesItem = L"Профили";
inline constexpr const wchar_t* kTraceCutsKind = L"Разрезы";
inline constexpr const wchar_t* kTraceCutsItem = L"Разрезы трасс";
inline constexpr const wchar_t* kSchemeItem = L"Схема";
inline constexpr const wchar_t* kLostObjectsItem = L"Потерявшиеся объекты";

}  // namespace wl
