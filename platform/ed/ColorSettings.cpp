#include "platform/ed/ColorSettings.h"

namespace {

AcColorSettings& Current() {
    static AcColorSettings settings;
    return settings;
}

}  // namespace

bool acedGetCurrentColors(AcColorSettings* settings) {
    if (settings == nullptr) return false;
    *settings = Current();
    return true;
}

bool acedSetCurrentColors(AcColorSettings* settings) {
    if (settings == nullptr) return false;
    Current() = *settings;
    return true;
}
