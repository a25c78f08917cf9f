/*
 * Saves a device into the extended data of a block reference and reads it back, checking both the
 * stored items and the device that results. SaveToBlockReference writes one application per item
 * and also updates the device's own handle and view state; LoadFromBlockReference fills a fresh
 * device from the same items. Most tests save first, then alter the reference or the device, and
 * load again to see what a missing, copied or outdated item does. The fixture's device is
 * registered, has base and own parameters and carries two pairs of anchors.
 */
#include <gtest/gtest.h>

#include "bom/construction/device/Armature.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "platform/db/entities/Attribute.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"

namespace {

AcArray<AcGePoint3d> Points(std::initializer_list<AcGePoint3d> points) {
    AcArray<AcGePoint3d> array;
    for (const AcGePoint3d& point : points) array.append(point);
    return array;
}

class DeviceOnBlock : public DeviceDrawing {
protected:
    // Only the reference is placed here; nothing is saved yet, so each test chooses the parent and
    // may change the device first.
    DeviceOnBlock() : reference(place(AcGePoint3d(10, 20, 0))) {
        cdView view;
        view.product = L"Отвод";
        view.gost = L"ГОСТ 17375";
        view.name = L"3М вид";
        device = CArmature({{L"Ду", L"100"}}, view, L"OTV", false);
        device.SetKey(L"K-1");
        // The brackets in [3] clash with those that delimit names and values in the stored map, so
        // this value tests the escaping.
        device.SetParamMap({{L"L", L"7"}, {L"Узел", L"[3]"}});
        device.SetAnchors(Points({{0, 0, 0}, {-1, 0, 0}, {2.5, 0, 1}, {3, 0, 1}}));
    }

    // Gives an object's handle in the text form used for the stored handles, so the two can be
    // compared directly.
    static CString handleText(const AcDbObjectId& id) {
        const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
        AcDbHandle handle;
        object->getAcDbHandle(handle);
        return utlXData::handleToStr(handle);
    }

    AcDbObjectId reference;
    CArmature device;
};

TEST_F(DeviceOnBlock, SavedItemsStandUnderTheirApplications) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    EXPECT_EQ(text(reference, L"KEY"), CString(L"K-1"));
    // Only the device's own parameters are stored; the base parameter Ду is not among them. Inside
    // a value each bracket becomes a round one after the character U+E000, so [3] cannot end the
    // value early.
    EXPECT_EQ(text(reference, L"MAP"), CString(L"[L][7][Узел][\uE000(3\uE000)]"));
    EXPECT_EQ(text(reference, L"THISHANDLE"), handleText(reference));
    // Without a parent the item is still written, holding the text of a null handle.
    EXPECT_EQ(text(reference, L"PARENTHANDLE"), utlXData::handleToStr(AcDbHandle()));
    // Starts at -1, so a 0 afterwards must have been read from the reference.
    int isView = -1;
    EXPECT_TRUE(utlXData::checkEntity(reference, L"ISVIEW", isView));
    EXPECT_EQ(isView, 0);
    EXPECT_EQ(text(reference, L"DEVNAME"), CString(L"Отвод"));
    EXPECT_EQ(text(reference, L"GOST"), CString(L"ГОСТ 17375"));
    EXPECT_EQ(text(reference, L"VIEWNAME"), CString(L"3М вид"));
    // Anchors are numbered from 0 with one application per coordinate and six decimals. Four
    // anchors end at ANCHOR3, so ANCHOR4x must not exist.
    EXPECT_EQ(text(reference, L"ANCHOR1x"), CString(L"-1.000000"));
    EXPECT_EQ(text(reference, L"ANCHOR2z"), CString(L"1.000000"));
    EXPECT_EQ(text(reference, L"ANCHOR3x"), CString(L"3.000000"));
    EXPECT_FALSE(has(reference, L"ANCHOR4x"));
    EXPECT_FALSE(device.IsView());
    EXPECT_EQ(utlXData::handleToStr(device.GetOwnHandle()), handleText(reference));
}

