#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/data/FoldedNames.h"
#include "platform/db/data/RegisteredApps.h"
#include "platform/db/database/Database.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/ge/SameBits.h"

using platform::db::GroupValue;
using platform::db::ValueKind;
using platform::db::XDataApp;

namespace {

// Counted in characters, as the drawing format counts them: a Cyrillic string of 255
// letters is valid though it takes 510 bytes of UTF-8.
constexpr size_t kMaxStringChars = 255;
constexpr size_t kMaxChunkBytes = 127;

// Without a copy of either name: every read of an application's data asks it of each
// application the object carries, and one of another length is told at once.
bool SameName(const std::wstring& a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    // Names are nearly always spelt as registered: those are told by one comparison.
    if (std::wstring_view(a) == b) return true;
    for (std::size_t at = 0; at < b.size(); ++at)
        if (a[at] != b[at] && platform::db::FoldedChar(a[at]) != platform::db::FoldedChar(b[at]))
            return false;
    return true;
}

// The items up to the next application's name: room is made for them at once.
size_t ItemsAfter(const resbuf* name) {
    size_t count = 0;
    for (const resbuf* node = name->rbnext;
         node != nullptr && node->restype != AcDb::kDxfRegAppName; node = node->rbnext)
        ++count;
    return count;
}

// The value is of the kind a result buffer of its code is read as.
bool HasKindOfCode(const GroupValue& item) {
    switch (platform::db::KindOfCode(item.code)) {
        case ValueKind::kNone:
            return std::holds_alternative<std::monostate>(item.value);
        case ValueKind::kText:
            return std::holds_alternative<std::wstring>(item.value);
        case ValueKind::kReal:
            return std::holds_alternative<double>(item.value);
        case ValueKind::kPoint:
            return std::holds_alternative<AcGePoint3d>(item.value);
        case ValueKind::kInt16:
            return std::holds_alternative<Adesk::Int16>(item.value);
        case ValueKind::kInt32:
            return std::holds_alternative<Adesk::Int32>(item.value);
        case ValueKind::kInt64:
            return std::holds_alternative<Adesk::Int64>(item.value);
        case ValueKind::kObjectId:
            return std::holds_alternative<AcDbObjectId>(item.value);
        case ValueKind::kBinary:
            return std::holds_alternative<platform::db::Bytes>(item.value);
        case ValueKind::kUnknown:
            break;
    }
    return false;
}

// One item of an application's data as the drawing format takes it; `depth` counts the
// lists open before it.
bool IsStorableItem(const GroupValue& item, int& depth) {
    if (const auto* text = std::get_if<std::wstring>(&item.value)) {
        if (text->size() > kMaxStringChars) return false;
        if (item.code == AcDb::kDxfXdControlString) {
            if (*text == L"{")
                ++depth;
            else if (*text == L"}" && depth > 0)
                --depth;
            else
                return false;
        }
    }
    if (const auto* bytes = std::get_if<platform::db::Bytes>(&item.value))
        if (bytes->size() > kMaxChunkBytes) return false;
    return true;
}

// Splits a chain into applications; eInvalidInput when it is not extended data.
Acad::ErrorStatus ParseChain(const resbuf* chain, std::vector<XDataApp>& apps) {
    if (chain != nullptr && chain->restype == AcDb::kDxfXDataStart) chain = chain->rbnext;
    int depth = 0;
    for (const resbuf* node = chain; node != nullptr; node = node->rbnext) {
        if (node->restype == AcDb::kDxfRegAppName) {
            if (depth != 0 || node->resval.rstring == nullptr || *node->resval.rstring == L'\0')
                return Acad::eInvalidInput;
            apps.push_back({node->resval.rstring, {}});
            apps.back().items.reserve(ItemsAfter(node));
            continue;
        }
        if (apps.empty() || !platform::db::IsXDataCode(node->restype)) return Acad::eInvalidInput;
        GroupValue item;
        if (!platform::db::FromResBuf(*node, item) || !IsStorableItem(item, depth))
            return Acad::eInvalidInput;
        apps.back().items.push_back(std::move(item));
    }
    return depth == 0 ? Acad::eOk : Acad::eInvalidInput;
}

bool IsRegistered(AcDbDatabase* database, const ACHAR* name) {
    return database == nullptr || platform::db::IsAppRegistered(*database, name);
}

// A text's bytes in the drawing format (UTF-8), or a bound that needs no look at its
// characters: none takes more than four.
enum class TextBytes { kExact, kAtMost };

size_t AppSize(const XDataApp& app, TextBytes bytes = TextBytes::kExact) {
    // Each group counts its code, then its value as the drawing format stores it.
    size_t size = 2 + 8;
    for (const GroupValue& item : app.items) {
        size += 2;
        switch (platform::db::KindOfCode(item.code)) {
            case ValueKind::kText: {
                const std::wstring& text = std::get<std::wstring>(item.value);
                size +=
                    2 + (bytes == TextBytes::kExact ? platform::Utf8Size(text) : 4 * text.size());
                break;
            }
            case ValueKind::kBinary:
                size += 1 + std::get<platform::db::Bytes>(item.value).size();
                break;
            case ValueKind::kPoint:
                size += 24;
                break;
            case ValueKind::kReal:
                size += 8;
                break;
            case ValueKind::kInt16:
                size += 2;
                break;
            default:
                size += 4;
                break;
        }
    }
    return size;
}

// The size the object's data would have with the given applications' data in place of
// theirs, each application counted once: a name given twice stands for its last data.
size_t MergedSize(const std::vector<XDataApp>& held, const std::vector<XDataApp>& given,
                  TextBytes bytes) {
    const auto namedIn = [](const std::wstring& name, auto first, auto last) {
        return std::any_of(first, last,
                           [&](const XDataApp& app) { return SameName(name, app.name); });
    };
    size_t size = 0;
    // Data the given replaces or removes never counts: its size is not worked out.
    for (const XDataApp& app : held)
        if (!namedIn(app.name, given.begin(), given.end())) size += AppSize(app, bytes);
    for (auto app = given.begin(); app != given.end(); ++app)
        if (!app->items.empty() && !namedIn(app->name, app + 1, given.end()))
            size += AppSize(*app, bytes);
    return size;
}

bool SameGroup(const GroupValue& a, const GroupValue& b) {
    if (a.code != b.code || a.value.index() != b.value.index()) return false;
    if (const auto* p = std::get_if<AcGePoint3d>(&a.value)) {
        const AcGePoint3d& q = std::get<AcGePoint3d>(b.value);
        return platform::ge::SameBits(*p, q);
    }
    if (const auto* r = std::get_if<double>(&a.value))
        return platform::ge::SameBits(*r, std::get<double>(b.value));
    return a.value == b.value;
}

// A held group against a chain's node, read as setXData would read it.
bool SameItem(const GroupValue& held, const resbuf& node) {
    if (held.code != node.restype) return false;
    if (const auto* text = std::get_if<std::wstring>(&held.value))
        return *text ==
               std::wstring_view(node.resval.rstring != nullptr ? node.resval.rstring : L"");
    GroupValue given;
    return platform::db::FromResBuf(node, given) && SameGroup(held, given);
}

AcDbDatabase* RegistryOf(const AcDbObject& object) {
    return object.database() != nullptr ? object.database()
                                        : acdbHostApplicationServices()->workingDatabase();
}

// What setXData does once its chain is read: every name registered, the size kept, each
// application's data replaced, removed or appended in place.
Acad::ErrorStatus WriteApps(AcDbObject& object, std::vector<XDataApp>& given) {
    AcDbDatabase* registry = RegistryOf(object);
    for (const XDataApp& app : given)
        if (!IsRegistered(registry, app.name.c_str())) return Acad::eRegappIdNotFound;
    std::vector<XDataApp>& held = platform::db::ObjectAccess::xdata(object);
    // The bound settles nearly every write; only data near the limit is sized exactly.
    if (MergedSize(held, given, TextBytes::kAtMost) > platform::db::kMaxXDataSize &&
        MergedSize(held, given, TextBytes::kExact) > platform::db::kMaxXDataSize)
        return Acad::eXdataSizeExceeded;
    platform::db::XDataJournal& journal = platform::db::ObjectAccess::noteXDataChange(object);
    // In place: the other applications' data is neither copied nor rebuilt.
    for (XDataApp& app : given) {
        const auto same = std::find_if(held.begin(), held.end(), [&](const XDataApp& a) {
            return SameName(a.name, app.name);
        });
        if (app.items.empty()) {
            if (same != held.end()) journal.erase(held, same);
        } else if (same != held.end()) {
            journal.replaceItems(held, same, std::move(app.items));
        } else {
            journal.append(held, std::move(app));
        }
    }
    return Acad::eOk;
}

}  // namespace

