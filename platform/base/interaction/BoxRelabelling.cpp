/*
 * Keeps one process-wide relabelling function behind a mutex, replaced by the setter and asked for
 * each box.
 */
#include "platform/base/interaction/BoxRelabelling.h"

#include <mutex>

namespace platform {

namespace {

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

BoxRelabeller& Current() {
    static BoxRelabeller relabeller;
    return relabeller;
}

}  // namespace

void SetBoxRelabeller(BoxRelabeller relabeller) {
    std::lock_guard lock(Guard());
    Current() = std::move(relabeller);
}

RelabelledButtons RelabelBox(const std::wstring& text, const std::wstring& caption, UINT type) {
    BoxRelabeller relabeller;
    {
        std::lock_guard lock(Guard());
        // The copy lets the function run after the lock is released, so it may itself set another
        // relabeller without deadlocking.
        relabeller = Current();
    }
    return relabeller ? relabeller(text, caption, type) : RelabelledButtons{};
}

}  // namespace platform
