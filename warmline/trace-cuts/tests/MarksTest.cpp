/*
 * Writes devices and nets as named marks on drawing entities and checks what a fresh object reads
 * back from them. DrawnDevice first draws a block reference with serialized parameters; WriteMarks
 * then adds the object's own values, and Mark or a second object with the same entity id reads
 * them. A net has no entity of its own here: it borrows that of a device, the pipe in DrawnNet,
 * and names its other drawn devices by handle. The tests share a fixture that supplies the drawing
 * and registers the device sink.
 */
#include <gtest/gtest.h>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/devices/storing/DeviceStoring.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

using namespace wl;
using cuttest::Device;

namespace {

// The host's device register for devices that keep their data themselves: it registers and
// fetches nothing.
class SelfStoringSink : public INewDeviceNotify {
public:
    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString&, const CString&, IDevice*) override { return CString(); }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }
};

// The sink has to be registered before a device is serialized and must outlive that registration.
// The destructor body runs before the members are destroyed, so the pointer is taken back while
// sink still exists.
class TraceCutMarks : public dbtest::DrawingTest {
protected:
    TraceCutMarks() { InitSpecDLL(&sink); }
    ~TraceCutMarks() override { InitSpecDLL(nullptr); }

    // A block reference carrying a device with the parameters.
    AcDbObjectId DrawnDevice(ParamMap parameters = {}) {
        // The reference points to no block definition, since the tests need it only as an entity
        // to hang data on.
        const AcDbObjectId id = add(new AcDbBlockReference(AcGePoint3d(), AcDbObjectId::kNull));
        // The map is taken by value, so the caller's parameters don't gain this key. It isn't a
        // device parameter either: a device read back must not list it.
        parameters[L"XDATASAVE"] = L"";
        // Anchors come in pairs: a point and the direction it points to.
        AcArray<AcGePoint3d> anchors;
        anchors.append(AcGePoint3d());
        anchors.append(AcGePoint3d(-1, 0, 0));
        // EXPECT is needed here because the ASSERT macros return without a value and can't be used
        // in a function that returns an id.
        EXPECT_TRUE(
            SerializeObject(id, AcDbObjectId::kNull, cdView{}, parameters, L"Труба", anchors));
        return id;
    }

    // The result of checkEntity is dropped, so a key that sets no value shows up as "(none)" in
    // the failed comparison instead of passing for an empty mark.
    static CString Mark(const AcDbObjectId& id, const wchar_t* key) {
        CString value = L"(none)";
        utlXData::checkEntity(id, key, value);
        return value;
    }

    // The net of a pipe, an insulation and a support, all but the support drawn.
    TraceCutNetProp DrawnNet() {
        TraceCutNetProp net;
        net.SetNet(BaseModel::CNet(L"Т1", L"подача", 5, 150, 1.6,
                                   BaseModel::NetFlags{true, false, true, L"Т2"}, 31));
        net.SetNetNumber(2);
        net.SetLeft(150);
        net.SetRight(75.5);
        // Small enough to vanish in the short number form: the height mark reads "0", not "0.004".
        net.SetHeight(0.004);
        net.SetWidth(500);
        TraceCutDevice pipe = Device(kPipePurpose);
        pipe.SetObjectId(DrawnDevice({{L"D, мм", L"108"}}));
        TraceCutDevice insulation = Device(kInsulationPurpose);
        insulation.SetObjectId(DrawnDevice({{L"si, мм", L"50"}}));
        // Insulation goes in ahead of the pipe on purpose. Reading must still put the pipe first,
        // so the order here can't be what produces it.
        net.AppendDevice(insulation);
        net.AppendDevice(pipe);
        // The support gets no entity id, so it has no handle to write and is lost when the net is
        // read from the drawing.
        net.AppendDevice(Device(kSupportMarking));
        // Net marks and pipe marks live on the same entity, which is why the pipe needs no
        // "device" handle.
        net.SetObjectId(pipe.GetObjectId());
        return net;
    }

    SelfStoringSink sink;
};

TEST_F(TraceCutMarks, ADeviceIsMarkedAndReadBack) {
    TraceCutDevice device(L"Труба", L"Труба", L"ГОСТ 10704", L"Разрез", L"3D");
    device.x = 12.34567;
    device.y = -1;
    // The five-argument constructor starts readOnly at 1, so a 0 on the entity shows that the
    // field itself was written.
    device.readOnly = 0;
    device.SetObjectId(DrawnDevice({{L"D, мм", L"57"}}));
    ASSERT_TRUE(device.WriteMarks());
    // Coordinates are stored as text with four decimals: 12.34567 becomes "12.3457" and -1 becomes
    // "-1.0000".
    EXPECT_EQ(Mark(device.GetObjectId(), L"posx"), L"12.3457");
    EXPECT_EQ(Mark(device.GetObjectId(), L"posy"), L"-1.0000");
    EXPECT_EQ(Mark(device.GetObjectId(), L"read-only"), L"0");

    TraceCutDevice read;
    read.SetObjectId(device.GetObjectId());
    ASSERT_TRUE(read.ReadMarks());
    // The rounding is permanent. The fifth decimal of 12.34567 is gone, so the value read equals
    // the text and not the original number.
    EXPECT_DOUBLE_EQ(read.x, 12.3457);
    EXPECT_EQ(read.gost, L"ГОСТ 10704");
    EXPECT_EQ(read.view2d, L"Разрез");
    EXPECT_EQ(read.readOnly, 0);
    // The diameter was given only to DrawnDevice, so it comes from the data serialized on the
    // entity, not from a mark.
    EXPECT_EQ(read.parameters.at(L"D, мм"), L"57");
    EXPECT_EQ(read.parameters.count(L"XDATASAVE"), 0u);
}

