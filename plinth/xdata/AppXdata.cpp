/*
 * Keeps one application's xdata as a resbuf chain in which a top-level integer tag (1070) is
 * followed by its value, either a single node or a list between "{" and "}" nodes (1002). Reads of
 * single values go through findItemStart and valueOf, writes through slot, and whole items leave
 * through detach. The tag index is built on demand and points into the chain, so code that adds or
 * removes nodes must keep it in step. The application name node is held apart and linked in front
 * only while an object is compared or written.
 */
#include "plinth/xdata/AppXdata.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/data/RegisteredApps.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/RegAppTable.h"
#include "plinth/xdata/RbCopy.h"
#include "plinth/xdata/XdataValue.h"

namespace {

// A tag that 16 bits cannot hold would be stored truncated and never found again.
bool storable(int tag) { return tag >= -32768 && tag <= 32767; }

// Copies of the nodes from `first` up to, not including, `end`.
resbuf* copyRun(const resbuf* first, const resbuf* end) {
    // The list owns the copies until orphanData releases them; the caller then has to free the
    // chain or give it to an owner.
    ArxDbgRbList copy;
    for (const resbuf* node = first; node != nullptr && node != end; node = node->rbnext)
        if (resbuf* one = copyResbufNode(node)) copy.addTail(one);
    return copy.orphanData();
}

// Reports no status: callers go by the result of the write they make afterwards.
void RegisterAppName(AcDbDatabase* database, const wchar_t* appName) {
    if (database == nullptr || platform::db::IsAppRegistered(*database, appName)) return;
    AcDbObjectPointer<AcDbRegAppTable> table;
    if (platform::db::OpenTable(table, *database, AcDb::kForRead) != Acad::eOk ||
        table->upgradeOpen() != Acad::eOk)
        return;
    // The record belongs to this pointer until it is moved into the table, so a refused name frees
    // it.
    auto record = std::make_unique<AcDbRegAppTableRecord>();
    if (record->setName(appName) != Acad::eOk) return;
    AcDbObjectId id;
    platform::db::AddNewRecord(*table, std::move(record), id);
}

// The write asks the object's drawing for the name itself: only a write refused for want of
// it has the name registered and is made again. An object outside a drawing cannot tell,
// so the name is registered in `database` first.
template <typename Write>
Acad::ErrorStatus WriteRegistering(AcDbObject& object, AcDbDatabase* database,
                                   const wchar_t* appName, Write write) {
    if (object.database() == nullptr) {
        RegisterAppName(database, appName);
        return write();
    }
    // The write may run twice, so it must not use up what it captures.
    const Acad::ErrorStatus status = write();
    if (status != Acad::eRegappIdNotFound) return status;
    RegisterAppName(object.database(), appName);
    return write();
}

}  // namespace

ArxDbgAppXdata::ArxDbgAppXdata(const wchar_t* appName, AcDbDatabase* database)
    : m_appNameNode(xdataValue::newString(1001, appName)), m_database(database) {}

ArxDbgAppXdata::~ArxDbgAppXdata() { acutRelRb(m_appNameNode); }

bool ArxDbgAppXdata::isBeginList(const resbuf* node) {
    return node != nullptr && node->restype == 1002 && std::wcscmp(node->resval.rstring, L"{") == 0;
}

bool ArxDbgAppXdata::isEndList(const resbuf* node) {
    return node != nullptr && node->restype == 1002 && std::wcscmp(node->resval.rstring, L"}") == 0;
}

// For the chain 5, 9, 7, "{", 1, "}" with all numbers in group 1070, the index holds 5 and 7. The
// 9 is skipped as the value of 5, and the 1 lies inside a list at depth 1.
const ArxDbgAppXdata::TagIndex& ArxDbgAppXdata::tagIndex() const {
    if (m_index) return *m_index;
    TagIndex index;
    int depth = 0;
    bool wantsValue = false;
    resbuf* node = m_xdata.data();
    while (node != nullptr) {
        if (isBeginList(node)) {
            ++depth;
        } else if (isEndList(node)) {
            --depth;
        } else if (node->restype == 1070 && depth == 0) {
            // emplace keeps the first entry, so of two items with the same tag the earlier one in
            // the chain is found.
            index.starts.emplace(node->resval.rint, node);
            // The value after a tag is never a tag, and a list value is walked by depth.
            node = node->rbnext;
            if (node == nullptr) {
                wantsValue = true;
                break;
            }
            if (node->restype == 1002) continue;
        }
        node = node->rbnext;
    }
    // A chain that ends inside a list or right after a tag is not closed: the next node appended
    // would belong to that list or be that tag's value. In that case slot may not simply add its
    // new tag to the index.
    index.closed = depth == 0 && !wantsValue;
    return m_index.emplace(std::move(index));
}

