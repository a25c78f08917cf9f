#pragma once
// The system's standard icons, which LoadIcon gives for a null module: the error, question,
// warning and information marks, drawn at the size asked. Each carries its name, which is
// what a reader of the screen says for it.

#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/ImageList.h"

inline const LPCWSTR IDI_APPLICATION = MAKEINTRESOURCEW(32512);
inline const LPCWSTR IDI_HAND = MAKEINTRESOURCEW(32513);
inline const LPCWSTR IDI_QUESTION = MAKEINTRESOURCEW(32514);
inline const LPCWSTR IDI_EXCLAMATION = MAKEINTRESOURCEW(32515);
inline const LPCWSTR IDI_ASTERISK = MAKEINTRESOURCEW(32516);
inline const LPCWSTR IDI_ERROR = IDI_HAND;
inline const LPCWSTR IDI_WARNING = IDI_EXCLAMATION;
inline const LPCWSTR IDI_INFORMATION = IDI_ASTERISK;

namespace platform::ui {

// A new icon for DestroyIcon; null for an id that is none of the standard icons.
HICON StockIcon(LPCWSTR id, int width, int height);

// The icon a message box of that type shows (MB_ICONERROR...); null when it shows none.
HICON MessageBoxIcon(UINT type, int size);

}  // namespace platform::ui
