#include "platform/ed/HelpRequests.h"

#include <mutex>

namespace {

struct Requests {
    std::mutex mutex;
    std::vector<platform::ed::HelpRequest> shown;
};

Requests& requests() {
    static Requests all;
    return all;
}

}  // namespace

int acedHelp(const ACHAR* helpFile, const ACHAR* helpTopic, int command) {
    if (helpFile == nullptr || *helpFile == L'\0') return RTERROR;
    std::lock_guard lock(requests().mutex);
    requests().shown.push_back({helpFile, helpTopic != nullptr ? helpTopic : L"", command});
    return RTNORM;
}

namespace platform::ed {

std::vector<HelpRequest> helpRequests() {
    std::lock_guard lock(requests().mutex);
    return requests().shown;
}

void clearHelpRequests() {
    std::lock_guard lock(requests().mutex);
    requests().shown.clear();
}

}  // namespace platform::ed