TEST_F(DeviceOnBlock, ASavedDeviceReadsBackWhole) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    CArmature read;
    ASSERT_TRUE(read.LoadFromBlockReference(reference));
    CString key;
    read.GetKey(key);
    EXPECT_EQ(key, CString(L"K-1"));
    EXPECT_EQ(read.GetParamMap(), device.GetParamMap());
    // A registered device fetches its base parameters through its key.
    EXPECT_TRUE(read.GetBaseParams().empty());
    EXPECT_EQ(read.GetName(), CString(L"Отвод"));
    EXPECT_EQ(read.GetViewGOST(), CString(L"ГОСТ 17375"));
    EXPECT_EQ(read.GetViewName(), CString(L"3М вид"));
    ASSERT_EQ(read.GetAnchors().length(), 4);
    EXPECT_TRUE(read.GetAnchors()[2].isEqualTo(AcGePoint3d(2.5, 0, 1)));
    EXPECT_TRUE(read.GetPosition().isEqualTo(AcGePoint3d(10, 20, 0)));
    // The reference was placed without rotation or scale, so its transform is the plain shift to
    // (10, 20).
    EXPECT_TRUE(read.GetBlockTransform().isEqualTo(AcGeMatrix3d::translation({10, 20, 0})));
    EXPECT_EQ(read.GetOwnHandle(), device.GetOwnHandle());
    EXPECT_FALSE(read.IsView());
    EXPECT_TRUE(read.GetParentHandle().isNull());
    EXPECT_FALSE(read.IsExemptFromRegistration());
}

TEST_F(DeviceOnBlock, AViewKeepsItsParent) {
    const AcDbObjectId parent = place(AcGePoint3d(0, 0, 0));
    ASSERT_TRUE(device.SaveToBlockReference(reference, parent));
    EXPECT_TRUE(device.IsView());
    EXPECT_EQ(text(reference, L"PARENTHANDLE"), handleText(parent));
    CArmature read;
    ASSERT_TRUE(read.LoadFromBlockReference(reference));
    EXPECT_TRUE(read.IsView());
    EXPECT_EQ(utlXData::handleToStr(read.GetParentHandle()), handleText(parent));
}

// A line has a valid id but cannot be a parent: the save succeeds as if no parent had been given,
// and the stored parent handle is null.
TEST_F(DeviceOnBlock, AParentThatIsNoBlockReferenceMakesNoView) {
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    ASSERT_TRUE(device.SaveToBlockReference(reference, line));
    EXPECT_FALSE(device.IsView());
    EXPECT_EQ(text(reference, L"PARENTHANDLE"), utlXData::handleToStr(AcDbHandle()));
}

TEST_F(DeviceOnBlock, ACopyReadsWithoutItsOriginalsParent) {
    // Saved as a view, so that the copy has a parent to lose. The copied data still holds the
    // original's THISHANDLE, which differs from the handle the copy has.
    ASSERT_TRUE(device.SaveToBlockReference(reference, place(AcGePoint3d(0, 0, 0))));
    const AcDbObjectId copy = copyOf(reference);
    CArmature read;
    ASSERT_TRUE(read.LoadFromBlockReference(copy));
    EXPECT_FALSE(read.IsView());
    EXPECT_TRUE(read.GetParentHandle().isNull());
    EXPECT_EQ(utlXData::handleToStr(read.GetOwnHandle()), handleText(copy));
    // copyOf places the copy at (50, 0, 0), so the position comes from the reference itself and
    // not from the copied data.
    EXPECT_TRUE(read.GetPosition().isEqualTo(AcGePoint3d(50, 0, 0)));
    EXPECT_EQ(read.GetAnchors().length(), 4);
}

TEST_F(DeviceOnBlock, AReferenceWithoutKeyIsAnOldSelfStoredDevice) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    {
        AcDbObjectPointer<AcDbObject> object(reference, AcDb::kForWrite);
        // Setting extended data without any values removes KEY from the reference. The inner block
        // closes the object again before the load opens it.
        ArxDbgAppXdata nothing(L"KEY", db.get());
        ASSERT_EQ(nothing.setXdata(object.object()), Acad::eOk);
    }
    CArmature read;
    ASSERT_TRUE(read.LoadFromBlockReference(reference));
    CString key;
    read.GetKey(key);
    EXPECT_EQ(key, CString(L"MAYBEOLD"));
    EXPECT_TRUE(read.IsExemptFromRegistration());
}

TEST_F(DeviceOnBlock, ASelfStoredDeviceReadsItsParametersAsItsBase) {
    // With XDATASAVE in the stored map there is no key to fetch base parameters by, so the map
    // itself becomes the base. The Ду = 100 given at construction is not stored.
    device.SetParamMap({{L"XDATASAVE", L""}, {L"Ду", L"80"}});
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    CArmature read;
    ASSERT_TRUE(read.LoadFromBlockReference(reference));
    EXPECT_EQ(read.GetBaseParams(), (ParamMap{{L"XDATASAVE", L""}, {L"Ду", L"80"}}));
}

