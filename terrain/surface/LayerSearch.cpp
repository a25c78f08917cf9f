/*
 * Collects the names of face-bearing layers from the working drawing and, on request, from the
 * drawings it references. Each drawing adds its own sorted list after its parent's, so names are
 * sorted within a drawing but not across drawings, and may repeat. Problems with references are
 * gathered in one text during the descent and printed together at the end.
 */
#include "terrain/surface/LayerSearch.h"

#include "platform/db/database/HostServices.h"
#include "platform/db/xrefs/XrefGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/view/WaitCursor.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/surface/FaceReading.h"

namespace dtm {

namespace {

// `text` is the format itself and `name` its one argument.
void AppendNamed(CString& messages, const CString& text, const ACHAR* name) {
    CString line;
    line.Format(text.GetString(), name);
    messages += line;
}

// A resolved drawing's layers, then those of the drawings it names; every failure is noted.
void SearchResolved(const AcDbXrefGraphNode& node, std::vector<CString>& layers,
                    CString& messages) {
    if (const auto names = FaceLayerNames(node.database()))
        layers.insert(layers.end(), names->begin(), names->end());
    else
        AppendNamed(messages, languagePack::txtXrefLayersFailed, node.name());
    for (int index = 0; index < node.numOut(); ++index) {
        const AcDbXrefGraphNode& nested = *node.out(index);
        if (nested.xrefStatus() == AcDb::kXrfResolved)
            SearchResolved(nested, layers, messages);
        else
            AppendNamed(messages, languagePack::txtBadXref, nested.name());
    }
}

}  // namespace

bool FindCmrLayers(std::vector<CString>& layers, bool useXRef) {
    layers.clear();
    CCmdTarget waitTarget;
    const cmnCommonFuncs::CWaitCursor wait(&waitTarget);
    const std::optional<std::vector<CString>> names =
        FaceLayerNames(acdbHostApplicationServices()->workingDatabase());
    if (!names) return false;
    layers = *names;
    if (!useXRef) return true;
    AcDbXrefGraph graph;
    if (acedGetCurDwgXrefGraph(graph, true) != Acad::eOk) return false;
    CString messages;
    const AcDbXrefGraphNode& root = *graph.rootNode();
    for (int index = 0; index < root.numOut(); ++index) {
        const AcDbXrefGraphNode& node = *root.out(index);
        // Passed over without a message, so an unloaded direct reference does not make the answer
        // false.
        if (node.xrefStatus() == AcDb::kXrfUnloaded) continue;
        if (node.xrefStatus() == AcDb::kXrfResolved)
            SearchResolved(node, layers, messages);
        else
            AppendNamed(messages, languagePack::txtBadXref, node.name());
    }
    if (messages.IsEmpty()) return true;
    // Printed through %s so that a percent sign in a drawing's name is not read as a format.
    acutPrintf(L"%s", messages.GetString());
    return false;
}

}  // namespace dtm
