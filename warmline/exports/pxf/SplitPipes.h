#pragma once
// The pieces split off pipes filed in a plan's cells, numbered on after the filed pipes as they
// are appended. A piece lies on the filed pipe it came from, so a search that finds that pipe
// finds its pieces through it, and a piece needs no filing of its own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wl {

class CSplitPipes {
public:
    // The pipes numbered below `filed` are those filed.
    explicit CSplitPipes(std::size_t filed)
        : m_filed(filed), m_first(filed, kNone), m_last(filed, kNone) {}

    // The next piece is split off the pipe or piece `from`.
    void Split(std::size_t from) {
        const std::size_t filed = from < m_filed ? from : m_filedOf[from - m_filed];
        const std::size_t piece = m_filed + m_filedOf.size();
        m_filedOf.push_back(filed);
        m_next.push_back(kNone);
        if (m_last[filed] == kNone)
            m_first[filed] = piece;
        else
            m_next[m_last[filed] - m_filed] = piece;
        m_last[filed] = piece;
    }

    // Adds the pieces of the filed pipes listed, in ascending order with them. What is split off
    // is numbered past every filed pipe, so only what is added needs sorting.
    void AddTo(std::vector<std::size_t>& pipes) const {
        const std::size_t listed = pipes.size();
        for (std::size_t at = 0; at < listed; ++at)
            for (std::size_t piece = m_first[pipes[at]]; piece != kNone;
                 piece = m_next[piece - m_filed])
                pipes.push_back(piece);
        std::sort(pipes.begin() + static_cast<std::ptrdiff_t>(listed), pipes.end());
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    std::size_t m_filed;
    std::vector<std::size_t> m_first;  // per filed pipe, its first piece
    std::vector<std::size_t> m_last;
    std::vector<std::size_t> m_filedOf;  // per piece, its filed pipe
    std::vector<std::size_t> m_next;     // per piece, the filed pipe's next piece
};

}  // namespace wl