TEST_F(DeviceOnBlock, AnOddAnchorCountEmptiesTheAnchorsAndFails) {
    device.SetAnchors(AcArray<AcGePoint3d>());
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    // Anchor 0 is complete but anchor 1 has only its x, so the anchors cannot be read as whole
    // pairs.
    mark(reference, L"ANCHOR0x", L"1");
    mark(reference, L"ANCHOR0y", L"2");
    mark(reference, L"ANCHOR0z", L"3");
    mark(reference, L"ANCHOR1x", L"4");
    CArmature read;
    // Given anchors beforehand to show that a failed load empties them and does not leave the old
    // ones standing.
    read.SetAnchors(Points({{9, 9, 9}, {8, 8, 8}}));
    EXPECT_FALSE(read.LoadFromBlockReference(reference));
    EXPECT_TRUE(read.GetAnchors().isEmpty());
}

TEST_F(DeviceOnBlock, AResaveWithFewerAnchorsLeavesNoneOfTheOldOnes) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    // Going from four anchors to two must remove ANCHOR2 and ANCHOR3. Left in place, they would be
    // read back as a second pair.
    device.SetAnchors(Points({{1, 1, 1}, {2, 2, 2}}));
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    EXPECT_FALSE(has(reference, L"ANCHOR2x"));
    EXPECT_FALSE(has(reference, L"ANCHOR3z"));
    CArmature read;
    ASSERT_TRUE(read.LoadFromBlockReference(reference));
    EXPECT_EQ(read.GetAnchors().length(), 2);
}

// Uses WithParamInterface because DeviceOnBlock already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class MissingItems : public DeviceOnBlock, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(MissingItems, FailTheRead) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, place(AcGePoint3d(0, 0, 0))));
    {
        AcDbObjectPointer<AcDbObject> object(reference, AcDb::kForWrite);
        ArxDbgAppXdata nothing(GetParam(), db.get());
        ASSERT_EQ(nothing.setXdata(object.object()), Acad::eOk);
    }
    CArmature read;
    EXPECT_FALSE(read.LoadFromBlockReference(reference));
}

// KEY is not listed, since a reference without it still loads, as an old self-stored device.
INSTANTIATE_TEST_SUITE_P(Required, MissingItems,
                         testing::Values(L"THISHANDLE", L"PARENTHANDLE", L"ISVIEW", L"DEVNAME",
                                         L"GOST", L"VIEWNAME"));

TEST_F(DeviceOnBlock, OnlyBlockReferencesCarryDevices) {
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    CArmature read;
    EXPECT_FALSE(read.LoadFromBlockReference(line));
    EXPECT_FALSE(read.LoadFromBlockReference(AcDbObjectId::kNull));
    EXPECT_FALSE(read.ReadFromObject(nullptr));
    // The save refuses as well, and the missing KEY shows that nothing was written to the line.
    EXPECT_FALSE(device.SaveToBlockReference(line, AcDbObjectId::kNull));
    EXPECT_FALSE(has(line, L"KEY"));
}

TEST_F(DeviceOnBlock, AttributesCarryTheBaseParametersWhenAsked) {
    // The last argument turns attributes on, and the base parameters supply their tags and values.
    CArmature attributed({{L"Ду", L"100"}, {L"Тип", L"А"}}, device.GetView(), L"OTV", true);
    ASSERT_TRUE(attributed.SaveToBlockReference(reference, AcDbObjectId::kNull));
    AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForRead);
    CString value;
    // Starts as true, so the false checked below must come from the attribute, which is added
    // invisible.
    bool visible = true;
    ASSERT_TRUE(cmnAcadDB::LoadAttribute(block.object(), L"Тип", value, visible));
    EXPECT_EQ(value, CString(L"А"));
    EXPECT_FALSE(visible);
    ASSERT_TRUE(cmnAcadDB::LoadAttribute(block.object(), L"Ду", value, visible));
    EXPECT_EQ(value, CString(L"100"));
}

// The fixture's device has Ду in its base but was constructed with the flag off.
TEST_F(DeviceOnBlock, WithoutTheFlagNoAttributesAreAdded) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForRead);
    CString value;
    bool visible = true;
    EXPECT_FALSE(cmnAcadDB::LoadAttribute(block.object(), L"Ду", value, visible));
}

}  // namespace
