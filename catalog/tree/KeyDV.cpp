#include "catalog/tree/KeyDV.h"

namespace kest::devices {

KeyDV::KeyDV() : m_DeviceId(0) { m_Values.fill(_UNDEF_VAL); }

bool KeyDV::operator==(const KeyDV& other) const {
    return m_Values == other.m_Values && m_DeviceId == other.m_DeviceId;
}

}  // namespace kest::devices
