/*
 * Plays whole sessions of CDeviceViewManager's interactive operations: inserting devices,
 * assembling them at anchors, adding views and building complexes. Dialog answers and typed
 * command-line input are queued before the call, since the operation consumes them while it runs
 * and returns only when it ends. The tests then compare three things that must agree: the blocks
 * in the drawing, the marks on them and the manager's records. Valves placed by the fixture do not
 * pass through the manager, so the tests that build on them call Load first.
 */
#include "bom/devices/views/DeviceViewManager.h"
#include "bom/tests/devices/DeviceDocument.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/db/entities/Line.h"
#include "plinth/database/SpaceEntities.h"

namespace {

using platform::DialogAnswer;

// The interactive operations with the user's answers queued in the order they are asked.
class DeviceCommands : public DeviceDocument {
protected:
    // The interactive form, which goes on asking for devices until it is cancelled or a choice
    // cannot be drawn. In these tests it returns true for either ending, so the result alone does
    // not tell whether anything was placed.
    bool insert(DeviceInfo& record) {
        return manager.Insert(record, catalogue, holder, {0.01}, options, layers);
    }
    bool assemble() { return manager.Assembly(catalogue, holder, rules, {0.01}, options, layers); }
    bool createComplex(DeviceInfo& record) {
        return manager.CreateComplexDevice(record, catalogue, holder, rules, {0.01}, options,
                                           layers);
    }
    bool createComplexView() {
        return manager.CreateComplexDeviceView(catalogue, holder, rules, {0.01}, options, layers);
    }

    // The valve of the row chosen, in its first view, placed by hand at the point.
    static void chooseValve(const wchar_t* at, const wchar_t* row = L"#1") {
        answer({L"OK", {{L"123", row}}});
        answer({L"OK"});
        type({at, L""});
    }
    // Three answers: leave the rules dialog, then accept the device and the view first offered. No
    // point is typed here, because a device joined at an anchor needs none; tests that place by
    // hand add it themselves.
    static void leaveRulesAndChooseValve() {
        answer({L"150"});
        answer({L"OK"});
        answer({L"OK"});
    }
    static void join(const AcDbObjectId& id, int complexNum, int viewNum) {
        DeviceInfo info;
        info.complexNum = complexNum;
        info.complexViewNum = viewNum;
        markComplex(id, info);
    }
    static CString text(const AcDbObjectId& id, const wchar_t* application) {
        // The start value is one that the tests never expect, so a missing mark shows up as a
        // mismatch; number() does the same with -99.
        CString value = L"(none)";
        utlXData::checkEntity(id, application, value);
        return value;
    }
    static int number(const AcDbObjectId& id, const wchar_t* application) {
        int value = -99;
        utlXData::checkEntity(id, application, value);
        return value;
    }
    // Returns a copy, which later operations do not change, and an empty list for a name the
    // collection does not hold, where at() would throw.
    std::vector<DeviceInfo> records(const wchar_t* name = L"Задвижка") {
        const auto found = manager.GetDevicesCollection().find(name);
        return found == manager.GetDevicesCollection().end() ? std::vector<DeviceInfo>()
                                                             : found->second;
    }
    static std::vector<DialogAnswer> unused() {
        return platform::Interaction::instance().TakeUnusedDialogAnswers();
    }

    tracing::CSystemRulesHolder rules;
    // Its collection starts empty and is filled by Load and by the manager's own insertions.
    CDeviceViewManager manager;
};

TEST_F(DeviceCommands, InsertionPlacesDevicesWithTheRecordsComplexDataUntilCancelled) {
    DeviceInfo record;
    record.complexNum = 3;
    record.collectionType = 7;
    chooseValve(L"5,6");
    chooseValve(L"20,0", L"#2");
    // Answers the device dialog shown after the second valve, which ends the loop.
    answer({L"Отмена"});
    EXPECT_TRUE(insert(record));
    const std::vector<AcDbObjectId> placed = references();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(read(placed[0]).GetPosition().isEqualTo(AcGePoint3d(5, 6, 0)));
    // The record passed in serves as a template: its complex data is still applied to the second
    // device.
    EXPECT_EQ(number(placed[1], L"COMPLEX"), 3);
    EXPECT_EQ(number(placed[1], L"COLLECTION"), 7);
    EXPECT_EQ(text(placed[1], L"KEY"), CString(L"Задвижка;5762;80"));
    // Load was not called: the insertion itself adds the records.
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[1].id, placed[1]);
    EXPECT_EQ(records()[1].params.at(L"Dn"), CString(L"80"));
    EXPECT_EQ(printed(), L"\nКоманда прервана пользователем.");
    EXPECT_TRUE(unused().empty());
}

