/*
 * Walks the reference graph depth first, handing over each drawing's faces before descending to
 * its own references. The transform carried down is the product of the insertions from the root to
 * the drawing, so the faces land in world coordinates of the host. A reference that cannot be
 * placed or read is skipped with all below it, and the walk goes on with the next.
 */
#include "terrain/surface/ReferencedFaces.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/xrefs/XrefGraph.h"
#include "terrain/surface/FaceReading.h"

namespace dtm {

namespace {

class ReferenceReader {
public:
    ReferenceReader(Surface& design, Surface& existing) : m_design(design), m_existing(existing) {}

    void readBelow(const AcDbXrefGraphNode& parent, const AcGeMatrix3d& transform) {
        m_chain.push_back(&parent);
        for (int index = 0; index < parent.numOut(); ++index) {
            const AcDbXrefGraphNode& node = *parent.out(index);
            // A drawing that names one of the drawings it sits in is not read again.
            if (node.xrefStatus() != AcDb::kXrfResolved ||
                std::find(m_chain.begin(), m_chain.end(), &node) != m_chain.end())
                continue;
            // The insertion acts first, then the parent's transform: with an insertion scaling by
            // 2 and a parent shifting x by 100, x = 1 becomes 102, not 202.
            if (const std::optional<AcGeMatrix3d> insertion = insertionOf(node))
                read(node, transform * *insertion);
        }
        // Only the drawings above the current one are barred, so one drawing can be read under
        // several parents.
        m_chain.pop_back();
    }

private:
    // Each visit of a node takes the next of its references, the last one once they run out.
    std::optional<AcGeMatrix3d> insertionOf(const AcDbXrefGraphNode& node) {
        if (node.database() == nullptr) return std::nullopt;
        AcDbObjectPointer<AcDbBlockTableRecord> block(node.btrId(), AcDb::kForRead);
        if (block.openStatus() != Acad::eOk) return std::nullopt;
        AcDbObjectIdArray references;
        if (block->getBlockReferenceIds(references, true) != Acad::eOk || references.isEmpty())
            return std::nullopt;
        // With two references, three visits take indices 0, 1 and 1. The count belongs to the
        // node, whichever parent led to it.
        const int visit = m_visits[&node]++;
        AcDbObjectPointer<AcDbBlockReference> reference(
            references[std::min(visit, references.length() - 1)], AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk) return std::nullopt;
        return reference->blockTransform();
    }

    void read(const AcDbXrefGraphNode& node, const AcGeMatrix3d& transform) {
        const std::optional<FacesByLayer> faces = ReadFaces(node.database(), transform);
        if (!faces) return;
        HandFacesToSurfaces(*faces, m_design, m_existing);
        readBelow(node, transform);
    }

    Surface& m_design;
    Surface& m_existing;
    std::map<const AcDbXrefGraphNode*, int> m_visits;
    std::vector<const AcDbXrefGraphNode*> m_chain;
};

}  // namespace

bool ReadReferencedFaces(Surface& design, Surface& existing) {
    AcDbXrefGraph graph;
    if (acedGetCurDwgXrefGraph(graph, true) != Acad::eOk) return false;
    ReferenceReader(design, existing).readBelow(*graph.rootNode(), AcGeMatrix3d::kIdentity);
    return true;
}

}  // namespace dtm