resbuf* ArxDbgAppXdata::findItemStart(int tag) const {
    if (!storable(tag)) return nullptr;
    const TagIndex& index = tagIndex();
    const auto found = index.starts.find(tag);
    return found != index.starts.end() ? found->second : nullptr;
}

// The last node of the item that starts at tagNode, which must not be null. For a single value
// that is the value node, for a list the brace that matches the first one, nested lists included.
// A tag at the very end of the chain is its own end, and a list that is never closed gives null.
resbuf* ArxDbgAppXdata::findItemEnd(resbuf* tagNode) const {
    int depth = 0;
    for (resbuf* node = tagNode->rbnext != nullptr ? tagNode->rbnext : tagNode; node != nullptr;
         node = node->rbnext) {
        if (isBeginList(node)) ++depth;
        if (isEndList(node)) --depth;
        if (depth == 0) return node;
    }
    return nullptr;
}

// Takes the item out of the chain, tag node first, and hands it to the caller, who must free it.
// Null when the tag is missing or its list has no end; the chain is then unchanged.
resbuf* ArxDbgAppXdata::detach(int tag) {
    resbuf* start = findItemStart(tag);
    if (start == nullptr) return nullptr;
    resbuf* end = findItemEnd(start);
    if (end == nullptr) return nullptr;
    // The index may point at the nodes about to leave.
    changed();
    return m_xdata.detach(start, end);
}

// Does not touch the index; setList, which calls it, reports the change once its whole item is in
// place.
void ArxDbgAppXdata::addTagNode(int tag) { m_xdata.addTail(xdataValue::newInteger(tag)); }

// The group has to match as well as the tag: a real stored under 1040 is not found when 1041 is
// asked for, and a list is not found under a single-value group.
resbuf* ArxDbgAppXdata::valueOf(int tag, int group) const {
    const resbuf* start = findItemStart(tag);
    resbuf* value = start != nullptr ? start->rbnext : nullptr;
    return value != nullptr && value->restype == group ? value : nullptr;
}

// The value node for a setter to fill. A new tag gets a fresh pair at the end of the chain; an
// existing one gives its present node, so its place is kept. When the existing value has another
// group the result is null, and the setters then leave it as it is.
resbuf* ArxDbgAppXdata::slot(int tag, int group) {
    if (!storable(tag)) return nullptr;
    if (findItemStart(tag) == nullptr) {
        resbuf* tagNode = xdataValue::newInteger(tag);
        resbuf* node = acutNewRb(group);
        m_xdata.addTail(tagNode);
        m_xdata.addTail(node);
        // The look-up made the index; the value is no list, so a closed walk stays closed.
        if (m_index && m_index->closed)
            m_index->starts.emplace(tag, tagNode);
        else
            changed();
        return node;
    }
    return valueOf(tag, group);
}

// Like the other getters of single values, this leaves the output alone when it returns false, so
// a default set beforehand survives.
bool ArxDbgAppXdata::getInteger(int tag, int& value, bool) const {
    const resbuf* node = valueOf(tag, 1070);
    if (node != nullptr) value = node->resval.rint;
    return node != nullptr;
}

bool ArxDbgAppXdata::getLong(int tag, long& value, bool) const {
    const resbuf* node = valueOf(tag, 1071);
    if (node != nullptr) value = node->resval.rlong;
    return node != nullptr;
}

bool ArxDbgAppXdata::getReal(int tag, double& value, bool) const {
    return getGenericReal(tag, value, 1040);
}

bool ArxDbgAppXdata::getDistance(int tag, double& value, bool) const {
    return getGenericReal(tag, value, 1041);
}

bool ArxDbgAppXdata::getScale(int tag, double& value, bool) const {
    return getGenericReal(tag, value, 1042);
}

bool ArxDbgAppXdata::getString(int tag, CString& value, bool) const {
    return getGenericString(tag, value, 1000);
}

