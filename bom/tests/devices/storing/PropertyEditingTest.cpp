/*
 * Drives the property dialog of a placed device, ShowDevPropDlg, with dialog answers queued
 * beforehand, and checks the drawing afterwards. A changed choice draws a new block reference and
 * erases the old one, so the tests follow the id that the call hands back and compare it with the
 * one they kept. What tied the old block to its surroundings, such as place, complex data and
 * parent device, must pass to the replacement. Cancelled and failed edits must leave the old block
 * where it is.
 */
#include "bom/devices/storing/DeviceStoring.h"
#include "bom/tests/devices/DeviceDocument.h"
#include "plinth/xdata/HandleText.h"

namespace {

using platform::DialogAnswer;

class PropertyEditing : public DeviceDocument {
protected:
    // The id is passed by reference: after a redraw it names the replacement, so a test that needs
    // the old block must copy the id first.
    bool edit(AcDbObjectId& device) {
        return ShowDevPropDlg(device, catalogue, holder, {0.01}, options, layers);
    }

    // The catalogue's second valve chosen in place of the device's row.
    static void chooseSecondRow() {
        // Three answers: go from the properties to the choice, take row 2 there, and confirm. The
        // view dialog that follows is left to the caller, because cancelling it is a case of its
        // own.
        answer({L"Выбрать"});
        answer({L"OK", {{L"123", L"#2"}}});
        answer({L"OK"});
    }

    bool exists(const AcDbObjectId& id) const {
        // An erased object does not open without asking for erased ones, so a status other than
        // eOk means that the block is gone.
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference.openStatus() == Acad::eOk;
    }
};

TEST_F(PropertyEditing, AChangedDeviceIsRedrawnAtItsPlaceAndTheOldOneErased) {
    const AcDbObjectId old = placeValve(AcGePoint3d(10, 0, 0));
    AcDbObjectId device = old;
    chooseSecondRow();
    answer({L"OK"});
    ASSERT_TRUE(edit(device)) << printed();
    EXPECT_NE(device, old);
    EXPECT_FALSE(exists(old));
    // Exactly one reference is left: the replacement is neither added beside the old block nor
    // lost with it.
    ASSERT_EQ(references(), std::vector<AcDbObjectId>{device});
    CArmature redrawn = read(device);
    EXPECT_EQ(redrawn.GetViewName(), CString(L"План"));
    EXPECT_TRUE(redrawn.GetPosition().isEqualTo(AcGePoint3d(10, 0, 0)));
    // The X axis carried through the block's transform keeps its direction, so the redrawn valve
    // is not turned.
    EXPECT_NEAR(AcGeVector3d(AcGeVector3d::kXAxis)
                    .transformBy(redrawn.GetBlockTransform())
                    .angleTo(AcGeVector3d::kXAxis),
                0.0, 1e-9);
    CString key;
    redrawn.GetKey(key);
    // The valve was placed with Dn 50; the last part of the key, 80, comes from the second
    // catalogue row.
    EXPECT_EQ(key, CString(L"Задвижка;5762;80"));
    EXPECT_FALSE(redrawn.IsView());
    EXPECT_TRUE(redrawn.GetParentHandle().isNull());
    const AcDbObjectPointer<AcDbBlockReference> reference(device, AcDb::kForRead);
    const AcDbObjectPointer<AcDbBlockTableRecord> definition(reference->blockTableRecord(),
                                                             AcDb::kForRead);
    const wchar_t* name = nullptr;
    definition->getName(name);
    // Only the beginning of the definition's name is fixed; what follows it is left open.
    EXPECT_EQ(std::wstring(name).rfind(L"ЗадвижкаПлан", 0), 0u) << name;
}

TEST_F(PropertyEditing, AMemberOfAComplexStaysOne) {
    const AcDbObjectId member = placeValve(AcGePoint3d(10, 0, 0));
    DeviceInfo complex;
    complex.complexNum = 4;
    complex.complexViewNum = 2;
    complex.complexName = L"Узел";
    // The marks are put on the block that the edit will erase, so finding them later proves that
    // they were copied to the new one.
    markComplex(member, complex);
    AcDbObjectId device = member;
    chooseSecondRow();
    answer({L"OK"});
    ASSERT_TRUE(edit(device)) << printed();
    int complexNum = 0;
    int viewNum = 0;
    CString name;
    // checkEntity both reports whether the mark is there and fills the value, hence the start
    // values of 0, which differ from the expected 4 and 2.
    EXPECT_TRUE(utlXData::checkEntity(device, L"COMPLEX", complexNum));
    EXPECT_TRUE(utlXData::checkEntity(device, L"COMVIEWNUM", viewNum));
    EXPECT_TRUE(utlXData::checkEntity(device, L"COMPLEXNAME", name));
    EXPECT_EQ(complexNum, 4);
    EXPECT_EQ(viewNum, 2);
    EXPECT_EQ(name, CString(L"Узел"));
}

TEST_F(PropertyEditing, ADeviceOutsideComplexesGetsNoComplexData) {
    AcDbObjectId device = placeValve(AcGePoint3d(10, 0, 0));
    chooseSecondRow();
    answer({L"OK"});
    ASSERT_TRUE(edit(device)) << printed();
    // Without a value argument only the presence of the mark is tested: a number of 0 written for
    // a device outside complexes would fail here too.
    EXPECT_FALSE(utlXData::checkEntity(device, L"COMPLEX"));
}

// The replacement of a view stays the view of the same device, never of the erased block.
TEST_F(PropertyEditing, AViewKeepsItsDevice) {
    const AcDbObjectId parent = placeValve(AcGePoint3d(0, 0, 0));
    AcDbObjectId viewId = placeValve(AcGePoint3d(10, 0, 0));
    CArmature asView = read(viewId);
    // Saving with a parent turns the placed valve into a view of that parent.
    ASSERT_TRUE(asView.SaveToBlockReference(viewId, parent));
    const AcDbObjectId old = viewId;
    chooseSecondRow();
    answer({L"OK"});
    ASSERT_TRUE(edit(viewId)) << printed();
    CArmature redrawn = read(viewId);
    EXPECT_TRUE(redrawn.IsView());
    CArmature device = read(parent);
    EXPECT_EQ(redrawn.GetParentHandle(), device.GetOwnHandle());
    // asView was read before the edit, so its own handle is that of the block now erased.
    EXPECT_NE(utlXData::handleToStr(redrawn.GetParentHandle()),
              utlXData::handleToStr(asView.GetOwnHandle()));
    EXPECT_FALSE(exists(old));
}

TEST_F(PropertyEditing, NothingChangesWithoutANewChoice) {
    const struct {
        const char* what;
        std::vector<DialogAnswer> answers;
        std::wstring message;
    } cases[] = {
        {"unchanged", {{L"OK"}}, L""},
        {"properties cancelled", {{L"Отмена"}}, L"\nКоманда прервана пользователем."},
        {"view cancelled",
         {{L"Выбрать"}, {L"OK", {{L"123", L"#2"}}}, {L"OK"}, {L"Отмена"}},
         L"\nКоманда прервана пользователем."},
    };
    // The drawing is shared by the rounds and a further valve is placed in each, which gives the
    // three references counted at the end.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        platform::ed::clearCommandLine();
        const AcDbObjectId old = placeValve(AcGePoint3d(10, 0, 0));
        AcDbObjectId device = old;
        for (const DialogAnswer& dialog : each.answers) answer(dialog);
        // A cancelled edit returns true just like an unchanged one; the caller can tell that
        // nothing was redrawn only by the id staying the same.
        EXPECT_TRUE(edit(device));
        EXPECT_EQ(device, old);
        EXPECT_TRUE(exists(old));
        EXPECT_EQ(read(old).GetParamMap(), ParamMap{});
        EXPECT_EQ(printed(), each.message);
        // A leftover answer would mean that an expected dialog was not shown, and it could be
        // taken by a dialog of the next round.
        EXPECT_TRUE(platform::Interaction::instance().TakeUnusedDialogAnswers().empty());
    }
    EXPECT_EQ(references().size(), 3u);
}

