#pragma once
// The one service through which every message box (and later every dialog and
// prompt) reaches the user. Tests and command scripts queue the answers; every
// text shown is recorded. Without a queued answer a message box returns its
// default button.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Types.h"

namespace platform {

struct ShownMessage {
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
    int answer = 0;
};

class Interaction {
public:
    static Interaction& instance();

    // Answers given to the next message boxes, in order.
    void QueueMessageBoxAnswer(int answer);

    int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type);

    std::vector<ShownMessage> ShownMessages() const;
    void ClearShownMessages();
    // Called with every message shown (the host echoes them to its log).
    void SetMessageObserver(std::function<void(const ShownMessage&)> observer);
    // Forgets queued answers and recorded texts.
    void Reset();

    // The button a box of this type answers when nobody chooses.
    static int DefaultButton(UINT type);

private:
    mutable std::mutex m_mutex;
    std::deque<int> m_messageBoxAnswers;
    std::vector<ShownMessage> m_shown;
    std::function<void(const ShownMessage&)> m_observer;
};

}  // namespace platform