// Joins the texts of the tags first to first + count - 1 in tag order, whatever their order in the
// chain. Missing tags are skipped: from 10 with a count of 3 and no tag 11, the result is the text
// of 10 followed by that of 12.
CString ArxDbgAppXdata::joinStrings(int first, int count) const {
    // The pieces are read in place, not copied one by one.
    std::vector<std::wstring_view> pieces;
    pieces.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    std::size_t length = 0;
    for (int tag = first; tag < first + count; ++tag)
        if (const resbuf* node = valueOf(tag, 1000); node != nullptr && node->resval.rstring) {
            pieces.emplace_back(node->resval.rstring);
            length += pieces.back().size();
        }
    CString text;
    // The total is known by now, so the buffer can be sized once instead of growing with each
    // piece.
    text.Preallocate(static_cast<int>(length));
    for (const std::wstring_view piece : pieces)
        text.Append(piece.data(), static_cast<int>(piece.size()));
    return text;
}

// Handles are stored as text in group 1005 and parsed again here.
bool ArxDbgAppXdata::getHandle(int tag, AcDbHandle& value, bool) const {
    CString text;
    if (!getGenericString(tag, text, 1005)) return false;
    value = text.GetString();
    return true;
}

bool ArxDbgAppXdata::getPoint(int tag, AcGePoint3d& value, bool) const {
    return getGenericPoint(tag, value, 1010);
}

bool ArxDbgAppXdata::getPosition(int tag, AcGePoint3d& value, bool) const {
    return getGenericPoint(tag, value, 1011);
}

bool ArxDbgAppXdata::getDisplacement(int tag, AcGePoint3d& value, bool) const {
    return getGenericPoint(tag, value, 1012);
}

// A resbuf carries directions as points, so the components are moved across one by one, here and
// in setDirection.
bool ArxDbgAppXdata::getDirection(int tag, AcGeVector3d& value, bool) const {
    AcGePoint3d point;
    if (!getGenericPoint(tag, point, 1013)) return false;
    value = AcGeVector3d(point.x, point.y, point.z);
    return true;
}

void ArxDbgAppXdata::setInteger(int tag, int value) {
    if (resbuf* node = slot(tag, 1070)) node->resval.rint = xdataValue::toShort(value);
}

// Group 1071 holds 32 bits, whatever the width of long.
void ArxDbgAppXdata::setLong(int tag, long value) {
    if (resbuf* node = slot(tag, 1071)) node->resval.rlong = static_cast<Adesk::Int32>(value);
}

void ArxDbgAppXdata::setHandle(int tag, const AcDbHandle& value) {
    // Room for the 16 hexadecimal digits of a 64-bit handle and the terminator.
    ACHAR text[17] = {};
    xdataValue::handleText(value, text);
    setGenericString(tag, text, 1005);
}

void ArxDbgAppXdata::setDirection(int tag, const AcGeVector3d& value) {
    setGenericPoint(tag, AcGePoint3d(value.x, value.y, value.z), 1013);
}

bool ArxDbgAppXdata::getGenericReal(int tag, double& value, int group) const {
    const resbuf* node = valueOf(tag, group);
    if (node != nullptr) value = node->resval.rreal;
    return node != nullptr;
}

void ArxDbgAppXdata::setGenericReal(int tag, double value, int group) {
    if (resbuf* node = slot(tag, group)) node->resval.rreal = value;
}

bool ArxDbgAppXdata::getGenericString(int tag, CString& value, int group) const {
    const resbuf* node = valueOf(tag, group);
    if (node != nullptr) value = node->resval.rstring;
    return node != nullptr;
}

// Null is stored as an empty string, so the tag exists afterwards and reads back as empty text.
void ArxDbgAppXdata::setGenericString(int tag, const wchar_t* value, int group) {
    if (resbuf* node = slot(tag, group))
        acutUpdString(value != nullptr ? value : L"", node->resval.rstring);
}

bool ArxDbgAppXdata::getGenericPoint(int tag, AcGePoint3d& value, int group) const {
    const resbuf* node = valueOf(tag, group);
    if (node != nullptr) value = xdataValue::pointOf(node);
    return node != nullptr;
}

void ArxDbgAppXdata::setGenericPoint(int tag, const AcGePoint3d& value, int group) {
    if (resbuf* node = slot(tag, group)) xdataValue::setPoint(node, value);
}

// Copies the members without their outer braces; the stored item stays. Unlike the single-value
// getters it empties the output first, so a false return leaves an empty list.
bool ArxDbgAppXdata::getList(int tag, ArxDbgXdataList& out) const {
    out.removeAll();
    resbuf* start = findItemStart(tag);
    if (start == nullptr || !isBeginList(start->rbnext)) return false;
    const resbuf* end = findItemEnd(start);
    if (!isEndList(end)) return false;
    // For an empty list the node after "{" is already the end, and nothing is copied.
    out.adoptResbufChain(copyRun(start->rbnext->rbnext, end));
    return true;
}

