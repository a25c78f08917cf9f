#pragma once
// The question after editing a drawn cross-section: a standard box whose OK reads
// "Создать" (place a new section) and whose Cancel reads "Изменить" (change the picked one).

#include "platform/ui/windows/Window.h"

namespace wl {

inline constexpr const wchar_t* kCreateCaption = L"Создать";
inline constexpr const wchar_t* kChangeCaption = L"Изменить";

// The box's result: IDOK for "Создать", IDCANCEL for "Изменить" or the box closed.
int CreateOrChangeMessageBox(HWND parent, const wchar_t* text, const wchar_t* caption, UINT type);

}  // namespace wl
