/*
 * Routes each setter result through Accepted, which shows a modal error box on refusal and returns
 * the result unchanged.
 */
#include "converters/startui/grid/ApplyValue.h"

#include "platform/base/interaction/MessageBox.h"

namespace start {

void ShowRefusal() { MessageBoxW(nullptr, L"", L"Ошибка", MB_OK | MB_ICONERROR); }

bool Accepted(bool stored) {
    if (!stored) ShowRefusal();
    return stored;
}

}  // namespace start
