/*
 * Compares the program's reading of its own resources with an independent script's reading of the
 * same bytes, then tests template lookup, unit conversion and the refusal of cut data. OurReading
 * and the print helpers turn the parsed entries into text that is compared whole, so their
 * wording, spacing and order must match the script's output exactly. The lookup tests change the
 * current resource module, which FindDialog searches first, and put the previous one back before
 * they end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/ResourceFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ResourceReading.h"
#include "platform/ui/dialogs/DialogResource.h"
#include "platform/ui/menus/MenuResource.h"
#include "platform/ui/tests/resource.h"
#include "platform/ui/windows/IconResource.h"

namespace {

std::string Utf8(const std::wstring& text) { return platform::WideToUtf8(text); }

// The quotes keep a resource named by the text "101" apart from one with the number 101.
std::string IdText(const platform::ResourceId& id) {
    return id.text.empty() ? std::to_string(id.ordinal) : "\"" + Utf8(id.text) + "\"";
}

// The ordinal, or 0 and the text, as the independent reading prints a menu or class.
std::string OrdinalOrText(const platform::ResourceId& id) {
    return id.text.empty() ? std::to_string(id.ordinal) : "0" + Utf8(id.text);
}

// Pads with zeros to at least the given number of digits: 0x419 with 4 digits gives "0419". The
// buffer takes 15 characters and the terminator, enough for the 4 and 8 digits asked for here.
std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

// Prints the size instead of the right and bottom edges: {7,6,74,18} gives "at 7,6 size 67,12".
std::string Place(const RECT& rect) {
    return "at " + std::to_string(rect.left) + "," + std::to_string(rect.top) + " size " +
           std::to_string(rect.right - rect.left) + "," + std::to_string(rect.bottom - rect.top);
}

void PrintDialog(const platform::ui::DialogTemplate& dialog, std::ostream& out) {
    out << "dialog ex " << dialog.extended << " style " << Hex(dialog.style, 8) << " exstyle "
        << Hex(dialog.exStyle, 8) << " help " << dialog.helpId << " " << Place(dialog.rect)
        << " menu " << OrdinalOrText(dialog.menu) << " class " << OrdinalOrText(dialog.windowClass)
        << " caption " << Utf8(dialog.caption) << " font ";
    // A template without a font leaves the line ending after "font ", and the script has to print
    // the same.
    if (!dialog.font.empty())
        out << dialog.pointSize << " " << dialog.weight << " " << dialog.italic << " "
            << dialog.charset << " " << Utf8(dialog.font);
    out << "\n";
    for (const platform::ui::DialogItem& item : dialog.items)
        out << "item " << item.id << " class " << Utf8(item.className) << " style "
            << Hex(item.style, 8) << " exstyle " << Hex(item.exStyle, 8) << " help " << item.helpId
            << " " << Place(item.rect) << " text " << Utf8(item.text) << "\n";
}

// Walks the menu depth first, writing each item before its children, one level deeper. An item
// without a popup passes an empty vector, which ends the recursion.
void PrintMenuItems(const std::vector<platform::ui::MenuTemplateItem>& items, int depth,
                    std::ostream& out) {
    for (const platform::ui::MenuTemplateItem& item : items) {
        // Turns a flag bit into 1 or 0, so the text does not depend on the bit's value.
        const auto has = [&item](UINT flag) { return (item.flags & flag) != 0 ? 1 : 0; };
        out << "menuitem " << depth << " popup " << !item.popup.empty() << " separator "
            << has(MF_SEPARATOR) << " grayed " << has(MF_GRAYED) << " checked " << has(MF_CHECKED)
            << " id " << item.id << " text " << Utf8(item.text) << "\n";
        PrintMenuItems(item.popup, depth + 1, out);
    }
}

// Our reading, in the lines of the independent one (platform/base/tests/data/read_res.py).
std::string OurReading(const std::vector<platform::ResourceEntry>& entries) {
    std::ostringstream out;
    for (const platform::ResourceEntry& entry : entries) {
        // Written for every entry, also for types not decoded below, so the number, order,
        // language and data size of all resources are compared too.
        out << "entry " << IdText(entry.type) << " " << IdText(entry.name) << " "
            << Hex(entry.language, 4) << " " << entry.data.size() << "\n";
        // Each type is matched as a number with an empty text, so a custom type with a textual
        // name is listed above but not parsed.
        if (entry.type == platform::ResourceId{platform::kTypeDialog, {}})
            PrintDialog(platform::ui::ReadDialogTemplate(entry.data), out);
        if (entry.type == platform::ResourceId{platform::kTypeGroupIcon, {}})
            for (const platform::ui::IconGroupEntry& image : platform::ui::ReadIconGroup(
                     reinterpret_cast<const unsigned char*>(entry.data.data()), entry.data.size()))
                out << "icon " << image.width << "x" << image.height << " " << image.bits
                    << " bits " << image.size << " bytes in " << image.image << "\n";
        if (entry.type == platform::ResourceId{platform::kTypeMenu, {}}) {
            const platform::ui::MenuTemplate menu = platform::ui::ReadMenuTemplate(entry.data);
            out << "menu ex " << menu.extended << "\n";
            PrintMenuItems(menu.items, 0, out);
        }
    }
    return out.str();
}

TEST(DialogResource, EveryDialogAndMenuReadsAsAnIndependentReaderReadsIt) {
    const std::string bytes = kest::testing::ProgramResources();
    ASSERT_FALSE(bytes.empty());
    const auto python = kest::testing::ReadResourcesWithScript(bytes, KEST_RES_READER);
    // Stops before the comparison, so a script that failed shows its own errors instead of a long
    // difference between texts.
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    const std::string ours = OurReading(platform::ReadResourceFile(bytes));
    EXPECT_EQ(ours, python.output);
    // Both template forms and both menu forms are there, the predefined classes by name.
    for (const char* part : {"dialog ex 1 ", "dialog ex 0 ", "menu ex 0", "menu ex 1",
                             "class ComboBox", "class ListBox", "class SYSLISTVIEW32",
                             "font 9 700 1 204 MS Shell Dlg", "help 4711", "text #1"})
        EXPECT_NE(ours.find(part), std::string::npos) << part;
}

TEST(DialogResource, ATemplateIsFoundInTheCurrentModuleByIdOrByItsNameInAnyCase) {
    const HINSTANCE previous = AfxGetResourceHandle();
    const HINSTANCE program = platform::ProgramModule();
    const platform::ui::DialogTemplate* page =
        platform::ui::FindModuleDialog(program, MAKEINTRESOURCEW(IDD_FIRST_PAGE));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->caption, L"First");
    EXPECT_TRUE(page->name.empty());
    // Compares addresses, not contents: the lookup by id alone has to return the very template
    // that the lookup by module returned.
    EXPECT_EQ(platform::ui::FindDialog(IDD_FIRST_PAGE), page);
    const platform::ui::DialogTemplate* named = platform::ui::FindDialog(L"EveryControl");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(platform::ui::FindDialog(L"everycontrol"), named);
    // The stored name is in capitals although the lookups ask for it in mixed and in lower case.
    EXPECT_EQ(named->name, L"EVERYCONTROL");
    EXPECT_EQ(named->items.size(), 15u);
    EXPECT_EQ(platform::ui::FindDialog(L"NoSuchDialog"), nullptr);

    // A module without the template hides the program's while it is current.
    AfxSetResourceHandle(platform::DefineModule("DialogResourceTestModule"));
    EXPECT_EQ(platform::ui::FindDialog(IDD_FIRST_PAGE), nullptr);
    // Only an EXPECT stands between the two handle changes, and it does not leave the test on
    // failure, so the previous module is restored for the tests that follow.
    AfxSetResourceHandle(previous);
}

TEST(DialogResource, EachModuleHasItsOwnTemplateOfAnIdFoundAlongTheChain) {
    const HINSTANCE previous = AfxGetResourceHandle();
    const HINSTANCE program = platform::ProgramModule();
    HMODULE library = LoadLibraryW(L"KestUiTestLibrary.dll");
    ASSERT_NE(library, nullptr);
    const platform::ui::DialogTemplate* ours =
        platform::ui::FindModuleDialog(program, MAKEINTRESOURCEW(IDD_FIRST_PAGE));
    const platform::ui::DialogTemplate* theirs =
        platform::ui::FindModuleDialog(library, MAKEINTRESOURCEW(IDD_FIRST_PAGE));
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->caption, L"Из библиотеки");
    // Loading the library does not by itself add it to the search; only the CDynLinkLibrary below
    // makes its templates reachable while another module is current.
    EXPECT_EQ(platform::ui::FindDialog(IDD_LIBRARY_ONLY), nullptr);
    AFX_EXTENSION_MODULE extension;
    ASSERT_TRUE(AfxInitExtensionModule(extension, library));
    {
        // The current module first, then the extension modules.
        CDynLinkLibrary link(extension);
        AfxSetResourceHandle(program);
        EXPECT_EQ(platform::ui::FindDialog(IDD_FIRST_PAGE), ours);
        ASSERT_NE(platform::ui::FindDialog(IDD_LIBRARY_ONLY), nullptr);
        EXPECT_EQ(platform::ui::FindDialog(IDD_LIBRARY_ONLY)->caption, L"Только в библиотеке");
        AfxSetResourceHandle(library);
        // Both modules have this id, and now the library is current, so its template wins over the
        // program's.
        EXPECT_EQ(platform::ui::FindDialog(IDD_FIRST_PAGE), theirs);
        AfxSetResourceHandle(previous);
    }
    // The link was destroyed at the end of the scope, which takes the library out of the search
    // again. This comes before the extension is terminated and the library freed.
    EXPECT_EQ(platform::ui::FindDialog(IDD_LIBRARY_ONLY), nullptr);
    AfxTermExtensionModule(extension);
    EXPECT_TRUE(FreeLibrary(library));
}

TEST(DialogResource, DialogUnitsBecomePixelsEdgeByEdgeRounded) {
    // The shell font at 8 points: 6 by 13 pixels; halves round away from zero.
    const SIZE base = platform::ui::DialogBaseUnits(L"MS Shell Dlg", 8);
    EXPECT_EQ(base.cx, 6);
    EXPECT_EQ(base.cy, 13);
    const struct {
        RECT units;
        RECT pixels;
    } cases[] = {{{0, 0, 4, 8}, {0, 0, 6, 13}},
                 {{7, 6, 74, 18}, {11, 10, 111, 29}},
                 {{1, 1, 68, 63}, {2, 2, 102, 102}},
                 {{-3, -5, 0, 0}, {-5, -8, 0, 0}}};
    for (const auto& c : cases) {
        const RECT pixels = platform::ui::DialogUnitsToPixels(c.units, base);
        EXPECT_EQ(pixels.left, c.pixels.left);
        EXPECT_EQ(pixels.top, c.pixels.top);
        EXPECT_EQ(pixels.right, c.pixels.right);
        EXPECT_EQ(pixels.bottom, c.pixels.bottom);
    }
}

TEST(DialogResource, ACutTemplateIsRefusedWithItsOffset) {
    const platform::ResourceEntry* entry = platform::FindResourceEntry(
        platform::ProgramModule(), {platform::kTypeDialog, {}}, {0, L"EveryControl"});
    ASSERT_NE(entry, nullptr);
    // The last size drops a single byte, so the reader has to notice even a template that is
    // complete but for its end.
    for (const std::size_t size : {std::size_t{3}, std::size_t{40}, entry->data.size() - 1}) {
        try {
            platform::ui::ReadDialogTemplate(entry->data.substr(0, size));
            // Reached only when the cut template was accepted. It records a failure without
            // leaving the loop, so the other sizes are still tried.
            ADD_FAILURE() << size;
        } catch (const platform::ResourceFormatError& error) {
            // The message has to say both what was being read and where it broke off; the exact
            // offset is not pinned.
            EXPECT_NE(std::string(error.what()).find("dialog template"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("at offset"), std::string::npos);
        }
    }
}

}  // namespace
