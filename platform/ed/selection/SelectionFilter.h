#pragma once
// Selection filters: a chain of result buffers that an entity must pass. Items in a row must
// all hold; group -4 nests "<OR" … "OR>", "<AND" … "AND>" and "<NOT" (one item) "NOT>",
// in either letter case. Texts of groups 0 (also RTDXF0), 2, 8 and 1001 are name patterns.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/Entity.h"

namespace platform::ed {

// A filter read once, for a selection that tests every entity of a drawing.
class CompiledFilter {
public:
    // Empty for a chain that is not well formed.
    static std::optional<CompiledFilter> Compile(const resbuf* filter);
    bool passes(const AcDbEntity& entity) const;

    enum class Kind { kAnd, kOr, kNot, kTest };
    // A group or a test, in the chain's order; a group's items follow it up to `end`, where
    // the node after it lies.
    struct Node {
        Kind kind;
        short code;
        std::wstring pattern;
        std::size_t end;
    };

private:
    bool passes(const AcDbEntity& entity, std::size_t index) const;

    std::vector<Node> m_nodes;
};

// Whether the entity passes; empty for a filter that is not well formed.
std::optional<bool> PassesFilter(const AcDbEntity& entity, const resbuf* filter);

}  // namespace platform::ed
