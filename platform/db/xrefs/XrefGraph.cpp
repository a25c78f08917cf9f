/*
 * Walks a drawing's external references depth first and records each as a node with a status. For
 * every database `visit` lists the reference blocks, makes or reuses a node by name and passes
 * those to be loaded to `resolve`, which reads the file into a side database and calls `visit` on
 * it. The graph owns nodes and side databases; edges and database pointers are plain pointers into
 * them, and the host stays the caller's. The files on the way from the root to the current drawing
 * are kept in `m_chain`, which stops cycles.
 */
#include "platform/db/xrefs/XrefGraph.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/base/files/DiskPath.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace {

// A copy of what the walk needs from a block record, so that no record or table stays open while
// nested drawings are read.
struct XrefEntry {
    std::wstring name;
    std::wstring path;
    AcDbObjectId blockId;
    bool referenced = false;
    bool unloaded = false;
};

// Gives an empty list when the block table does not open, and skips a record that does not open,
// so the walk goes on with what can be read.
std::vector<XrefEntry> XrefsOf(AcDbDatabase& database) {
    std::vector<XrefEntry> entries;
    AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return entries;
    AcDbBlockTable::Iterator* raw = nullptr;
    table->newIterator(raw);
    const std::unique_ptr<AcDbBlockTable::Iterator> records(raw);
    for (; !records->done(); records->step()) {
        AcDbBlockTableRecord* record = nullptr;
        if (records->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        if (record->isFromExternalReference()) {
            XrefEntry entry;
            const ACHAR* text = nullptr;
            record->getName(text);
            // Copied at once: `text` is reused for the path, and the record is closed before the
            // entry is used.
            entry.name = text;
            record->pathName(text);
            entry.path = text;
            entry.blockId = record->objectId();
            AcDbObjectIdArray references;
            // Direct references only: one insert in this drawing is enough to make the entry
            // referenced.
            record->getBlockReferenceIds(references, true);
            entry.referenced = !references.isEmpty();
            entry.unloaded = record->isUnloaded();
            entries.push_back(std::move(entry));
        }
        record->close();
    }
    return entries;
}

const ACHAR* HostFile(const AcDbDatabase& database) {
    const ACHAR* name = nullptr;
    return database.getFilename(name) == Acad::eOk && name != nullptr ? name : L"";
}

// Through UTF-8: a path made from wide text needs a locale that knows every letter.
std::filesystem::path OnDisk(std::wstring_view path) {
    return std::filesystem::path(platform::DiskPath(path));
}

// Where the host program finds a reference named by `database`; empty when it is nowhere.
std::filesystem::path Locate(const std::wstring& written, AcDbDatabase& database) {
    ACHAR found[4096];
    // The naming database goes along so that a relative path is looked up from its folder, not
    // from the host's.
    if (acdbHostApplicationServices()->findFile(found, 4096, written.c_str(), &database,
                                                AcDbHostApplicationServices::kXRefDrawing) !=
        Acad::eOk)
        return {};
    return OnDisk(found);
}

}  // namespace

class XrefGraphBuilder {
public:
    XrefGraphBuilder(AcDbXrefGraph& graph, bool includeGhosts)
        : m_graph(graph), m_includeGhosts(includeGhosts) {}

    void build(AcDbDatabase& host) {
        AcDbXrefGraphNode& root = addNode(L"", AcDbObjectId());
        // The root's status stays `kXrfNotAnXref`, as it is the drawing itself and not a
        // reference.
        root.m_database = &host;
        std::error_code error;
        // The host opens the chain, so a nested drawing that refers back to the host's file is
        // stopped too.
        m_chain.push_back(std::filesystem::weakly_canonical(OnDisk(HostFile(host)), error));
        visit(root, host);
    }

private:
    AcDbXrefGraphNode& addNode(const std::wstring& name, AcDbObjectId blockId) {
        auto node = std::make_unique<AcDbXrefGraphNode>();
        node->m_name = name;
        node->m_blockId = blockId;
        // Nodes are held by pointer, so references and edges to them stay valid when the vector
        // grows during the walk.
        m_graph.m_nodes.push_back(std::move(node));
        return *m_graph.m_nodes.back();
    }

