#pragma once
// Automation dates: days since 30 December 1899, the time of day as the fraction; before
// that day the fraction still counts forwards (-1.25 is 29 December 1899, 6:00). Texts are
// read in the one locale the layer knows: "dd.MM.yyyy" with an optional "HH:mm[:ss]".

#include "platform/base/system/HResult.h"
#include "platform/base/system/OleDateTime.h"
#include "platform/base/system/Types.h"

using LCID = DWORD;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// DISP_E_TYPEMISMATCH for a text that is no date.
HRESULT VarDateFromStr(const wchar_t* text, LCID locale, ULONG flags, DATE* date);
