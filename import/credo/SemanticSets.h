#pragma once
// The built-in recognition of blocks that carry no code: each set of attribute tags stands
// for one classifier code. A block matches a set only with exactly its tags.

#include <optional>
#include <vector>

#include "import/contract/TopoObject.h"
#include "platform/base/strings/CString.h"

namespace credo {

struct SemanticMatch {
    CString code;
    // Off: the record does not take the entry's description for an empty name.
    bool keepDescription = false;
};

class CCredoSemanticSets {
public:
    CCredoSemanticSets();

    // The first set, in table order, whose tags are the attributes' tags.
    std::optional<SemanticMatch> MatchSemantics(const TopoAttributes& attributes) const;

private:
    struct Entry {
        std::vector<CString> tags;  // in ordinal order
        SemanticMatch match;
    };

    std::vector<Entry> m_entries;
    std::size_t m_fewestTags = 0;
    std::size_t m_mostTags = 0;
};

}  // namespace credo
