/*
 * Checks that dropped files reach a window that accepts them, with their paths and drop point. The
 * window's handler unpacks the drop handle as application code would, and the test reads the
 * fields it filled. A window must be visible and have called DragAcceptFiles to count as the drop
 * target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/windows/DropFiles.h"
#include "platform/ui/windows/Wnd.h"

namespace {

// Reads the dropped paths as a dialog's handler does.
class DropWindow : public CWnd {
public:
    std::vector<std::wstring> paths;
    POINT point{-1, -1};

protected:
    afx_msg void OnDropFiles(HDROP drop) {
        // The index 0xFFFFFFFF asks for the number of files instead of a path.
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT index = 0; index < count; ++index) {
            // The queried length leaves out the terminating null, hence the extra character; the
            // resize then trims it off.
            std::wstring path(DragQueryFileW(drop, index, nullptr, 0) + 1, L'\0');
            path.resize(DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size())));
            paths.push_back(path);
        }
        DragQueryPoint(drop, &point);
        // This releases the handle, so the point must be read before it.
        DragFinish(drop);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropWindow, CWnd)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

TEST(DropFiles, OnlyAWindowThatAcceptsFilesGetsThemWithTheirPoint) {
    DropWindow first;
    DropWindow second;
    for (DropWindow* window : {&first, &second})
        ASSERT_TRUE(window->CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 100, 100), nullptr, 0));
    EXPECT_FALSE(platform::ui::DropFiles(first.m_hWnd, {L"C:/a.dxf"}, POINT{5, 5}));
    first.DragAcceptFiles();
    second.DragAcceptFiles();
    EXPECT_EQ(platform::ui::LastFileDropTarget(), second.m_hWnd);
    // The second window accepted last and was the target; once hidden, the first takes its place.
    second.ShowWindow(SW_HIDE);
    EXPECT_EQ(platform::ui::LastFileDropTarget(), first.m_hWnd) << "a hidden window takes none";
    ASSERT_TRUE(
        platform::ui::DropFiles(first.m_hWnd, {L"C:/a.dxf", L"D:/Проект/b c.txt"}, POINT{7, 9}));
    EXPECT_EQ(first.paths, (std::vector<std::wstring>{L"C:/a.dxf", L"D:/Проект/b c.txt"}));
    EXPECT_EQ(first.point.x, 7);
    EXPECT_EQ(first.point.y, 9);
    first.DragAcceptFiles(FALSE);
    EXPECT_EQ(platform::ui::LastFileDropTarget(), nullptr);
    wchar_t shortBuffer[4];
    EXPECT_EQ(DragQueryFileW(nullptr, 0, shortBuffer, 4), 0u) << "no such drop";
    first.DestroyWindow();
    second.DestroyWindow();
}

}  // namespace
