#pragma once
// Functions a module defines for AutoLISP. A call "(NAME)" sends the invocation message to
// the module that defined NAME; while it runs, acedGetFunCode gives the number the module
// defined it with, and acedRetList or acedRetNil set what the call returns (nil when the
// module sets nothing). A module's functions go with it when it is unloaded.

#include <string>

#include "platform/db/data/ResBuf.h"

// RTNORM; RTERROR without a name or outside a module's code. Defining a name again
// replaces it.
int acedDefun(const ACHAR* name, int funcNumber);
// The number of the function being called; RTERROR outside a call.
int acedGetFunCode();
// The call returns the chain as one list; RTERROR outside a call.
int acedRetList(const resbuf* list);
int acedRetNil();

namespace platform::rx {

// True for an entry "(NAME)": a call without arguments.
bool IsLispCall(const std::wstring& entry);
// Calls the function and gives what AutoLISP prints for the result: "(2)", "nil", or the
// error of an unknown function or of a module that refused the call.
std::wstring CallLisp(const std::wstring& entry);

// Takes away every function the module defined.
void UndefineFunctionsOf(const std::wstring& moduleFile);

}  // namespace platform::rx