namespace platform::db {

size_t XDataSize(const std::vector<XDataApp>& apps) {
    size_t size = 0;
    for (const XDataApp& app : apps) size += AppSize(app);
    return size;
}

const std::vector<XDataApp>& XDataApps(const AcDbObject& object) {
    return ObjectAccess::xdata(const_cast<AcDbObject&>(object));
}

const std::vector<GroupValue>* XDataItems(const AcDbObject& object, const ACHAR* application) {
    if (application == nullptr) return nullptr;
    const std::vector<XDataApp>& apps = XDataApps(object);
    const std::wstring_view name(application);
    const auto found = std::find_if(apps.begin(), apps.end(),
                                    [&](const XDataApp& app) { return SameName(app.name, name); });
    return found != apps.end() ? &found->items : nullptr;
}

bool HasXData(const AcDbObject& object, const ACHAR* application) {
    return XDataItems(object, application) != nullptr;
}

bool HoldsXData(const AcDbObject& object, const resbuf* chain) {
    // Compared where both lie, without parsing the chain: data equal to what the object holds
    // passed every check of setXData when it was written, its application's name among them.
    if (chain != nullptr && chain->restype == AcDb::kDxfXDataStart) chain = chain->rbnext;
    if (chain == nullptr) return false;
    const std::vector<XDataApp>& held = XDataApps(object);
    for (const resbuf* node = chain; node != nullptr;) {
        const ACHAR* name = node->resval.rstring;
        if (node->restype != AcDb::kDxfRegAppName || name == nullptr || *name == L'\0')
            return false;
        const auto same = std::find_if(held.begin(), held.end(),
                                       [&](const XDataApp& h) { return SameName(h.name, name); });
        node = node->rbnext;
        const bool items = node != nullptr && node->restype != AcDb::kDxfRegAppName;
        if (same == held.end()) {
            // Only the removal of data the object lacks changes nothing; a new object's
            // first write ends here, before any look-up.
            if (items || !IsRegistered(RegistryOf(object), name)) return false;
            continue;
        }
        std::size_t count = 0;
        for (; node != nullptr && node->restype != AcDb::kDxfRegAppName;
             node = node->rbnext, ++count)
            if (count >= same->items.size() || !SameItem(same->items[count], *node)) return false;
        if (count != same->items.size()) return false;
    }
    return true;
}

bool HoldsXDataItems(const AcDbObject& object, const ACHAR* application,
                     const std::vector<GroupValue>& items) {
    if (application == nullptr || *application == L'\0') return false;
    const std::vector<XDataApp>& held = XDataApps(object);
    const auto same = std::find_if(
        held.begin(), held.end(), [&](const XDataApp& h) { return SameName(h.name, application); });
    if (same == held.end()) return items.empty() && IsRegistered(RegistryOf(object), application);
    return std::equal(same->items.begin(), same->items.end(), items.begin(), items.end(),
                      SameGroup);
}

Acad::ErrorStatus SetXDataItems(AcDbObject& object, const ACHAR* application,
                                std::vector<GroupValue>& items) {
    if (!object.isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (application == nullptr || *application == L'\0') return Acad::eInvalidInput;
    int depth = 0;
    for (const GroupValue& item : items)
        if (!IsXDataCode(item.code) || !HasKindOfCode(item) || !IsStorableItem(item, depth))
            return Acad::eInvalidInput;
    if (depth != 0) return Acad::eInvalidInput;
    std::vector<XDataApp> given;
    given.push_back({application, std::move(items)});
    const Acad::ErrorStatus es = WriteApps(object, given);
    // A refused write changed nothing: the caller has its items back.
    if (es != Acad::eOk) items = std::move(given.front().items);
    return es;
}

}  // namespace platform::db

resbuf* AcDbObject::xData(const ACHAR* regappName) const {
    // Straight into the chain: the one application asked for is read once per entity by
    // every walk that sorts entities by their data.
    ResBufChain head;
    resbuf* tail = nullptr;
    const auto append = [&](ResBufChain node) {
        resbuf* const raw = node.release();
        if (tail != nullptr)
            tail->rbnext = raw;
        else
            head.reset(raw);
        tail = raw;
    };
    for (const XDataApp& app : m_xdata) {
        if (regappName != nullptr && !SameName(app.name, regappName)) continue;
        append(platform::db::ToResBuf({AcDb::kDxfRegAppName, app.name}));
        for (const GroupValue& item : app.items) append(platform::db::ToResBuf(item));
    }
    return head.release();
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    std::vector<XDataApp> given;
    if (const Acad::ErrorStatus es = ParseChain(xdata, given); es != Acad::eOk) return es;
    return WriteApps(*this, given);
}

Acad::ErrorStatus AcDbObject::xDataTransformBy(const AcGeMatrix3d& matrix) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    const double scale = matrix.scale();
    for (XDataApp& app : m_xdata) {
        for (GroupValue& item : app.items) {
            if (auto* point = std::get_if<AcGePoint3d>(&item.value)) {
                if (item.code == AcDb::kDxfXdWorldXCoord) {
                    point->transformBy(matrix);
                } else if (item.code == AcDb::kDxfXdWorldXDisp ||
                           item.code == AcDb::kDxfXdWorldXDir) {
                    AcGeVector3d v = point->asVector().transformBy(matrix);
                    if (item.code == AcDb::kDxfXdWorldXDir) v.normalize();
                    point->set(v.x, v.y, v.z);
                }
            } else if (auto* real = std::get_if<double>(&item.value)) {
                if (item.code == AcDb::kDxfXdDist || item.code == AcDb::kDxfXdScale) *real *= scale;
            }
        }
    }
    return Acad::eOk;
}
