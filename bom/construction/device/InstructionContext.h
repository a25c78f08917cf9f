#pragma once
// What travels with one construction run: where in the instruction the work is (the stack
// of tag names) and, once a step fails, its error code, the CAD status behind it and the
// text shown to the user.

#include <vector>

#include "platform/base/strings/CString.h"

// Error codes of a run; the first group is matched exactly on the low 15 bits, the second
// are bits that add up.
namespace construct_error {
constexpr int kNone = 1;
constexpr int kTagNotFound = 2;
constexpr int kTypeNotFound = 4;
constexpr int kNameNotFound = 8;
constexpr int kNoCreator = 16;
constexpr int kNoOperation = 32;
constexpr int kMemory = 64;
constexpr int kCadCall = 128;
constexpr int kBadRevolveShape = 256;
constexpr int kNoProperties = 0x200;
constexpr int kSaveData = 0x400;
constexpr int kApplyOptions = 0x800;
constexpr int kReadOptions = 0x1000;
constexpr int kNoInput = 0x2000;
constexpr int kTooFewData = 0x4000;
constexpr int kEndlessLoop = 0x8000;
constexpr int kExpression = 0x10000;
constexpr int kCancelled = 0x20000;
constexpr int kCollinearPoints = 0x40000;
}  // namespace construct_error

struct CInstructionContext {
    int status = 0;
    CString text;
    int code = construct_error::kNone;
    std::vector<CString> tags;

    void PushTag(const CString& name);
    // Nothing happens on an empty stack.
    void PopTag();
    // Code 1 empties the text only and gives true; any other code is kept with the status,
    // the text rebuilt, and gives false, so a failing step can end with its result.
    bool SetError(int errorCode, int cadStatus);
    bool SetTagError(const CString& name, int errorCode);
    int GetCode() const { return code; }
    // The tags, each followed by "/", then the texts of the code.
    void FormatError();
};
