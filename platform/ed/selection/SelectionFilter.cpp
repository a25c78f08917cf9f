#include "platform/ed/selection/SelectionFilter.h"

#include <algorithm>
#include <string>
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

std::optional<bool> PassesItem(const AcDbEntity& entity, const resbuf& item) {
    const ACHAR* pattern = item.resval.rstring == nullptr ? L"" : item.resval.rstring;
    switch (item.restype) {
        case 0:
        case RTDXF0:
            return MatchesCadWildcard(entity.isA()->dxfName(), pattern);
        case 2:
            return MatchesCadWildcard(BlockName(entity), pattern);
        case 8:
            return MatchesCadWildcard(entity.layer().kwszPtr(), pattern);
        case 1001:
            return HasXData(entity, pattern);
        default:
            return std::nullopt;
    }
}

// An operator's text as KestUpper gives it, compared letter by letter: the filter is
// evaluated for every entity of the drawing.
bool UpperIs(const ACHAR* text, std::wstring_view upper) {
    const std::wstring_view given(text != nullptr ? text : L"");
    if (given.size() != upper.size()) return false;
    for (size_t i = 0; i < given.size(); ++i)
        if (KestToUpper(given[i]) != upper[i]) return false;
    return true;
}

bool IsClosing(const ACHAR* text) {
    const std::wstring_view given(text != nullptr ? text : L"");
    return !given.empty() && KestToUpper(given.back()) == L'>';
}

struct Operator {
    std::wstring_view opening, kind, closing;
};

constexpr Operator kAnd{L"<AND", L"AND", L"AND>"};
constexpr Operator kOperators[] = {kAnd, {L"<OR", L"OR", L"OR>"}, {L"<NOT", L"NOT", L"NOT>"}};

// Reads items from `at` until the end of the chain or a closing operator, which is left in
// `at`; folds them with AND, OR, or for NOT the one item negated.
class Evaluator {
public:
    explicit Evaluator(const AcDbEntity& entity) : m_entity(entity) {}

    std::optional<bool> run(const resbuf* filter) {
        const resbuf* at = filter;
        const std::optional<bool> result = group(at, kAnd);
        if (!result || at != nullptr) return std::nullopt;
        return result;
    }

private:
    std::optional<bool> group(const resbuf*& at, const Operator& kind) {
        bool all = true;
        bool any = false;
        int count = 0;
        while (at != nullptr) {
            if (at->restype == kOperator && IsClosing(at->resval.rstring)) break;
            const std::optional<bool> value = item(at);
            if (!value) return std::nullopt;
            all = all && *value;
            any = any || *value;
            ++count;
        }
        if (kind.kind == L"NOT") {
            if (count != 1) return std::nullopt;
            return !all;
        }
        return kind.kind == L"OR" ? any : all;
    }

    std::optional<bool> item(const resbuf*& at) {
        if (at->restype != kOperator) {
            const std::optional<bool> value = PassesItem(m_entity, *at);
            at = at->rbnext;
            return value;
        }
        const Operator* kind = nullptr;
        for (const Operator& candidate : kOperators)
            if (UpperIs(at->resval.rstring, candidate.opening)) kind = &candidate;
        if (kind == nullptr) return std::nullopt;
        at = at->rbnext;
        const std::optional<bool> value = group(at, *kind);
        if (!value || at == nullptr || !UpperIs(at->resval.rstring, kind->closing))
            return std::nullopt;
        at = at->rbnext;
        return value;
    }

    const AcDbEntity& m_entity;
};

}  // namespace

std::optional<bool> PassesFilter(const AcDbEntity& entity, const resbuf* filter) {
    return Evaluator(entity).run(filter);
}

}  // namespace platform::ed
