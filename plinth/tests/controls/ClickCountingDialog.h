#pragma once
// A dialog that counts the button clicks that reach it, by the button's id.

#include <map>

#include "platform/ui/dialogs/Dialog.h"

namespace plinthtest {

class ClickCountingDialog : public CDialog {
public:
    int Clicks(UINT id) const {
        const auto found = m_clicks.find(id);
        return found != m_clicks.end() ? found->second : 0;
    }

protected:
    afx_msg void OnButton(UINT id) { ++m_clicks[id]; }
    DECLARE_MESSAGE_MAP()

private:
    std::map<UINT, int> m_clicks;
};

}  // namespace plinthtest