    void visit(AcDbXrefGraphNode& from, AcDbDatabase& database) {
        for (const XrefEntry& entry : XrefsOf(database)) {
            if (!entry.referenced && !m_includeGhosts) continue;
            // A name met before gets another edge but is neither looked up nor read again. If A
            // and B both name C, the graph has one C with the block id and file found through A,
            // the first visited.
            if (AcDbXrefGraphNode* known = m_graph.xrefNode(entry.name.c_str())) {
                from.m_out.push_back(known);
                continue;
            }
            AcDbXrefGraphNode& node = addNode(entry.name, entry.blockId);
            from.m_out.push_back(&node);
            // Tested before the unloaded flag, so a reference that is both unloaded and not
            // inserted counts as a ghost.
            if (!entry.referenced) {
                node.m_status = AcDb::kXrfUnreferenced;
                continue;
            }
            if (entry.unloaded) {
                node.m_status = AcDb::kXrfUnloaded;
                continue;
            }
            resolve(node, Locate(entry.path, database));
        }
    }

    void resolve(AcDbXrefGraphNode& node, const std::filesystem::path& file) {
        if (file.empty()) {
            node.m_status = AcDb::kXrfFileNotFound;
            return;
        }
        // A drawing that names one of the drawings naming it stops the walk there.
        std::error_code error;
        // Brings different spellings of one path to the same form, so that the comparison with the
        // chain recognizes the file.
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
        // Names are already matched in `visit`, so this catches a file that returns under another
        // block name. Only the current branch counts: the same file under two names in separate
        // branches is read twice, into two databases.
        if (std::find(m_chain.begin(), m_chain.end(), canonical) != m_chain.end()) {
            node.m_status = AcDb::kXrfUnresolved;
            return;
        }
        auto side = std::make_unique<AcDbDatabase>(false, true);
        AcDbDatabase* const working = acdbHostApplicationServices()->workingDatabase();
        const Acad::ErrorStatus read = side->dxfIn(platform::Utf8ToWide(file.string()).c_str());
        // Restored before the status is tested, so a failed read also leaves the caller's working
        // database in place.
        acdbHostApplicationServices()->setWorkingDatabase(working);
        if (read != Acad::eOk) {
            node.m_status = AcDb::kXrfUnresolved;
            return;
        }
        node.m_status = AcDb::kXrfResolved;
        // Taken before the move below empties `side`; the database itself stays at the same
        // address.
        node.m_database = side.get();
        m_graph.m_sideDatabases.push_back(std::move(side));
        // On the chain only while its own references are visited; the pop afterwards lets sibling
        // branches use the same file.
        m_chain.push_back(canonical);
        visit(node, *node.m_database);
        m_chain.pop_back();
    }

    AcDbXrefGraph& m_graph;
    bool m_includeGhosts;
    std::vector<std::filesystem::path> m_chain;
};

// An index outside 0 to `numOut()` - 1 gives null.
AcDbXrefGraphNode* AcDbXrefGraphNode::out(int index) const {
    return index >= 0 && index < numOut() ? m_out[static_cast<std::size_t>(index)] : nullptr;
}

AcDbXrefGraphNode* AcDbXrefGraph::xrefNode(int index) const {
    return index >= 0 && index < numNodes() ? m_nodes[static_cast<std::size_t>(index)].get()
                                            : nullptr;
}

AcDbXrefGraphNode* AcDbXrefGraph::xrefNode(const ACHAR* name) const {
    if (name == nullptr) return nullptr;
    // Starts at 1 to pass over the root, whose name is empty and which is reached through
    // `rootNode()`.
    for (std::size_t index = 1; index < m_nodes.size(); ++index)
        if (std::wstring_view(m_nodes[index]->name()) == name) return m_nodes[index].get();
    return nullptr;
}

// Frees the nodes before the databases they point to. Pointers obtained from the graph earlier are
// invalid after this; the host is not owned and stays.
void AcDbXrefGraph::reset() {
    m_nodes.clear();
    m_sideDatabases.clear();
}

Acad::ErrorStatus acdbGetXrefGraph(AcDbXrefGraph& graph, AcDbDatabase* host, bool includeGhosts) {
    // Refused before the reset, so a null host leaves the graph's earlier content untouched.
    if (host == nullptr) return Acad::eNullObjectPointer;
    graph.reset();
    XrefGraphBuilder(graph, includeGhosts).build(*host);
    // References that are missing or cannot be read do not change this result; they show in the
    // status of their nodes.
    return Acad::eOk;
}

Acad::ErrorStatus acedGetCurDwgXrefGraph(AcDbXrefGraph& graph, bool includeGhosts) {
    AcDbDatabase* const working = acdbHostApplicationServices()->workingDatabase();
    if (working == nullptr) return Acad::eNoDatabase;
    return acdbGetXrefGraph(graph, working, includeGhosts);
}
