#pragma once
// The drivers of the strip kinds, one for each shape they are drawn as: a line (the trace,
// its channels and drainage), a block of the plan's own at its station, a short arrow or
// tick turned by the trace's turn or the branch's angle with its angular dimension, and an
// aligned dimension reading the real distance in metres. The kinds with a note hand their
// driver its label manager.

#include "core/drivers/KestDriver.h"
#include "warmline/profile-trace/strip/StripNotes.h"
#include "warmline/profile-trace/strip/StripObject.h"

namespace wl::profile {

class CStripDriver : public CKestDriver {
public:
    using CKestDriver::CKestDriver;

protected:
    CStripObject* Current() const { return dynamic_cast<CStripObject*>(GetObject()); }
    // Every shape's read writes each graphic key of the kinds drawn as it.
    bool GraphicLoadReadsEntries() const override { return false; }
};

// A kind whose Draw dresses its new entity with its options needs no dressing after the store:
// no further open, undo copy or change notice for them.
class CStripDressedDriver : public CStripDriver {
public:
    using CStripDriver::CStripDriver;
    using CStripDriver::UpdateGrafix;
    bool UpdateGrafix() override { return GetObject() != nullptr; }
};

class CStripLineDriver : public CStripDressedDriver {
public:
    using CStripDressedDriver::CStripDressedDriver;
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
};

// Draw turns and dresses the inserted block, so the store after it needs no dressing either.
class CStripBlockDriver : public CStripDressedDriver {
public:
    using CStripDressedDriver::CStripDressedDriver;
    // A block inserted but not turned or dressed is erased again.
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // Which parts a compensator stores hangs on its type: it is read before the parts are.
    bool PrepareToLoad() override;
};

// The connection's tick and the turn's arrow; the angular dimension is drawn once the core
// has closed the polyline, as its link is written on it.
class CStripArrowDriver : public CStripDriver {
public:
    using CStripDriver::CStripDriver;
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    bool CompliteUpdate() override;
    // The linked dimension joins the object once the polyline is closed.
    bool CompliteLoad() override;
};

class CStripDimDriver : public CStripDressedDriver {
public:
    using CStripDressedDriver::CStripDressedDriver;
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
};

template <class Shape, class LabelManager>
class CLabelledStripDriver : public Shape {
public:
    CLabelledStripDriver() : Shape(new LabelManager) {}
};

using CProfPLineTraceDriver = CStripLineDriver;
using CProfPLineCanalDriver = CStripLineDriver;
using CProfPLineDrainageDriver = CStripLineDriver;
using CProfPLineCPDriver = CLabelledStripDriver<CStripBlockDriver, CProfPLineCPLabelManager>;
using CProfPLineTermalUnitDriver =
    CLabelledStripDriver<CStripBlockDriver, CProfPLineTUnitLabelManager>;
using CProfPLineFixSupDriver =
    CLabelledStripDriver<CStripBlockDriver, CProfPLineFixSupLabelManager>;
using CProfPLineCompensatorDriver =
    CLabelledStripDriver<CStripBlockDriver, CProfPLineCompLabelManager>;
using CProfPLineSLSupDriver = CStripBlockDriver;
using CProfPLinePumpDriver = CStripBlockDriver;
using CProfPLineOverfallDriver = CStripBlockDriver;
using CProfPLineIsectDriver = CStripBlockDriver;
using CProfPLineSourceDriver = CStripBlockDriver;
using CProfPLineCustomerDriver = CStripBlockDriver;
using CProfPLineConnectDriver = CStripArrowDriver;
using CProfPLineTurnDriver = CStripArrowDriver;
using CProfPLineDimDriver = CStripDimDriver;

}  // namespace wl::profile