TEST_F(DeviceCommands, ACancelledViewChoiceGoesBackToTheDeviceChoice) {
    DeviceInfo record;
    answer({L"OK"});
    // Cancels the view dialog. This does not end the insertion but shows the device dialog again,
    // which the next answer cancels.
    answer({L"Отмена"});
    answer({L"Отмена"});
    EXPECT_TRUE(insert(record));
    EXPECT_TRUE(references().empty());
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(unused().empty());
}

TEST_F(DeviceCommands, ADeviceWithoutViewsOfItsGostTakesTheGeneralOnes) {
    DeviceInfo record;
    // Control 124 selects the device by name, where 123 selects a row.
    answer({L"OK", {{L"124", L"Кран"}}});
    answer({L"OK"});
    type({L"0,0", L""});
    answer({L"Отмена"});
    EXPECT_TRUE(insert(record));
    ASSERT_EQ(records(L"Кран").size(), 1u);
    // The record takes Общий as its GOST, the one under which the view was found.
    EXPECT_EQ(records(L"Кран")[0].gost, CString(L"Общий"));
    EXPECT_EQ(text(references()[0], L"VIEWNAME"), CString(L"План"));
}

TEST_F(DeviceCommands, AChoiceThatCannotBeDrawnEndsTheInsertion) {
    const struct {
        const char* what;
        const wchar_t* device;
        bool sinkSet;
        std::wstring message;
    } cases[] = {
        {"no GOST", L"Отвод", true, L"\nНе задано параметров для поиска инструкций!"},
        {"no construction", L"Тройник", true,
         L"\nНе найдено инструкций для рисования изделия - Тройник!"},
        {"no sink", L"Задвижка", false, L""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        platform::ed::clearCommandLine();
        InitSpecDLL(each.sinkSet ? sink.get() : nullptr);
        DeviceInfo record;
        answer({L"OK", {{L"124", each.device}}});
        // Without a sink the insertion still gets as far as the view dialog, so one more answer is
        // needed; the other two cases stop before it.
        if (!each.sinkSet) answer({L"OK"});
        EXPECT_TRUE(insert(record));
        // Nothing is drawn, and no cancel was queued: the failure ends the loop without asking for
        // another device.
        EXPECT_TRUE(references().empty());
        EXPECT_EQ(printed(), each.message);
        EXPECT_TRUE(unused().empty());
    }
}

TEST_F(DeviceCommands, ADeviceOfTheRecordIsBuiltAtThePoint) {
    DeviceInfo record;
    record.params = {{L"ГОСТ", L"5762"}, {L"Dn", L"80"}};
    record.complexNum = 6;
    const cdView plan = holder.GetDevice(L"Задвижка", L"5762", L"План");
    // The form without dialogs: view, block name, point and transform are given by the caller, and
    // the record receives the key and the id of the new block.
    ASSERT_TRUE(manager.Insert(record, plan, L"ЗадвижкаПлан", AcGePoint3d(7, 8, 0),
                               AcGeMatrix3d::kIdentity, options));
    EXPECT_EQ(record.key, CString(L"Задвижка;5762;80"));
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].id, record.id);
    EXPECT_TRUE(read(record.id).GetPosition().isEqualTo(AcGePoint3d(7, 8, 0)));
    EXPECT_EQ(number(record.id, L"COMPLEX"), 6);

    // Differs from the working view only in its instruction, so the failure comes from building
    // the shape.
    cdView broken = plan;
    broken.instruction =
        L"<instruction><object><entity type=\"nothing-such\" name=\"x\"/>"
        L"</object></instruction>";
    DeviceInfo failed;
    failed.params = record.params;
    EXPECT_FALSE(
        manager.Insert(failed, broken, L"X", AcGePoint3d(), AcGeMatrix3d::kIdentity, options));
    EXPECT_EQ(printed().rfind(L"\nЗадвижка/5762/План/", 0), 0u) << printed();
    // Still one record: a device that could not be built does not enter the collection.
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(DeviceCommands, ARefusedRegistrationPlacesNothing) {
    sink->refuseEveryRegistration = true;
    DeviceInfo record;
    // Only the device and view choices are queued, with no point and no cancel: the refusal ends
    // the insertion by itself.
    answer({L"OK"});
    answer({L"OK"});
    EXPECT_TRUE(insert(record));
    EXPECT_TRUE(references().empty());
    EXPECT_EQ(printed(), L"\nНе удалось добавить изделие - Задвижка Гост - 5762 в чертеж");
}

