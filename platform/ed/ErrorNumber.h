#pragma once
// The session's ERRNO: the reason the last editor function failed, as callers read it
// with acedGetVar after an RTERROR.

namespace platform::ed {

// A pick that hit nothing.
constexpr int kErrnoPickedNothing = 7;
// The user answered a pick with Enter.
constexpr int kErrnoNullInput = 52;

int& errorNumber();

}  // namespace platform::ed
