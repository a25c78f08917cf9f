#pragma once
// Where the plan objects reach the application they run in: the session of the current
// drawing, the log and the navigator. Each answers nothing while there is no host.

#include "options/layers/LayerOptConfig.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

class CCatalogue;

namespace wl {
class CWLDraft;
class CIntersectOptXML;
class CObjPropBinder;
class CPlanModel;
}  // namespace wl

namespace wl::plan {

// Null without a host or a current drawing.
CWLDraft* CurrentDraft();
// The same, but null while the working drawing has no session yet: none is made.
CWLDraft* FindCurrentDraft();
void WriteLogLine(const CString& text);
// "Ошибка в обновлении <class>::<operation>", the line a failed reaction leaves.
void LogFailedUpdate(const char* collectionClass, const wchar_t* operation);
bool UpdateNavigatorItem(int objectCode, CObjPropBinder* binder, bool remove);
CString ProjectConfigFile(const CString& path);
// The current project's file; false without a host or outside any project.
bool CurrentProjectFile(CString& path);
// Null without a host or rules.
const CIntersectOptXML* IntersectRules();
// The configuration's device catalogue; null without a host or one.
CCatalogue* DeviceCatalogue();
// The host's model of the current drawing's objects and trace cuts; false without a host.
bool CollectPlanModel(CPlanModel& model);
// The options written into their file, as a dialog that changed them asks; false without a
// host.
bool SaveOptions();
// The module whose resources a plan dialog is made from; null keeps the current ones.
HINSTANCE DialogResources();
// The options' layer configurations; null without a host.
CLayerOptMap* LayerConfigs();

}  // namespace wl::plan
