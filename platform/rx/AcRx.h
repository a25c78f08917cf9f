#pragma once
// The messages the host sends a module through its entry point, and what the module
// answers, with the values modules are built against.

namespace AcRx {

enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15
};

enum AppRetCode { kRetOK = 0, kRetError = 3 };

}  // namespace AcRx

// Every module exports its entry point under this name, unmangled.
using AcRxEntryPointFunc = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* appId);
