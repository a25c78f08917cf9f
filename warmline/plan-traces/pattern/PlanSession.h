#pragma once
// Where the plan objects reach the application they run in: the session of the current
// drawing, the log and the navigator. Each answers nothing while there is no host.

#include "platform/base/strings/CString.h"

namespace wl {
class CWLDraft;
class CObjPropBinder;
}  // namespace wl

namespace wl::plan {

// Null without a host or a current drawing.
CWLDraft* CurrentDraft();
void WriteLogLine(const CString& text);
// "Ошибка в обновлении <class>::<operation>", the line a failed reaction leaves.
void LogFailedUpdate(const char* collectionClass, const wchar_t* operation);
bool UpdateNavigatorItem(int objectCode, CObjPropBinder* binder, bool remove);
CString ProjectConfigFile(const CString& path);

}  // namespace wl::plan
