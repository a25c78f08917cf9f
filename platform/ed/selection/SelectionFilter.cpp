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

enum class Kind { kAnd, kOr, kNot };

constexpr std::wstring_view kKindNames[] = {L"AND", L"OR", L"NOT"};

std::wstring_view OperatorText(const resbuf& item) {
    return item.resval.rstring == nullptr ? std::wstring_view() : item.resval.rstring;
}

bool SameLetters(std::wstring_view text, std::wstring_view capitals) {
    if (text.size() != capitals.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (KestToUpper(text[i]) != capitals[i]) return false;
    return true;
}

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

// Reads items from `at` until the end of the chain or a closing operator, which is left in
// `at`; folds them with AND, OR, or for NOT the one item negated. Once a group's value is
// settled, the rest of it is read only for its form: the entity's tests read its extended
// data, and a walk of the drawing runs them for every entity.
class Evaluator {
public:
    explicit Evaluator(const AcDbEntity& entity) : m_entity(entity) {}

    std::optional<bool> run(const resbuf* filter) {
        const resbuf* at = filter;
        const std::optional<bool> result = group(at, Kind::kAnd, true);
        if (!result || at != nullptr) return std::nullopt;
        return result;
    }

private:
    std::optional<bool> group(const resbuf*& at, Kind kind, bool test) {
        bool all = true;
        bool any = false;
        int count = 0;
        while (at != nullptr) {
            if (at->restype == kOperator && OperatorText(*at).ends_with(L'>')) break;
            const bool settled = (kind == Kind::kAnd && !all) || (kind == Kind::kOr && any);
            const std::optional<bool> value = item(at, test && !settled);
            if (!value) return std::nullopt;
            all = all && *value;
            any = any || *value;
            ++count;
        }
        if (kind == Kind::kNot) {
            if (count != 1) return std::nullopt;
            return !all;
        }
        return kind == Kind::kOr ? any : all;
    }

    // An item not tested is false, or empty when it is not well formed.
    std::optional<bool> item(const resbuf*& at, bool test) {
        if (at->restype != kOperator) {
            const std::optional<bool> value = test                    ? PassesItem(m_entity, *at)
                                              : Testable(at->restype) ? std::optional<bool>(false)
                                                                      : std::nullopt;
            at = at->rbnext;
            return value;
        }
        const std::optional<Kind> kind = Opening(OperatorText(*at));
        if (!kind) return std::nullopt;
        at = at->rbnext;
        const std::optional<bool> value = group(at, *kind, test);
        if (!value || at == nullptr || !Closes(OperatorText(*at), *kind)) return std::nullopt;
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
