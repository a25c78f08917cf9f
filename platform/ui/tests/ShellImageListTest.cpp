// The shell's image lists behind IImageList, found in "shell32" by name and by ordinal, and
// the icons the system list holds per extension.

#include <gtest/gtest.h>

#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/system/LastError.h"
#include "platform/ui/dialogs/Shell.h"
#include "platform/ui/dialogs/ShellIcons.h"
#include "platform/ui/dialogs/ShellImageLists.h"

namespace {

TEST(ShellImageList, Shell32OffersTheCallByNameAndByOrdinal) {
    HMODULE shell = LoadLibraryW(L"Shell32.dll");
    ASSERT_NE(shell, nullptr);
    // The module is found without its extension and in another letter case, and it is the same
    // handle.
    EXPECT_EQ(GetModuleHandleW(L"shell32"), shell);
    const FARPROC byName = GetProcAddress(shell, "SHGetImageList");
    // The exported address must equal the one this test is linked against, so callers that load
    // the function at run time and callers that link to it reach the same code.
    EXPECT_EQ(byName, reinterpret_cast<FARPROC>(&SHGetImageList));
    EXPECT_EQ(GetProcAddress(shell, MAKEINTRESOURCEA(727)), byName);
    EXPECT_EQ(GetProcAddress(shell, "SHGetImageListW"), nullptr);
    // The error is read straight after the failed lookup, before another call can replace it.
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(GetProcAddress(shell, MAKEINTRESOURCEA(728)), nullptr);
    EXPECT_TRUE(FreeLibrary(shell));
}

TEST(ShellImageList, TheSmallListIsTheOneFileIconsPointInto) {
    IImageList* list = nullptr;
    ASSERT_EQ(SHGetImageList(SHIL_SMALL, IID_IImageList, reinterpret_cast<void**>(&list)), S_OK);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(IImageListToHIMAGELIST(list), platform::ui::SystemImageList(true));
    int before = 0;
    ASSERT_EQ(list->GetImageCount(&before), S_OK);
    // Index -1 asks to append, but without an icon there is nothing to add and the list refuses.
    EXPECT_EQ(list->ReplaceIcon(-1, nullptr, nullptr), E_INVALIDARG);
    list->Release();

    IImageList* large = nullptr;
    ASSERT_EQ(SHGetImageList(SHIL_LARGE, IID_IImageList, reinterpret_cast<void**>(&large)), S_OK);
    EXPECT_EQ(IImageListToHIMAGELIST(large), platform::ui::SystemImageList(false));
    large->Release();

    // Starting from a non-null value proves that the failing call itself clears the output
    // pointer.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(SHGetImageList(5, IID_IImageList, &none), E_INVALIDARG);
    EXPECT_EQ(none, nullptr);
    // Here the list index is valid and only the requested interface is wrong, which gives a
    // different error from the bad index above.
    EXPECT_EQ(SHGetImageList(SHIL_SMALL, IID_IShellFolder, &none), E_NOINTERFACE);
}

TEST(ShellImageList, EachExtensionHasOneIconInBothLists) {
    const int exe = platform::ui::ExtensionIcon(L"C:\\Windows\\regedit.exe");
    // Only the extension counts, whatever its letter case, the file's name or its folder.
    EXPECT_EQ(platform::ui::ExtensionIcon(L"explorer.EXE"), exe);
    const int dwg = platform::ui::ExtensionIcon(L"plan.dwg");
    EXPECT_NE(dwg, exe);
    EXPECT_NE(exe, platform::ui::kFileIcon);
    EXPECT_EQ(platform::ui::ExtensionIcon(L"README"), platform::ui::kFileIcon);
    // The dot belongs to the folder, so the file still has no extension and gets the plain file
    // icon.
    EXPECT_EQ(platform::ui::ExtensionIcon(L"folder.d/README"), platform::ui::kFileIcon);
    // One index is used for both sizes, so it must be within the count of the small list and of
    // the large one.
    EXPECT_LT(dwg, CImageList::FromHandle(platform::ui::SystemImageList(true))->GetImageCount());
    EXPECT_LT(dwg, CImageList::FromHandle(platform::ui::SystemImageList(false))->GetImageCount());
}

}  // namespace
