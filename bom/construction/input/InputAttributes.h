#pragma once
// What the questions of an instruction read before they ask: the input-control flags and
// keywords of the next prompt, and numbers given as expressions over the run's values.

#include "bom/shared/ParamMap.h"
#include "platform/xml/CMarkup.h"

// Flags from the "c" of an optional "init-code", names joined by "|"; keywords from the
// "k" of a "key-words" after it, read only when the init-code is there.
void ReadInitCode(CMarkup& markup, int& flags, CString& keywords);
// The attribute of the current element evaluated over the values; 0 when that fails.
double ReadRealAttr(CMarkup& markup, const wchar_t* attribute, const ParamMap& values);
// The same read as a decimal integer, which stops at the first character that is no digit.
int ReadIntAttr(CMarkup& markup, const wchar_t* attribute, const ParamMap& values);
