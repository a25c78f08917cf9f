#pragma once
// An application's manager of dynamic properties: the extra properties its classes show in
// the property palette. The manager registers the properties the application declares
// when it is made and removes them when it is destroyed, so they live exactly as long as
// the application is initialised.

#include <string>
#include <vector>

struct AcRxDynPropEntry {
    std::wstring className;
    std::wstring propertyName;

    bool operator==(const AcRxDynPropEntry&) const = default;
};

class AcRxDynPropManager {
public:
    explicit AcRxDynPropManager(std::vector<AcRxDynPropEntry> properties);
    ~AcRxDynPropManager();
    AcRxDynPropManager(const AcRxDynPropManager&) = delete;
    AcRxDynPropManager& operator=(const AcRxDynPropManager&) = delete;

    const std::vector<AcRxDynPropEntry>& properties() const { return m_properties; }

private:
    std::vector<AcRxDynPropEntry> m_properties;
};

namespace platform::rx {

// What every manager of the session has registered, in registration order.
std::vector<AcRxDynPropEntry> RegisteredDynamicProperties();

}  // namespace platform::rx
