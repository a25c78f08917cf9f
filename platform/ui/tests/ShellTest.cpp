/*
 * Exercises the shell namespace calls against a temporary folder that stands in for the user's
 * desktop. SetUp fills that folder, makes it the desktop and takes the desktop's IShellFolder,
 * through which the tests list, parse, bind, name and compare items. Two helpers turn folder
 * contents and item lists into plain strings for comparison. Item lists and name strings come from
 * the task allocator and are freed by the test, while interfaces are released.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/base/strings/Utf8.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/dialogs/Shell.h"
#include "platform/ui/dialogs/ShellIcons.h"
#include "platform/ui/windows/ImageList.h"

namespace {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_desk / "Folder/Sub");
        std::filesystem::create_directories(m_desk / ".hidden");
        std::ofstream(m_desk / "file.dwg") << "x";
        std::ofstream(m_desk / ".dot") << "x";
        // The desktop is redirected before its folder object is requested, so the listings show
        // the files made above and not those of the machine.
        platform::ui::SetDesktopFolder(platform::Utf8ToWide(m_desk.Path().string()));
        ASSERT_EQ(SHGetDesktopFolder(&m_desktop), S_OK);
    }
    void TearDown() override {
        m_desktop->Release();
        platform::ui::SetDesktopFolder(L"");
    }
    // Reads pOleStr without looking at the STRRET's type, so it relies on the folder answering
    // with an allocated wide string. The text is copied before that string is freed.
    std::wstring Name(IShellFolder* folder, LPCITEMIDLIST item, DWORD flags) {
        STRRET name;
        EXPECT_EQ(folder->GetDisplayNameOf(item, flags, &name), S_OK);
        std::wstring text = name.pOleStr;
        CoTaskMemFree(name.pOleStr);
        return text;
    }
    // Collects the display names one item at a time until Next stops returning S_OK. The set makes
    // the comparison independent of the order of enumeration, but it would also hide an item
    // listed twice.
    std::set<std::wstring> Listed(IShellFolder* folder, DWORD flags) {
        IEnumIDList* items = nullptr;
        EXPECT_EQ(folder->EnumObjects(nullptr, flags, &items), S_OK);
        std::set<std::wstring> names;
        LPITEMIDLIST item = nullptr;
        ULONG fetched = 0;
        while (items->Next(1, &item, &fetched) == S_OK) {
            names.insert(Name(folder, item, SHGDN_NORMAL));
            // Each item handed out by Next belongs to the caller; its name has already been
            // copied.
            CoTaskMemFree(item);
        }
        items->Release();
        return names;
    }

    kest::testing::TempFolder m_desk;
    // Holds one reference, taken in SetUp and given back in TearDown.
    IShellFolder* m_desktop = nullptr;
};

TEST_F(ShellTest, TheDesktopListsItsFoldersAndFilesWithoutHiddenOnes) {
    // Names that begin with a dot count as hidden, so ".hidden" and ".dot" are left out.
    EXPECT_EQ(Listed(m_desktop, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS),
              (std::set<std::wstring>{L"Folder", L"file.dwg"}));
    EXPECT_EQ(Listed(m_desktop, SHCONTF_FOLDERS), (std::set<std::wstring>{L"Folder"}));
    // Including hidden items does not widen the kind asked for: ".dot" appears, but the folder
    // ".hidden" does not.
    EXPECT_EQ(Listed(m_desktop, SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN),
              (std::set<std::wstring>{L"file.dwg", L".dot"}));
}

TEST_F(ShellTest, ItemListsParseBindAndNameTheirItems) {
    std::wstring path = platform::Utf8ToWide((m_desk / "Folder").string());
    LPITEMIDLIST item = nullptr;
    // This value works both ways: it goes in as the attributes to ask about and comes back with
    // those that hold. "Folder" contains "Sub", so both bits stay set.
    ULONG attributes = SFGAO_FOLDER | SFGAO_HASSUBFOLDER;
    ASSERT_EQ(
        m_desktop->ParseDisplayName(nullptr, nullptr, path.data(), nullptr, &item, &attributes),
        S_OK);
    EXPECT_EQ(attributes, SFGAO_FOLDER | SFGAO_HASSUBFOLDER);
    // The size field counts its own two bytes, so this item takes 2 + 6 = 8 bytes.
    EXPECT_EQ(item->mkid.cb, sizeof(USHORT) + 6);
    // The same item gives its full path for parsing and only its last part for display.
    EXPECT_EQ(Name(m_desktop, item, SHGDN_FORPARSING), path);
    EXPECT_EQ(Name(m_desktop, item, SHGDN_NORMAL), L"Folder");
    IShellFolder* folder = nullptr;
    // Binding turns the item into a folder object of its own, whose listing starts one level down.
    ASSERT_EQ(
        m_desktop->BindToObject(item, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder)),
        S_OK);
    EXPECT_EQ(Listed(folder, SHCONTF_FOLDERS), (std::set<std::wstring>{L"Sub"}));
    folder->Release();
    CoTaskMemFree(item);
    std::wstring missing = path + L"/none";
    EXPECT_NE(
        m_desktop->ParseDisplayName(nullptr, nullptr, missing.data(), nullptr, &item, nullptr),
        S_OK);
}

TEST_F(ShellTest, ComparisonsAndIconsFollowTheItems) {
    std::wstring a = platform::Utf8ToWide((m_desk / "Folder").string());
    std::wstring b = platform::Utf8ToWide((m_desk / "file.dwg").string());
    LPITEMIDLIST first = nullptr;
    LPITEMIDLIST second = nullptr;
    ASSERT_EQ(m_desktop->ParseDisplayName(nullptr, nullptr, a.data(), nullptr, &first, nullptr),
              S_OK);
    ASSERT_EQ(m_desktop->ParseDisplayName(nullptr, nullptr, b.data(), nullptr, &second, nullptr),
              S_OK);
    // CompareIDs puts its answer in the low 16 bits of the HRESULT as a signed number, so 0xFFFF
    // has to be cast to SHORT to read as -1. Here a folder sorts after a file, so the order
    // follows the names and not the kind.
    EXPECT_EQ(static_cast<SHORT>(m_desktop->CompareIDs(0, first, second) & 0xFFFF),
              1);  // "folder" > "file."
    EXPECT_EQ(static_cast<SHORT>(m_desktop->CompareIDs(0, second, first) & 0xFFFF), -1);
    EXPECT_EQ(m_desktop->CompareIDs(0, first, first), 0);
    SHFILEINFOW info;
    const auto list =
        SHGetFileInfoW(reinterpret_cast<LPCWSTR>(first), 0, &info, sizeof info,
                       SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON);
    // When the icon index is asked for, the return value is the image list itself, here the small
    // one.
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(list), platform::ui::SystemImageList(true));
    EXPECT_EQ(info.iIcon, platform::ui::kOpenFolderIcon);
    SHGetFileInfoW(reinterpret_cast<LPCWSTR>(second), 0, &info, sizeof info,
                   SHGFI_PIDL | SHGFI_SYSICONINDEX);
    EXPECT_EQ(info.iIcon, platform::ui::ExtensionIcon(L"file.dwg"));
    EXPECT_NE(info.iIcon, platform::ui::kFolderIcon);
    EXPECT_NE(SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON),
              0u);
    // Without SHGFI_USEFILEATTRIBUTES the path has to exist, so a missing file gives 0.
    EXPECT_EQ(SHGetFileInfoW(L"/no/such/file", 0, &info, sizeof info, SHGFI_SYSICONINDEX), 0u);
    CoTaskMemFree(first);
    CoTaskMemFree(second);
}

TEST_F(ShellTest, SpecialFoldersAreItemListsOfTheDesktop) {
    LPITEMIDLIST desktop = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop), S_OK);
    // The desktop is the root of the namespace, so its item list is just the terminator with a
    // size of zero.
    EXPECT_EQ(desktop->mkid.cb, 0);
    EXPECT_EQ(Name(m_desktop, desktop, SHGDN_NORMAL), L"Desktop");
    CoTaskMemFree(desktop);
    // The documents folder is taken from this variable, which points CSIDL_PERSONAL at a folder
    // inside the temporary desktop.
    const kest::testing::ScopedEnv documents("KEST_DOCUMENTS_DIR",
                                             (m_desk / "Folder/Sub").string());
    LPITEMIDLIST personal = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &personal), S_OK);
    EXPECT_EQ(Name(m_desktop, personal, SHGDN_FORPARSING),
              platform::Utf8ToWide((m_desk / "Folder/Sub").string()));
    CoTaskMemFree(personal);
    LPITEMIDLIST none = nullptr;
    // An id that names no special folder is refused.
    EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, 0x7777, &none), E_INVALIDARG);
    LPMALLOC allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
    void* block = allocator->Alloc(16);
    EXPECT_NE(block, nullptr);
    // A block goes back to the allocator it came from.
    allocator->Free(block);
}

}  // namespace
