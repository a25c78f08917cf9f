// The diagram's items in the navigator tree: its nets under "Схема", each with the diagram
// objects whose point lies on its axis, kind after kind; an object on no net goes under the
// lost-objects item. The same tree shows again once the drawing is saved and read back.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/tests/TreeText.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/scheme/tunit/SchTUnit.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using namespace schemetest;
using namespace wl::scheme;

// Two nets meeting at (40, 0); the objects listed in the order the session's collections are
// made, which is not the order the tree takes them in.
constexpr const char* kShown =
    "Чертеж (Чертеж)\n"
    "  План (План)\n"
    "  Профили (Профили)\n"
    "  Разрезы трасс (Разрезы)\n"
    "  Схема (Схема)\n"
    "    Сеть (Схема трасса)\n"
    "      ХТ-1 (Схема ХТ)\n"
    "      К-1 (Схема компенсатор)\n"
    "      НО-1 (Схема непод опора)\n"
    "      Перепад (Схема перепад)\n"
    "    Сеть (Схема трасса)\n"
    "      ХТ-1 (Схема ХТ)\n"
    "      ТК-1 (Схема камера)\n"
    "      СК-1 (Схема компенсатор)\n"
    "  Потерявшиеся объекты (-)\n"
    "    ХТ-2 (Схема ХТ)\n";

// Tests the tree as text, so the nesting, the order and the type names are all checked by one
// comparison. Each test starts from the same two nets and seven objects.
class SchemeItems : public SchemeDrawing {
protected:
    // gtest calls this once the fixture is fully constructed, so the template paths below are
    // already set when the first symbol is drawn. The nets come first, so that each object finds
    // its net in place when it is made.
    void SetUp() override {
        MakeNet(TwoLineNet({0, 0}, {40, 0}));
        MakeNet(TwoLineNet({40, 0}, {40, 30}, L"2"));
        // Made first among the objects and yet shown last under its net: the tree orders by kind,
        // not by time of making.
        Make(draft->GetSchOverfallCollection(), SchOverfallInfo{{30, 0}});
        Make(draft->GetSchFixSupCollection(), SchFixSupInfo{{10, 0}, L"НО-1", 0.0});
        Make(draft->GetSchSCompensatorCollection(), SchSCompensatorInfo{L"СК-1", {40, 10}});
        Make(draft->GetSchCompensatorCollection(),
             SchCompensatorInfo{L"К-1", {20, 0}, 3.0, 1.5, 0.0, 0});
        Make(draft->GetSchTUnitCollection(),
             SchTUnitInfo{{40, 20}, L"ТК-1", std::numbers::pi / 2, 2.0, 1.0, 0});
        // The vertex (40, 0) ends one axis and starts the other, so this point belongs to both
        // nets and is shown twice.
        Make(draft->GetSchCharPointCollection(), SchCharPointInfo{{40, 0}, L"ХТ-1", 3.0});
        // On neither axis, which puts it under the lost-objects item.
        Make(draft->GetSchCharPointCollection(), SchCharPointInfo{{100, 100}, L"ХТ-2", 3.0});
    }

    // The whole tree the drawing's root binder fills.
    std::string Shown() {
        // A child control needs a parent window. Neither window is given the visible style, so
        // nothing appears on the screen.
        CWnd parent;
        EXPECT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200),
                                    nullptr, 0));
        CTreeCtrl tree;
        EXPECT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &parent, 1));
        wl::CDraftBinder& binder = draft->GetDraftBinder();
        // The root item has to be in the tree first, as FillTree hangs the rest under it. The tree
        // is built anew on each call and so shows the session as it is at that moment.
        const HTREEITEM root = wl::InsertObjectItem(&tree, TVI_ROOT, &binder);
        EXPECT_TRUE(binder.FillTree(&tree, root, nullptr));
        // Read while the control still exists; then the child is destroyed before its parent.
        std::string shown = navigatortest::TreeText(tree, TVI_ROOT);
        tree.DestroyWindow();
        parent.DestroyWindow();
        return shown;
    }

    const wltest::ScopedOption<CString> supportBlocks{
        L"scheme", L"scheme-fix-sup-template-path",
        DataFolderTemplate("Схема_неподвижная_опора.dwg")};
    const wltest::ScopedOption<CString> compensatorBlocks{
        L"scheme", L"scheme-comp-template-path", DataFolderTemplate("Схема_компенсатор.dwg")};
    const wltest::ScopedOption<CString> dropBlocks{L"scheme", L"scheme-overfall-template-path",
                                                   DataFolderTemplate("Схема_перепад.dwg")};
    const wltest::ScopedOption<CString> unitBlocks{L"scheme", L"scheme-tUnit-template-path",
                                                   DataFolderTemplate("Схема_тепловой_узел.dwg")};
};

TEST_F(SchemeItems, EachObjectStandsUnderTheNetsItLiesOnInKindOrder) {
    // The streamed call runs only if the comparison fails, and adds the tree to the message with
    // real line breaks.
    EXPECT_EQ(Shown(), kShown) << Shown();
}

TEST_F(SchemeItems, ASavedDiagramShowsTheSameTreeWhenReadBack) {
    const std::filesystem::path saved = folder.Path() / "scheme.dwg";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    // Drops the session before the file is opened, so what is shown next can come only from the
    // saved drawing.
    Reopen(saved);
    // Stops here if the nets weren't read back, before the longer comparison of the whole tree.
    ASSERT_EQ(draft->GetSchNetCollection().GetObjects().size(), 2u);
    EXPECT_EQ(Shown(), kShown) << Shown();
}

TEST_F(SchemeItems, AnErasedObjectLeavesTheTreeAndAMovedNetTakesNoObjects) {
    // The point made last in SetUp, ХТ-2 at (100, 100).
    auto& lost = *draft->GetSchCharPointCollection().GetObjects().back();
    ASSERT_TRUE(draft->GetSchCharPointCollection().EraseObject(&lost));
    std::string shown = kShown;
    // Lost objects are the last branch, so cutting from their heading to the end removes it and
    // nothing else. The heading itself has to go once it has no objects.
    shown.erase(shown.find("  Потерявшиеся"));
    EXPECT_EQ(Shown(), shown);

    // A net far off: every object on it alone goes under the lost-objects item.
    auto& second = *draft->GetSchNetCollection().GetObjects().back();
    // The record alone is changed, and the next Shown has to follow it: objects are matched to the
    // axis in the record, not to the pipe lines, which stay where they were.
    second.GetInfo().startPt = {500, 500};
    second.GetInfo().endPt = {500, 530};
    // The moved net keeps its item but has nothing under it. ХТ-1 isn't lost, as (40, 0) still
    // ends the first net, while ТК-1 and СК-1 lay on the second alone.
    EXPECT_EQ(Shown(),
              "Чертеж (Чертеж)\n"
              "  План (План)\n"
              "  Профили (Профили)\n"
              "  Разрезы трасс (Разрезы)\n"
              "  Схема (Схема)\n"
              "    Сеть (Схема трасса)\n"
              "      ХТ-1 (Схема ХТ)\n"
              "      К-1 (Схема компенсатор)\n"
              "      НО-1 (Схема непод опора)\n"
              "      Перепад (Схема перепад)\n"
              "    Сеть (Схема трасса)\n"
              "  Потерявшиеся объекты (-)\n"
              "    ТК-1 (Схема камера)\n"
              "    СК-1 (Схема компенсатор)\n");
}

}  // namespace
