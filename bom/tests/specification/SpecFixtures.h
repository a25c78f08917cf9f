#pragma once
// Specification devices for the row and grouping tests: placed ones, read back from block
// references of a fresh drawing, and ones added by hand; with the calculation instructions
// of tests/data/specification/instructions.xml bound: a piece's standard length is [Lст],
// its length [L, мм] and its mass [M].

#include <string>

#include "bom/construction/device/Armature.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecDevice.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "platform/base/strings/Utf8.h"

namespace spec_testing {

inline CArmature Drawn(const CString& name, const CString& gost, const ParamMap& own,
                       const ParamMap& base = {}) {
    cdView view;
    view.product = name;
    view.gost = gost;
    CArmature device(base, view, L"SPEC", false);
    device.SetParamMap(own);
    device.SetKey(name);
    return device;
}

inline spec::CSpecDevice ByHand(const CString& name, const CString& gost, const ParamMap& own,
                                const ParamMap& base = {}) {
    spec::CSpecDevice device;
    device.SetDraftDevice(Drawn(name, gost, own, base));
    return device;
}

// A drawing whose block references carry devices.
class SpecDrawing : public DeviceDrawing {
protected:
    // The reference of a new device at the point.
    AcDbObjectId placeDevice(const CArmature& device, const AcGePoint3d& at = {}) {
        const AcDbObjectId reference = place(at);
        CArmature written = device;
        EXPECT_TRUE(written.SaveToBlockReference(reference, AcDbObjectId::kNull));
        return reference;
    }
    spec::CSpecDevice placed(const CString& name, const CString& gost, const ParamMap& own,
                             const ParamMap& base = {}) {
        spec::CSpecDevice device;
        EXPECT_TRUE(device.LoadDevice(placeDevice(Drawn(name, gost, own, base))));
        // The drawing keeps the own parameters; the catalogue gives the base ones back.
        device.GetDraftDevice4M().SetInfoMap(base);
        return device;
    }

    device_testing::BoundInstructions instructions{"specification/instructions.xml"};
};

// The network data of a device of the net in the drawing.
inline ParamMap InNet(const CString& net, ParamMap own = {}) {
    own[spec::CSpecDevice::s_Branch] = L"В1";
    own[spec::CSpecDevice::s_Net] = net;
    own[spec::CSpecDevice::s_Description] = L"Подающая";
    own[spec::CSpecDevice::s_System] = L"Т1";
    return own;
}

// A sink whose configuration makes a row "Задвижка Ду<Ду>" in pieces of each valve ("Задвижка",
// "ГОСТ 1") and a row "Труба" in metres of each pipe ("Труба", "ГОСТ 2"); keys are the
// device names.
class RowConfigSink : public device_testing::ConfigSink {
public:
    RowConfigSink() {
        Configure(L"Задвижка", L"ГОСТ 1",
                  {{L"name", L"Задвижка Ду[Ду]"}, {L"unit", L"шт."}, {L"plant", L"Завод"}});
        Configure(L"Труба", L"ГОСТ 2", {{L"name", L"Труба"}, {L"unit", L"м."}});
    }

private:
    void Configure(const CString& name, const CString& gost, const ParamMap& columns) {
        CDeviceConfRecord record;
        record.SetKey(L"[Name]");
        for (const auto& [column, pattern] : columns) record.SetSpecField(column, pattern);
        config.SetProduct(name, {{gost, record}});
    }
};

}  // namespace spec_testing
