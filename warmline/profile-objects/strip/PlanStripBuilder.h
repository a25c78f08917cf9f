#pragma once
// The steps that draw a profile's unfolded plan, each kind of the model in its turn, every
// object created through its kind's collection of the session. A station of s metres lies
// s × scale × 1000 along the strip's direction from the axis point (station 0 on the middle
// line of the plan section).

#include "platform/db/ids/Handle.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

class CProfInfo;

namespace wl {
class CHeatMainSegment;
class CPlanModel;
class CWLDraft;
}  // namespace wl

namespace wl::profile {

class CPlanStripBuilder {
public:
    const CProfInfo* profInfo = nullptr;
    const CPlanModel* model = nullptr;
    const AcGePoint2d* axisPoint = nullptr;
    double sectionHeight = 0.0;
    const AcDbHandle* profile = nullptr;
    // The profile's base-line vector, not normalised.
    const AcGeVector2d* direction = nullptr;
    double scale = 0.0;
    CWLDraft* draft = nullptr;

    // Every step in order, stopping at the first that fails.
    bool BuildAll() const;

    bool BuildTraces() const;
    // A drop mark for a vertical segment; false for any other.
    bool BuildOverfall(const CHeatMainSegment& segment) const;
    bool BuildCharPoints() const;
    bool BuildThermalUnits() const;
    bool BuildSupports() const;
    bool BuildFixedSupports() const;
    bool BuildPumpPlants() const;
    bool BuildCompensators() const;
    bool BuildCanals() const;
    bool BuildDrainages() const;
    bool BuildIntersects() const;
    bool BuildSources() const;
    bool BuildCustomers() const;
    bool BuildConnections() const;
    bool BuildTurns() const;
    bool BuildDims() const;

private:
    AcGeVector2d Along() const;
    AcGePoint2d At(double station) const;
    // The wall support is turned over on a segment laid along the wall's side 0.
    double SupportTurn(const wchar_t* blockName, double station) const;
};

}  // namespace wl::profile
