#pragma once
// Reading and setting system variables by name (case-insensitive) through result
// buffers. Drawing settings come from the working database, the rest from the session.

#include "platform/db/data/ResBuf.h"

// RTNORM with the buffer's type and value filled (a text is the caller's to release
// with acutDelString); RTERROR for an unknown name or without a working database.
int acedGetVar(const ACHAR* name, resbuf* result);
// RTNORM when set; RTERROR for an unknown or read-only name, a value of the wrong type
// or one the variable refuses.
int acedSetVar(const ACHAR* name, const resbuf* value);
