#pragma once
// The unfolded plan under a profile: drawn from a network model into the cellar's plan
// section as strip objects carrying the frame's handle, erased by that handle.

#include <optional>

#include "platform/db/ids/Handle.h"

class CKestObject;

namespace wl {
class CPlanModel;
}  // namespace wl

namespace wl::profile {

// True without a cellar or without its plan section, nothing drawn; false when an object
// could not be created (those created before stay).
bool BuildPlanStrip(CKestObject* profile, CPlanModel& model);
// Erases the profile's strip, then draws it anew; false without a session or a profile, or
// when the dimensions could not be erased (then nothing is drawn).
bool RebuildPlanStrip(CKestObject* profile, CPlanModel& model);
// Erases the strip objects of every kind that carry the profile's handle.
void ErasePlanStrip(CKestObject* profile);

// While it lives, tells whether a strip of the profile was drawn and how it went. A plot
// leaves its strip to the frame's closing store, which draws it from the pipes as laid, and
// draws it itself only where that store stopped short of it.
class CStripWatch {
public:
    explicit CStripWatch(const AcDbHandle& profile);
    ~CStripWatch();
    CStripWatch(const CStripWatch&) = delete;
    CStripWatch& operator=(const CStripWatch&) = delete;

    // Empty until a strip of the profile was drawn; then whether the last one was drawn whole.
    const std::optional<bool>& Drawn() const { return m_drawn; }

private:
    friend bool BuildPlanStrip(CKestObject* profile, CPlanModel& model);
    AcDbHandle m_profile;
    std::optional<bool> m_drawn;
    CStripWatch* m_outer;
};

}  // namespace wl::profile