TEST_F(TraceCutMarks, OnlyTheTextOneIsReadOnly) {
    for (const wchar_t* text : {L"1", L"0", L"yes", L""}) {
        TraceCutDevice device;
        device.SetObjectId(DrawnDevice());
        ASSERT_TRUE(device.WriteMarks());
        ASSERT_TRUE(utlXData::markEntity(device.GetObjectId(), L"read-only", CString(text)));
        // 7 is a value that reading never yields, so a field left untouched would fail for each of
        // the four texts.
        device.readOnly = 7;
        ASSERT_TRUE(device.ReadMarks());
        EXPECT_EQ(device.readOnly, CString(text) == L"1" ? 1 : 0) << platform::WideToUtf8(text);
    }
}

TEST_F(TraceCutMarks, ADeviceWithoutEntityOrMarksIsNotRead) {
    TraceCutDevice device;
    // With a null object id there is nothing to write to or read from, and both calls report it by
    // returning false.
    EXPECT_FALSE(device.WriteMarks());
    EXPECT_FALSE(device.ReadMarks());
    device.SetObjectId(DrawnDevice());
    // One mark out of the set is not enough. Reading takes the purpose, then fails on what is
    // absent, without undoing the first field.
    ASSERT_TRUE(utlXData::markEntity(device.GetObjectId(), L"purpose", CString(L"Опора")));
    EXPECT_FALSE(device.ReadMarks());
    EXPECT_EQ(device.purpose, L"Опора");  // what was read stays
}

TEST_F(TraceCutMarks, ANetNamesItsOtherDrawnDevicesWithoutGaps) {
    TraceCutNetProp net = DrawnNet();
    ASSERT_TRUE(net.WriteMarks());
    const AcDbObjectId id = net.GetObjectId();
    EXPECT_EQ(Mark(id, L"left"), L"150");
    EXPECT_EQ(Mark(id, L"right"), L"75.5");
    EXPECT_EQ(Mark(id, L"height"), L"0");
    EXPECT_EQ(Mark(id, L"width"), L"500");
    EXPECT_EQ(Mark(id, L"id"), L"31");
    EXPECT_EQ(Mark(id, L"agent"), L"5");
    EXPECT_EQ(Mark(id, L"pair"), L"Т2");
    // The starting values differ from the expected 2, 1 and 0, so a call that returns true without
    // filling its output is caught.
    int number = 0, force = -1, fromSource = -1;
    EXPECT_TRUE(utlXData::checkEntity(id, L"net-num", number));
    EXPECT_TRUE(utlXData::checkEntity(id, L"force", force));
    EXPECT_TRUE(utlXData::checkEntity(id, L"from-sorce", fromSource));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(force, 1);
    EXPECT_EQ(fromSource, 0);
    AcDbHandle handle;
    // Numbering counts the handles written, not the positions in the device list. The pipe is
    // skipped as the net's own entity and the support for having none, which leaves the insulation
    // as device0 and no device1.
    ASSERT_TRUE(utlXData::checkEntity(id, L"device0", handle));
    EXPECT_EQ(handle, net.GetDevices()[0].GetObjectId().handle());
    EXPECT_FALSE(utlXData::checkEntity(id, L"device1", handle));
}

TEST_F(TraceCutMarks, ANetWithoutPipeIsNotMarked) {
    TraceCutNetProp net;
    net.SetMarking(L"Т1");
    TraceCutDevice insulation = Device(kInsulationPurpose);
    insulation.SetObjectId(DrawnDevice());
    net.AppendDevice(insulation);
    // The net does have an entity, so the refusal comes from the absence of a pipe and not from a
    // null id. The net number mark must not be left behind either.
    net.SetObjectId(insulation.GetObjectId());
    EXPECT_FALSE(net.WriteMarks());
    EXPECT_FALSE(utlXData::checkEntity(net.GetObjectId(), L"net-num"));
}

