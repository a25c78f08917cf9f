#pragma once
// For the tests: a window that records the commands it hears.

#include <vector>

#include "platform/ui/windows/Wnd.h"

namespace platform::ui::tests {

class CommandWindow : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

}  // namespace platform::ui::tests
