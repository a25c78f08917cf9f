#pragma once
// How a resizable dialog's controls follow its size: each control moves and grows by a share
// (in percent) of how much the dialog's client area grew since the first rule was set.

#include <vector>

#include "platform/ui/windows/Rect.h"

namespace platform::ui {

class ResizeRules {
public:
    enum class Part { MoveX, MoveY, GrowX, GrowY };

    // Sets one share of the control's rule; the control's place now is where it starts from.
    void Set(HWND dialog, UINT id, Part part, long percent);
    // Moves and sizes every control by its rule for the dialog's client area now.
    void Apply(HWND dialog) const;

private:
    struct Rule {
        UINT id = 0;
        CRect start;
        long shares[4] = {};
    };

    CSize m_start;
    bool m_started = false;
    std::vector<Rule> m_rules;
};

}  // namespace platform::ui
