// The external references a drawing session lists: those attached to the drawing itself
// that are resolved and inserted, each with where its first insertion puts it.

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/xrefs/XrefGraph.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

namespace {

// The block transform of the block's first reference in the drawing; false when it has none.
bool FirstInsertion(const AcDbObjectId& blockId, AcGeMatrix3d& transform) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return false;
    AcDbObjectIdArray references;
    if (block->getBlockReferenceIds(references, true) != Acad::eOk || references.isEmpty())
        return false;
    AcDbObjectPointer<AcDbBlockReference> reference(references[0], AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return false;
    transform = reference->blockTransform();
    return true;
}

}  // namespace

bool CWLDraft::LoadExternalRefs() {
    std::vector<XRefInfo>& refs = m_impl->externalRefs;
    refs.clear();
    AcDbXrefGraph graph;
    if (acedGetCurDwgXrefGraph(graph, true) != Acad::eOk || graph.rootNode() == nullptr)
        return false;
    const AcDbXrefGraphNode* root = graph.rootNode();
    for (int i = 0; i < root->numOut(); ++i) {
        const AcDbXrefGraphNode* node = root->out(i);
        if (node == nullptr || node->xrefStatus() != AcDb::kXrfResolved ||
            node->database() == nullptr)
            continue;
        XRefInfo info;
        if (!FirstInsertion(node->btrId(), info.transform)) continue;
        // The referenced drawing lives as long as the graph: everything is copied out.
        const AcDbDatabase& referenced = *node->database();
        const ACHAR* file = nullptr;
        if (referenced.getFilename(file) == Acad::eOk && file != nullptr) info.fileName = file;
        info.insertionUnits = referenced.insunits();
        info.measurement = referenced.measurement();
        refs.push_back(info);
    }
    return true;
}

}  // namespace wl
