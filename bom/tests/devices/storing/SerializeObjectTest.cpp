/*
 * Calls SerializeObject on block references placed in the model space and checks the data written
 * to them and the registration in the drawing's catalogue. The first test goes through the ways a
 * sink can accept or refuse a device, the second reads a stored device back, and the third offers
 * an object of another class. Success means both the registration and the data on the object;
 * after a failure the object must carry no device data.
 */
#include <functional>

#include "bom/devices/storing/DeviceStoring.h"
#include "bom/tests/devices/DeviceDocument.h"
#include "platform/db/entities/Line.h"
#include "plinth/database/SpaceEntities.h"

namespace {

class SerializeObjectTest : public DeviceDocument {
protected:
    SerializeObjectTest() {
        auto* reference = new AcDbBlockReference(AcGePoint3d(3, 4, 0), AcDbObjectId::kNull);
        // The call fills block with the new id. A constructor cannot use the ASSERT macros, which
        // return from the function, hence EXPECT.
        EXPECT_EQ(cmnAcadDB::addToModelSpace(reference, block), Acad::eOk);
        anchors.append(AcGePoint3d(0, 0, 0));
        anchors.append(AcGePoint3d(-1, 0, 0));
    }

    bool serialize(const AcDbObjectId& target, const ParamMap& params) const {
        // The null second argument stands where a parent would be given: the stored device reads
        // back as no view.
        return SerializeObject(target, AcDbObjectId::kNull,
                               view(L"Задвижка", L"5762", L"План", kValvePlan), params,
                               L"ЗадвижкаПлан", anchors);
    }

    AcDbObjectId block;
    AcArray<AcGePoint3d> anchors;
};

TEST_F(SerializeObjectTest, StoresTheDeviceOrSaysWhyNot) {
    const ParamMap registered{{L"ГОСТ", L"5762"}, {L"Dn", L"50"}};
    // With XDATASAVE among the parameters a device is stored even if the sink refuses a key; the
    // "no key" case shows the same refusal without it failing.
    const ParamMap selfStored{{L"ГОСТ", L"5762"}, {L"Dn", L"50"}, {L"XDATASAVE", L""}};
    const struct {
        const char* what;
        std::function<void(DrawingSink&)> set;
        bool sinkSet;
        ParamMap params;
        bool stored;
        // nullptr means that the key is not compared, as in the cases where nothing is stored.
        const wchar_t* key;
        std::wstring message;
    } cases[] = {
        {"registered", [](DrawingSink&) {}, true, registered, true, L"Задвижка;5762;50", L""},
        {"self-stored", [](DrawingSink& s) { s.refuseEveryKey = true; }, true, selfStored, true,
         L"", L""},
        {"no sink", [](DrawingSink&) {}, false, registered, false, nullptr, L""},
        {"no key", [](DrawingSink& s) { s.refuseEveryKey = true; }, true, registered, false,
         nullptr, L""},
        {"refused", [](DrawingSink& s) { s.refuseEveryRegistration = true; }, true, registered,
         false, nullptr, L"\nНе удалось добавить изделие - Задвижка Гост - 5762 в чертеж"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        platform::ed::clearCommandLine();
        AcDbObjectId target;
        // A new reference for each case, since data left by an earlier success would hide a later
        // failure.
        ASSERT_EQ(cmnAcadDB::addToModelSpace(
                      new AcDbBlockReference(AcGePoint3d(3, 4, 0), AcDbObjectId::kNull), target),
                  Acad::eOk);
        DrawingSink fresh;
        // The pattern makes Dn the last part of the key: Dn 50 gives "Задвижка;5762;50".
        fresh.keyPattern = L"[Dn]";
        each.set(fresh);
        InitSpecDLL(each.sinkSet ? &fresh : nullptr);
        EXPECT_EQ(serialize(target, each.params), each.stored);
        EXPECT_EQ(printed(), each.message);
        // DEVNAME is there exactly when the call reports success, so a refusal leaves no partly
        // written device.
        EXPECT_EQ(utlXData::checkEntity(target, L"DEVNAME"), each.stored);
        if (each.key != nullptr) {
            // The start value stays if the mark is missing, so a missing KEY is not taken for the
            // expected one.
            CString key = L"(none)";
            utlXData::checkEntity(target, L"KEY", key);
            EXPECT_EQ(key, CString(each.key));
        }
    }
}

TEST_F(SerializeObjectTest, TheStoredDeviceReadsBackWholeWithItsAnchors) {
    ASSERT_TRUE(serialize(block, {{L"ГОСТ", L"5762"}, {L"Dn", L"80"}}));
    CArmature device = read(block);
    EXPECT_EQ(device.GetName(), CString(L"Задвижка"));
    EXPECT_EQ(device.GetViewName(), CString(L"План"));
    EXPECT_EQ(device.GetParamMap().at(L"Dn"), CString(L"80"));
    ASSERT_EQ(device.GetAnchors().length(), 2);
    // The block stands at 3,4 but the anchor comes back as -1,0, as it was given and not moved by
    // the block's position.
    EXPECT_EQ(device.GetAnchors()[1], AcGePoint3d(-1, 0, 0));
    EXPECT_FALSE(device.IsView());
    // A second sink finds the device in its catalogue, so the registration lives in the drawing
    // and not only in the sink that made it.
    DrawingSink reread;
    EXPECT_EQ(reread.catalog().GetDevices().at(L"Задвижка;5762;80").at(L"Dn"), CString(L"80"));
}

TEST_F(SerializeObjectTest, AnObjectThatIsNoBlockReferenceIsNotWritten) {
    AcDbObjectId line;
    ASSERT_EQ(cmnAcadDB::addToModelSpace(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)), line),
              Acad::eOk);
    EXPECT_FALSE(serialize(line, {{L"ГОСТ", L"5762"}, {L"Dn", L"50"}}));
    EXPECT_EQ(printed(), L"\nНе удалось сохранить данные в объект.");
    EXPECT_FALSE(utlXData::checkEntity(line, L"KEY"));
}

}  // namespace