TEST_F(TraceCutMarks, ANetReadsBackFromItsEntity) {
    TraceCutNetProp net = DrawnNet();
    // Each drawn device is marked as well, because DrawnDevice serializes them all under the same
    // name and the insulation purpose has to come from its marks. The support is passed over, as
    // WriteMarks fails without an entity.
    for (TraceCutDevice& device : net.GetDevices())
        if (!device.GetObjectId().isNull()) {
            ASSERT_TRUE(device.WriteMarks());
        }
    ASSERT_TRUE(net.WriteMarks());
    TraceCutNetProp read;
    read.SetObjectId(net.GetObjectId());
    ASSERT_TRUE(read.LoadFromDrawing());
    EXPECT_EQ(read.GetNetNumber(), 2);
    EXPECT_DOUBLE_EQ(read.GetLeft(), 150);
    EXPECT_DOUBLE_EQ(read.GetRight(), 75.5);
    EXPECT_DOUBLE_EQ(read.GetWidth(), 500);
    ASSERT_NE(read.GetNet(), nullptr);
    EXPECT_EQ(read.GetNet()->GetId(), 31);
    EXPECT_EQ(read.GetDescription(), L"подача");
    EXPECT_EQ(read.GetNet()->GetAgentId(), 5);
    EXPECT_DOUBLE_EQ(read.GetNet()->GetProjectionPressure(), 1.6);
    EXPECT_EQ(read.GetNet()->GetFlags(), (BaseModel::NetFlags{true, false, true, L"Т2"}));
    // Three devices were in the net, two come back: the pipe from the net's entity, then the
    // insulation through device0.
    ASSERT_EQ(read.GetDevices().size(), 2u);
    EXPECT_EQ(read.GetDevices()[0].purpose, kPipePurpose);
    EXPECT_EQ(read.GetDevices()[0].GetObjectId(), net.GetObjectId());
    EXPECT_EQ(read.GetDevices()[1].purpose, kInsulationPurpose);
    EXPECT_EQ(read.GetDevices()[1].parameters.at(L"si, мм"), L"50");
    EXPECT_DOUBLE_EQ(read.GetPipeDiameter(), 108);
}

TEST_F(TraceCutMarks, AGapInTheHandlesEndsTheDevices) {
    TraceCutNetProp net = DrawnNet();
    ASSERT_TRUE(net.WriteMarks());
    const AcDbObjectId later = DrawnDevice();
    // The net has device0 but no device1, so the reader stops before device2 even though that
    // handle is valid. The count stays at the pipe plus one.
    ASSERT_TRUE(utlXData::markEntity(net.GetObjectId(), L"device2", later.handle()));
    TraceCutNetProp read;
    read.SetObjectId(net.GetObjectId());
    ASSERT_TRUE(read.LoadFromDrawing());
    EXPECT_EQ(read.GetDevices().size(), 2u);
}

TEST_F(TraceCutMarks, ANetWithoutPairMarkIsNotRead) {
    TraceCutNetProp net = DrawnNet();
    ASSERT_TRUE(net.WriteMarks());
    const AcDbObjectId id = net.GetObjectId();
    // A fresh entity takes every net mark but "pair".
    TraceCutNetProp partial = DrawnNet();
    const AcDbObjectId bare = DrawnDevice();
    int number = 2;
    ASSERT_TRUE(utlXData::markEntity(bare, L"net-num", number));
    for (const wchar_t* key : {L"left", L"right", L"height", L"width", L"id", L"marking",
                               L"description", L"agent", L"temperature", L"pressure"})
        ASSERT_TRUE(utlXData::markEntity(bare, key, Mark(id, key)));
    ASSERT_TRUE(utlXData::markEntity(bare, L"force", 1));
    ASSERT_TRUE(utlXData::markEntity(bare, L"from-sorce", 0));
    partial.SetObjectId(bare);
    EXPECT_FALSE(partial.LoadFromDrawing());
    EXPECT_DOUBLE_EQ(partial.GetLeft(), 150);
    // DrawnNet gave this net a base net, so null means that the failed load dropped it. Callers
    // can't count on the old one after a false result.
    EXPECT_EQ(partial.GetNet(), nullptr);
    // The mark has to exist even for a net without a pair. Once it is there the same entity loads,
    // and m_Pair comes out false.
    ASSERT_TRUE(utlXData::markEntity(bare, L"pair", CString()));
    ASSERT_TRUE(partial.LoadFromDrawing());
    EXPECT_FALSE(partial.GetNet()->GetFlags().m_Pair);
}

TEST_F(TraceCutMarks, WithoutAWorkingDrawingOnlyThePipeIsRead) {
    TraceCutNetProp net = DrawnNet();
    ASSERT_TRUE(net.WriteMarks());
    // The net's own entity is reached by object id, but device0 is a handle and needs a database
    // to be resolved. Without a working one the pipe is read and the load then fails.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    TraceCutNetProp read;
    read.SetObjectId(net.GetObjectId());
    EXPECT_FALSE(read.LoadFromDrawing());
    EXPECT_EQ(read.GetDevices().size(), 1u);
    // The checks since the switch are EXPECTs, which don't leave the test, so this line is reached
    // even when they fail and the drawing is working again afterwards.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

}  // namespace
