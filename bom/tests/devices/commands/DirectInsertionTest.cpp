/*
 * Runs InsertDeviceCmd without dialogs on an empty drawing and checks what reaches the block
 * reference, the sink's catalogue and the command line. The fixture installs a DrawingSink, then
 * empties the drawing and the command line, so a test sees just its own output. The helpers build
 * a view from a piece of drawing instruction, which lets a test choose a build that works or one
 * that fails.
 */
#include <gtest/gtest.h>

#include "bom/construction/ConstructRecords.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "bom/tests/devices/DrawingSink.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"

namespace {

cdView ViewOf(const CString& entity) {
    cdView view;
    view.product = L"Отвод";
    view.gost = L"1";
    view.name = L"План";
    view.instruction = L"<instruction><object>" + entity + L"</object></instruction>";
    return view;
}

cdView LineOf(const wchar_t* length) {
    return ViewOf(CString(L"<entity type=\"test-line\" name=\"body\"><length l=\"") + length +
                  L"\"/></entity>");
}

class DirectInsertion : public DeviceDrawing {
protected:
    // Members are built before this body runs, so the drawing is emptied with the sink already
    // installed.
    DirectInsertion() {
        emptyDrawing();
        platform::ed::clearCommandLine();
    }

    bool insert(const cdView& view) {
        return InsertDeviceCmd(block, {{L"ГОСТ", L"1"}, {L"Dn", L"50"}}, {{L"Ветвь", L"2"}}, view,
                               L"ОтводПлан", AcGePoint3d(3, 4, 0), AcGeMatrix3d::kIdentity,
                               CDeviceOpt(), false);
    }

    TestSteps steps;
    // Declared before installed, which takes it by reference: reverse destruction then removes
    // installed first.
    DrawingSink sink;
    SinkInstalled installed{sink};
    AcDbObjectId block;
};

TEST_F(DirectInsertion, RegistersTheDeviceAndKeepsItsOwnParameters) {
    ASSERT_TRUE(insert(LineOf(L"2")));
    // The command reports the new reference through block, the same member that insert() passes
    // in.
    EXPECT_EQ(references(), std::vector<AcDbObjectId>{block});
    EXPECT_EQ(text(block, L"KEY"), CString(L"Отвод;1"));
    EXPECT_EQ(text(block, L"MAP"), CString(L"[Ветвь][2]"));
    ASSERT_EQ(sink.catalog().GetDevices().count(L"Отвод;1"), 1u);
    // Dn is no part of the key "Отвод;1"; it is kept in the catalogue entry, while the own
    // parameter Ветвь goes to MAP on the block.
    EXPECT_EQ(sink.catalog().GetDevices().at(L"Отвод;1").at(L"Dn"), CString(L"50"));
}

// The line's creator fails without a code of its own: the context alone would call that a
// success.
TEST_F(DirectInsertion, ABuildThatFailsIsAFailureWhateverTheContextHolds) {
    EXPECT_FALSE(insert(LineOf(L"")));
    EXPECT_TRUE(references().empty());
    EXPECT_TRUE(block.isNull());
}

TEST_F(DirectInsertion, AFailedBuildIsToldWithItsDevice) {
    EXPECT_FALSE(insert(ViewOf(L"<entity type=\"no-such-shape\" name=\"body\"/>")));
    // rfind with position 0 is a prefix test: the text must begin with product, GOST and view
    // name, whatever reason follows.
    EXPECT_EQ(platform::ed::commandLineText().rfind(L"\nОтвод/1/План/", 0), 0u)
        << platform::ed::commandLineText();
}

}  // namespace
