#pragma once
// The module's menu resource: the context menu of the masked note and its items.

#include "platform/base/system/Types.h"

constexpr UINT IDR_TNOTE_CONTEXT_MENU = 102;
constexpr UINT ID_TNOTE_BORDER = 32774;
constexpr UINT ID_TNOTE_ARROW = 32775;
constexpr UINT ID_TNOTE_MASK = 32776;
constexpr UINT ID_TNOTE_AUTO_SHELF = 32777;
constexpr UINT ID_TNOTE_SIMPLE = 32778;
constexpr UINT ID_TNOTE_ADD_POINT = 32779;

// Gives the module its menu resource.
void DefineNoteMenuResource(HINSTANCE module);
