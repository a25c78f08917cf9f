#pragma once
// The record the update worker fills for the main thread. The worker writes the found
// fields only before it clears `running` (with release ordering); the main thread reads
// them only after it has seen `running` clear (with acquire ordering).

#include <atomic>

#include "platform/base/strings/CString.h"
#include "startup/config/LanguagePack.h"

struct CUpdateInfo {
    CString programName;
    CString version;
    CString description;
    CString date;
    CString address;
    CString downloadAddress;
    CLanguagePack* languages = nullptr;
    std::atomic<bool> running{true};
    // Set by the main thread to make the worker give up its request.
    std::atomic<bool> abort{false};

    bool IsRunning() const { return running.load(std::memory_order_acquire); }
};