TEST_F(DeviceCommands, AssemblyJoinsTheNewDeviceAtTheNearestAnchor) {
    const AcDbObjectId base = placeValve(AcGePoint3d(0, 0, 0));
    // The base valve was placed past the manager, which learns of it here.
    ASSERT_TRUE(manager.Load());
    type({L"4,0"});
    leaveRulesAndChooseValve();
    type({L""});
    // Assembly returns false here although a device was joined, so the outcome is judged by the
    // drawing.
    EXPECT_FALSE(assemble());
    const std::vector<AcDbObjectId> placed = references();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], base);
    const CArmature joined = read(placed[1]);
    // The pick at 4,0 is one unit from the anchor at 5,0, and the new valve's position lands on
    // that anchor.
    EXPECT_TRUE(joined.GetPosition().isEqualTo(AcGePoint3d(5, 0, 0)))
        << joined.GetPosition().x << ", " << joined.GetPosition().y;
    EXPECT_EQ(records().size(), 2u);
    EXPECT_TRUE(unused().empty());
}

TEST_F(DeviceCommands, AssemblyOntoADeviceWithoutAnchorsPlacesByHand) {
    // The side view has no anchors to join to, so the point typed later decides the place: 30,0.
    placeValve(AcGePoint3d(0, 0, 0), L"50", L"Сбоку");
    ASSERT_TRUE(manager.Load());
    type({L"0,1.5"});
    leaveRulesAndChooseValve();
    type({L"30,0", L""});
    type({L""});
    EXPECT_FALSE(assemble());
    const std::vector<AcDbObjectId> placed = references();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(read(placed[1]).GetPosition().isEqualTo(AcGePoint3d(30, 0, 0)));
}

TEST_F(DeviceCommands, PickingWhatIsNoDeviceAsksAgain) {
    AcDbObjectId line;
    ASSERT_EQ(
        cmnAcadDB::addToModelSpace(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(9, 5, 0)), line),
        Acad::eOk);
    // The first input hits the line, which runs from 0,5 to 9,5; the second answers the repeated
    // prompt and ends the command, hence two messages in that order.
    type({L"4,5", L""});
    EXPECT_FALSE(assemble());
    EXPECT_EQ(printed(),
              L"\nУказанный объект не является изделием.\nКоманда прервана пользователем.");
}

TEST_F(DeviceCommands, AFurtherViewIsAnotherViewOfThePickedDevice) {
    const AcDbObjectId base = placeValve(AcGePoint3d(0, 0, 0));
    join(base, 2, 1);
    ASSERT_TRUE(manager.Load());
    // Picks the valve; the dialog answer then takes the first view offered, and the point 20,0
    // places it.
    type({L"3,0"});
    answer({L"OK"});
    type({L"20,0", L"", L""});
    manager.InsertDeviceView(holder, {0.01}, options, layers);
    const std::vector<AcDbObjectId> placed = references();
    ASSERT_EQ(placed.size(), 2u);
    // The device's own view is not offered: the first view left is the side view.
    EXPECT_EQ(text(placed[1], L"VIEWNAME"), CString(L"Сбоку"));
    EXPECT_EQ(number(placed[1], L"ISVIEW"), 1);
    EXPECT_EQ(read(placed[1]).GetParentHandle(), read(base).GetOwnHandle());
    // The view joins the complex of its device without being asked.
    EXPECT_EQ(number(placed[1], L"COMPLEX"), 2);
    ASSERT_EQ(records().size(), 2u);
    EXPECT_TRUE(records()[1].isView);
    EXPECT_EQ(records()[1].parentId, base);
}