// Hands over the member nodes themselves, without copying. Everything is checked before anything
// is detached, so on false both the chain and the output are untouched.
bool ArxDbgAppXdata::detachList(int tag, ArxDbgXdataList& out) {
    resbuf* start = findItemStart(tag);
    if (start == nullptr || !isBeginList(start->rbnext) || !isEndList(findItemEnd(start)))
        return false;
    ArxDbgRbList run(detach(tag));
    // The run is tag, "{", members, "}": two nodes go from the front and one from the back.
    run.removeHead();
    run.removeHead();
    run.removeTail();
    out.adoptResbufChain(run.orphanData());
    return true;
}

// An earlier item of this tag is freed whatever kind of value it had, and the new one goes to the
// end of the chain.
void ArxDbgAppXdata::setList(int tag, ArxDbgXdataList& list) {
    if (!storable(tag)) return;
    acutRelRb(detach(tag));
    addTagNode(tag);
    m_xdata.addTail(xdataValue::newString(1002, L"{"));
    // The members are copied, so the caller's list keeps its own nodes.
    ArxDbgRbList members(copyResbufChain(list.m_list.data()));
    m_xdata.append(members);
    m_xdata.addTail(xdataValue::newString(1002, L"}"));
    changed();
}

bool ArxDbgAppXdata::remove(int tag) {
    const resbuf* start = findItemStart(tag);
    if (start == nullptr || start->rbnext == nullptr) return false;
    acutRelRb(detach(tag));
    return true;
}

bool ArxDbgAppXdata::getXdata(const AcDbObject* object) {
    changed();
    m_xdata.removeAll();
    resbuf* chain = object->xData(getAppName());
    if (chain == nullptr) return false;
    m_xdata.adoptData(chain);
    return true;
}

// The name node is linked to the data only for the comparison, without copying. The link must be
// cut again, as the destructor frees everything reachable from the name node and would otherwise
// free the nodes of m_xdata too.
bool ArxDbgAppXdata::heldBy(const AcDbObject& object) const {
    m_appNameNode->rbnext = m_xdata.data();
    const bool held = platform::db::HoldsXData(object, m_appNameNode);
    m_appNameNode->rbnext = nullptr;
    return held;
}

Acad::ErrorStatus ArxDbgAppXdata::setXdata(AcDbObject* object) {
    // Writing what the object already holds would still take an undo copy of it and tell
    // every reactor of a change. An object open for read is refused as before.
    if (!object->isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (heldBy(*object)) return Acad::eOk;
    m_appNameNode->rbnext = m_xdata.data();
    // The chain stays linked across a possible second attempt and is cut off afterwards, as in
    // heldBy.
    const Acad::ErrorStatus status = WriteRegistering(
        *object, m_database, getAppName(), [&] { return object->setXData(m_appNameNode); });
    m_appNameNode->rbnext = nullptr;
    return status;
}

Acad::ErrorStatus ArxDbgAppXdata::setXdataItems(AcDbObject* object, const wchar_t* appName,
                                                AcDbDatabase* database,
                                                std::vector<platform::db::GroupValue> items) {
    // As setXdata: held data is not written again, a read open is refused.
    if (!object->isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (platform::db::HoldsXDataItems(*object, appName, items)) return Acad::eOk;
    // The items are captured by reference and not moved, because the write may be repeated after
    // the name is registered.
    return WriteRegistering(*object, database, appName,
                            [&] { return platform::db::SetXDataItems(*object, appName, items); });
}

// Takes ownership of the chain and replaces the present data. A leading -3 node and then a leading
// 1001 node are dropped, so -3, 1001, 1070 is stored from the 1070 on, and a chain without them is
// taken as it stands.
void ArxDbgAppXdata::adoptResbufChain(resbuf* chain) {
    changed();
    m_xdata.removeAll();
    for (int group : {-3, 1001}) {
        if (chain == nullptr || chain->restype != group) continue;
        resbuf* rest = chain->rbnext;
        // acutRelRb frees a whole chain, so the head is cut loose before it is released.
        chain->rbnext = nullptr;
        acutRelRb(chain);
        chain = rest;
    }
    m_xdata.adoptData(chain);
}

// A complete copy with the name node in front, owned by the caller; changing or freeing it does
// not affect the data held here.
resbuf* ArxDbgAppXdata::allocResbufChain() const {
    resbuf* chain = copyResbufNode(m_appNameNode);
    chain->rbnext = copyResbufChain(m_xdata.data());
    return chain;
}
