#include "platform/ed/selection/SelectionFilter.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CadWildcard.h"

namespace platform::ed {

namespace {

constexpr short kOperator = -4;

std::wstring BlockName(const AcDbEntity& entity) {
    const auto* reference = AcDbBlockReference::cast(&entity);
    if (reference == nullptr) return {};
    const AcDbObjectId block = reference->blockTableRecord();
    if (!block.isValid() || !block.stub()->hasObject()) return {};
    const auto* record = AcDbBlockTableRecord::cast(block.stub()->object());
    const ACHAR* name = nullptr;
    if (record == nullptr || record->getName(name) != Acad::eOk || name == nullptr) return {};
    return name;
}

// The names read in place: a selection tests every entity of the drawing.
bool HasXData(const AcDbEntity& entity, std::wstring_view pattern) {
    const std::vector<platform::db::XDataApp>& apps = platform::db::XDataApps(entity);
    return std::any_of(apps.begin(), apps.end(), [&](const platform::db::XDataApp& app) {
        return MatchesCadWildcard(app.name, pattern);
    });
}

bool Testable(short code) {
    return code == 0 || code == RTDXF0 || code == 2 || code == 8 || code == 1001;
}

bool PassesItem(const AcDbEntity& entity, short code, std::wstring_view pattern) {
    switch (code) {
        case 2:
            return MatchesCadWildcard(BlockName(entity), pattern);
        case 8:
            return MatchesCadWildcard(entity.layer().kwszPtr(), pattern);
        case 1001:
            return HasXData(entity, pattern);
        default:  // 0 and RTDXF0, the entity's kind: a filter is compiled of testable groups alone
            return MatchesCadWildcard(entity.isA()->dxfName(), pattern);
    }
}

std::wstring_view OperatorText(const resbuf& item) {
    return item.resval.rstring == nullptr ? std::wstring_view() : item.resval.rstring;
}

bool SameLetters(std::wstring_view text, std::wstring_view capitals) {
    if (text.size() != capitals.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (KestToUpper(text[i]) != capitals[i]) return false;
    return true;
}

using Kind = CompiledFilter::Kind;

constexpr std::wstring_view kKindNames[] = {L"AND", L"OR", L"NOT"};

std::optional<Kind> Opening(std::wstring_view text) {
    if (text.size() < 2 || text.front() != L'<') return std::nullopt;
    for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind)
        if (SameLetters(text.substr(1), kKindNames[kind])) return static_cast<Kind>(kind);
    return std::nullopt;
}

bool Closes(std::wstring_view text, Kind kind) {
    return !text.empty() && text.back() == L'>' &&
           SameLetters(text.substr(0, text.size() - 1), kKindNames[static_cast<int>(kind)]);
}

// Reads the chain into nodes once: items from `at` until the end of the chain or a closing
// operator, which is left in `at`. False for a chain that is not well formed.
class Reader {
public:
    explicit Reader(std::vector<CompiledFilter::Node>& nodes) : m_nodes(nodes) {}

    // The group's node, with its items after it.
    bool group(const resbuf*& at, Kind kind) {
        const std::size_t index = m_nodes.size();
        m_nodes.push_back({kind, 0, {}, 0});
        std::size_t count = 0;
        while (at != nullptr) {
            if (at->restype == kOperator && OperatorText(*at).ends_with(L'>')) break;
            if (!item(at)) return false;
            ++count;
        }
        if (kind == Kind::kNot && count != 1) return false;
        m_nodes[index].end = m_nodes.size();
        return true;
    }

private:
    bool item(const resbuf*& at) {
        if (at->restype != kOperator) {
            if (!Testable(at->restype)) return false;
            const ACHAR* pattern = at->resval.rstring == nullptr ? L"" : at->resval.rstring;
            m_nodes.push_back({Kind::kTest, at->restype, pattern, m_nodes.size() + 1});
            at = at->rbnext;
            return true;
        }
        const std::optional<Kind> kind = Opening(OperatorText(*at));
        if (!kind) return false;
        at = at->rbnext;
        if (!group(at, *kind) || at == nullptr || !Closes(OperatorText(*at), *kind)) return false;
        at = at->rbnext;
        return true;
    }

    std::vector<CompiledFilter::Node>& m_nodes;
};

}  // namespace

std::optional<CompiledFilter> CompiledFilter::Compile(const resbuf* filter) {
    CompiledFilter compiled;
    const resbuf* at = filter;
    if (!Reader(compiled.m_nodes).group(at, Kind::kAnd) || at != nullptr) return std::nullopt;
    return compiled;
}

bool CompiledFilter::passes(const AcDbEntity& entity) const { return passes(entity, 0); }

// A group folds its items with AND, OR, or for NOT the one item negated, and stops once its
// value is settled: the entity's tests read its extended data, and a walk of the drawing runs
// them for every entity.
bool CompiledFilter::passes(const AcDbEntity& entity, std::size_t index) const {
    const Node& node = m_nodes[index];
    if (node.kind == Kind::kTest) return PassesItem(entity, node.code, node.pattern);
    for (std::size_t item = index + 1; item != node.end; item = m_nodes[item].end) {
        const bool value = passes(entity, item);
        if (node.kind == Kind::kNot) return !value;
        if (value == (node.kind == Kind::kOr)) return value;
    }
    return node.kind == Kind::kAnd;
}

std::optional<bool> PassesFilter(const AcDbEntity& entity, const resbuf* filter) {
    const std::optional<CompiledFilter> compiled = CompiledFilter::Compile(filter);
    if (!compiled) return std::nullopt;
    return compiled->passes(entity);
}

}  // namespace platform::ed