TEST_F(DeviceCommands, ANewComplexTakesTheNextNumber) {
    const struct {
        std::vector<int> present;
        int expected;
    } cases[] = {{{}, 1}, {{1, 4}, 5}};
    for (const auto& each : cases) {
        // A new manager in each round, so that its records come only from the Load below. The
        // drawing itself keeps the blocks of the round before.
        CDeviceViewManager fresh;
        for (int complexNum : each.present) {
            join(placeValve(AcGePoint3d(0, complexNum * 10.0, 0)), complexNum, 1);
        }
        ASSERT_TRUE(fresh.Load());
        DeviceInfo record;
        // Controls 160 and 161 hold the name and the description, which are found again below as
        // COMPLEXNAME and COMPLEXDESC.
        answer({L"OK", {{L"160", L"Узел"}, {L"161", L"камера"}}});
        chooseValve(L"50,50");
        type({L""});
        EXPECT_FALSE(
            fresh.CreateComplexDevice(record, catalogue, holder, rules, {0.01}, options, layers));
        EXPECT_EQ(record.complexNum, each.expected);
        // The newest reference is the last one, so this is the device just made.
        const AcDbObjectId made = references().back();
        EXPECT_EQ(number(made, L"COMPLEX"), each.expected);
        EXPECT_EQ(text(made, L"COMPLEXNAME"), CString(L"Узел"));
        EXPECT_EQ(text(made, L"COMPLEXDESC"), CString(L"камера"));
        EXPECT_TRUE(unused().empty());
    }
}

TEST_F(DeviceCommands, AComplexCancelledByItsDialogPlacesNothing) {
    DeviceInfo record;
    answer({L"Отмена"});
    EXPECT_FALSE(createComplex(record));
    EXPECT_TRUE(references().empty());
}

TEST_F(DeviceCommands, ANewComplexViewIsNumberedAfterTheComplexsViewsAndTheNextJoinIt) {
    const AcDbObjectId first = placeValve(AcGePoint3d(0, 0, 0));
    const AcDbObjectId second = placeValve(AcGePoint3d(0, 10, 0));
    join(first, 1, 1);
    join(second, 1, 2);
    // Belongs to complex 2: its view number 7 must not count for complex 1, whose views 1 and 2
    // make the next one 3.
    join(placeValve(AcGePoint3d(0, 20, 0)), 2, 7);
    ASSERT_TRUE(manager.Load());
    type({L"", L"3,0"});
    answer({L"OK"});
    // Places the first device of the new view by hand at 40,0. The next pick, 3,10, is the valve
    // at 0,10, which is then joined to it.
    type({L"40,0", L""});
    type({L"3,10"});
    answer({L"OK"});
    type({L"43,0", L""});
    EXPECT_FALSE(createComplexView());
    // The 3 in this text is the number of the view, stored as COMVIEWNUM; COMPLEX stays 1.
    EXPECT_NE(printed().find(L"\nnew complex num = 3"), std::wstring::npos) << printed();
    const std::vector<AcDbObjectId> placed = references();
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(number(placed[3], L"COMVIEWNUM"), 3);
    EXPECT_EQ(number(placed[3], L"COMPLEX"), 1);
    EXPECT_EQ(read(placed[3]).GetParentHandle(), read(first).GetOwnHandle());
    // Both new blocks share view number 3, while each keeps the device it shows as its parent.
    EXPECT_EQ(number(placed[4], L"COMVIEWNUM"), 3);
    EXPECT_EQ(read(placed[4]).GetParentHandle(), read(second).GetOwnHandle());
    // Joined to the new view's anchor nearest to the pick.
    EXPECT_TRUE(read(placed[4]).GetPosition().isEqualTo(AcGePoint3d(45, 0, 0)))
        << read(placed[4]).GetPosition().x;
    EXPECT_TRUE(unused().empty());
}

}  // namespace
