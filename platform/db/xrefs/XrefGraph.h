#pragma once
// The external references of a drawing as a graph: the drawing at the root, one node per
// referenced drawing by block name, each found drawing read into a side database the graph
// keeps for as long as it lives.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/ids/ObjectId.h"

namespace AcDb {
enum XrefStatus {
    kXrfNotAnXref = 0,
    kXrfResolved,
    kXrfUnloaded,
    kXrfUnreferenced,
    kXrfFileNotFound,
    kXrfUnresolved,
};
}  // namespace AcDb

class AcDbXrefGraphNode {
public:
    const ACHAR* name() const { return m_name.c_str(); }
    // The block record in the drawing that first names it; null at the root.
    AcDbObjectId btrId() const { return m_blockId; }
    // The drawing read for it, the host at the root; null when it was not read.
    AcDbDatabase* database() const { return m_database; }
    AcDb::XrefStatus xrefStatus() const { return m_status; }
    // A reference defined in its drawing but inserted nowhere there.
    bool isGhost() const { return m_status == AcDb::kXrfUnreferenced; }
    int numOut() const { return static_cast<int>(m_out.size()); }
    AcDbXrefGraphNode* out(int index) const;

private:
    friend class XrefGraphBuilder;

    std::wstring m_name;
    AcDbObjectId m_blockId;
    AcDbDatabase* m_database = nullptr;
    AcDb::XrefStatus m_status = AcDb::kXrfNotAnXref;
    std::vector<AcDbXrefGraphNode*> m_out;
};

class AcDbXrefGraph {
public:
    AcDbXrefGraph() = default;
    AcDbXrefGraph(const AcDbXrefGraph&) = delete;
    AcDbXrefGraph& operator=(const AcDbXrefGraph&) = delete;

    int numNodes() const { return static_cast<int>(m_nodes.size()); }
    AcDbXrefGraphNode* xrefNode(int index) const;
    AcDbXrefGraphNode* xrefNode(const ACHAR* name) const;
    AcDbXrefGraphNode* rootNode() const { return xrefNode(0); }
    void reset();

private:
    friend class XrefGraphBuilder;

    std::vector<std::unique_ptr<AcDbXrefGraphNode>> m_nodes;
    std::vector<std::unique_ptr<AcDbDatabase>> m_sideDatabases;
};

// The graph of `host` and of the drawings its references name, nested ones included. A
// named drawing is found as the host program finds files (a relative path from the folder
// of the drawing that names it, an absolute one as written, then by its name alone).
// An unloaded reference is a node of its own whose file is not read, nor the references
// it names. Ghost nodes are left out unless asked for.
Acad::ErrorStatus acdbGetXrefGraph(AcDbXrefGraph& graph, AcDbDatabase* host,
                                   bool includeGhosts = false);
// The same for the working database.
Acad::ErrorStatus acedGetCurDwgXrefGraph(AcDbXrefGraph& graph, bool includeGhosts = false);
