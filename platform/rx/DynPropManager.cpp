/*
 * Keeps one process-wide list of dynamic properties, which managers extend on construction and
 * shrink on destruction. A mutex guards every access, so managers may come and go on different
 * threads.
 */
#include "platform/rx/DynPropManager.h"

#include <algorithm>
#include <mutex>

namespace {

struct PropertyRegistry {
    std::mutex mutex;
    std::vector<AcRxDynPropEntry> entries;
};

// Built on first use, which C++ makes thread-safe.
PropertyRegistry& Registry() {
    static PropertyRegistry registry;
    return registry;
}

}  // namespace

AcRxDynPropManager::AcRxDynPropManager(std::vector<AcRxDynPropEntry> properties)
    : m_properties(std::move(properties)) {
    PropertyRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    // Copies from the member, because the parameter has already been moved from.
    registry.entries.insert(registry.entries.end(), m_properties.begin(), m_properties.end());
}

AcRxDynPropManager::~AcRxDynPropManager() {
    PropertyRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    // One entry per own property, so that another manager's equal entry stays.
    for (const AcRxDynPropEntry& own : m_properties) {
        const auto found = std::find(registry.entries.begin(), registry.entries.end(), own);
        if (found != registry.entries.end()) registry.entries.erase(found);
    }
}

namespace platform::rx {

// Returns a copy taken under the lock, so callers can walk it while managers change the list.
std::vector<AcRxDynPropEntry> RegisteredDynamicProperties() {
    PropertyRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    return registry.entries;
}

}  // namespace platform::rx
