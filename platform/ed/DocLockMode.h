#pragma once
// The ways a document can be locked, with the values callers pass.

namespace AcAp {

enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40
};

// Whether a lock of that mode lets the holder change the drawing.
bool allowsWrite(DocLockMode mode);

}  // namespace AcAp
