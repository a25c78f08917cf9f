#include "platform/ui/acad/ResizeRules.h"

#include <algorithm>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

namespace {

CSize ClientSize(HWND dialog) {
    RECT client{};
    ::GetClientRect(dialog, &client);
    return CSize(client.right - client.left, client.bottom - client.top);
}

}  // namespace

void ResizeRules::Set(HWND dialog, UINT id, Part part, long percent) {
    HWND control = ::GetDlgItem(dialog, static_cast<int>(id));
    if (control == nullptr) return;
    if (!m_started) {
        m_start = ClientSize(dialog);
        m_started = true;
    }
    auto rule = std::find_if(m_rules.begin(), m_rules.end(),
                             [id](const Rule& kept) { return kept.id == id; });
    if (rule == m_rules.end()) {
        Rule made;
        made.id = id;
        ::GetWindowRect(control, &made.start);
        POINT corners[2] = {{made.start.left, made.start.top},
                            {made.start.right, made.start.bottom}};
        for (POINT& corner : corners) ::ScreenToClient(dialog, &corner);
        made.start = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
        rule = m_rules.insert(m_rules.end(), made);
    }
    rule->shares[static_cast<int>(part)] = percent;
}

void ResizeRules::Apply(HWND dialog) const {
    if (!m_started) return;
    const CSize now = ClientSize(dialog);
    const long dx = now.cx - m_start.cx;
    const long dy = now.cy - m_start.cy;
    for (const Rule& rule : m_rules) {
        HWND control = ::GetDlgItem(dialog, static_cast<int>(rule.id));
        if (control == nullptr) continue;
        const auto share = [&rule](Part part, long delta) {
            return delta * rule.shares[static_cast<int>(part)] / 100;
        };
        const long left = rule.start.left + share(Part::MoveX, dx);
        const long top = rule.start.top + share(Part::MoveY, dy);
        const long width = std::max(0L, rule.start.Width() + share(Part::GrowX, dx));
        const long height = std::max(0L, rule.start.Height() + share(Part::GrowY, dy));
        ::MoveWindow(control, static_cast<int>(left), static_cast<int>(top),
                     static_cast<int>(width), static_cast<int>(height), TRUE);
    }
}

}  // namespace platform::ui