TEST_F(PropertyEditing, ADeviceThatCannotBeEditedStays) {
    const AcDbObjectId unknown = placeValve(AcGePoint3d(0, 0, 0));
    // The key is overwritten with a Dn of 999, which the drawing's catalogue does not hold, so the
    // block is a device that cannot be looked up.
    ASSERT_TRUE(utlXData::markEntity(unknown, L"KEY", CString(L"Задвижка;5762;999")));
    const AcDbObjectId sideView = placeValve(AcGePoint3d(0, 0, 0), L"50", L"Сбоку");
    const struct {
        const char* what;
        AcDbObjectId device;
        bool sinkSet;
        std::vector<DialogAnswer> answers;
        std::wstring message;
    } cases[] = {
        {"no sink", unknown, false, {}, L""},
        {"not in the drawing's catalogue",
         unknown,
         true,
         {},
         L"\nИзделие - Задвижка Гост - 5762 не найдено в чертеже"},
        {"no anchors",
         sideView,
         true,
         {{L"Выбрать"}, {L"OK", {{L"123", L"#2"}}}, {L"OK"}, {L"OK"}},
         L"\nВ инструкции рисования не предвидено якорей"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        platform::ed::clearCommandLine();
        // Set anew in each round, because the first case takes the sink away and the later ones
        // need it back.
        InitSpecDLL(each.sinkSet ? sink.get() : nullptr);
        for (const DialogAnswer& dialog : each.answers) answer(dialog);
        AcDbObjectId device = each.device;
        EXPECT_FALSE(edit(device));
        // The "no anchors" case fails after the new device and view were chosen, and even then the
        // old block must not have been erased.
        EXPECT_TRUE(exists(each.device));
        EXPECT_EQ(printed(), each.message);
    }
    // The two blocks placed above and no others: a failed edit leaves no half-made replacement
    // behind.
    EXPECT_EQ(references().size(), 2u);
}

// Stands in for the caller's button handler with fixed results. OnPush returns 7 so that its
// result cannot be mistaken for the 0 given when the dialog does not run.
class CountingPush : public ExecudeButtonPush {
public:
    int OnPush(CString& name, ParamMap& params) override {
        name = L"Кран";
        params = {{L"Dn", L"15"}};
        return 7;
    }
    AcDbObjectId GetObjectId() override { return object; }
    CCatalogue* GetCatalogue() override { return nullptr; }

    AcDbObjectId object;
};

TEST_F(PropertyEditing, TheButtonsResultComesBack) {
    CountingPush push;
    push.object = placeValve(AcGePoint3d(0, 0, 0));
    answer({L"Выбрать"});
    // Closing the dialog by cancel does not discard the result of the button pressed before it.
    answer({L"Отмена"});
    EXPECT_EQ(ShowDevPropDlgExecudeSellect(&push, nullptr), 7);
    // No answers are queued for this call or the last one: without a handler, or without a sink,
    // the result is 0.
    EXPECT_EQ(ShowDevPropDlgExecudeSellect(nullptr, nullptr), 0);
    InitSpecDLL(nullptr);
    EXPECT_EQ(ShowDevPropDlgExecudeSellect(&push, nullptr), 0);
    EXPECT_EQ(printed(), L"");
}

}  // namespace
