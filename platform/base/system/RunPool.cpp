#include "platform/base/system/RunPool.h"

#include <algorithm>

namespace platform {

namespace {

// The largest chunks of the pools a thread let go, for its next pools.
class SpareChunks {
public:
    static constexpr std::size_t kMostKept = 64;

    ~SpareChunks() { t_gone = true; }

    static SpareChunks* OfThread() {
        thread_local SpareChunks spares;
        return t_gone ? nullptr : &spares;
    }

    std::unique_ptr<std::byte[]> Take() {
        if (m_chunks.empty()) return nullptr;
        std::unique_ptr<std::byte[]> chunk = std::move(m_chunks.back());
        m_chunks.pop_back();
        return chunk;
    }
    // Frees the chunk when enough are kept.
    void Keep(std::unique_ptr<std::byte[]> chunk) {
        if (m_chunks.size() < kMostKept) m_chunks.push_back(std::move(chunk));
    }

private:
    // Set once the thread's spares are destroyed: a pool freed after them, in a static
    // object, frees its chunks itself.
    static thread_local bool t_gone;
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
};

thread_local bool SpareChunks::t_gone = false;

}  // namespace

RunPool::~RunPool() {
    SpareChunks* spares = SpareChunks::OfThread();
    if (spares == nullptr) return;
    for (std::size_t at = 0; at < m_chunks.size(); ++at)
        if (m_sizes[at] == kLargestChunk) spares->Keep(std::move(m_chunks[at]));
}

void RunPool::NewChunk(std::size_t bytes) {
    const std::size_t size = std::max(bytes, m_nextChunk);
    std::unique_ptr<std::byte[]> chunk;
    if (size == kLargestChunk)
        if (SpareChunks* spares = SpareChunks::OfThread()) chunk = spares->Take();
    if (!chunk) chunk = std::make_unique_for_overwrite<std::byte[]>(size);
    m_sizes.reserve(m_sizes.size() + 1);
    m_chunks.push_back(std::move(chunk));
    m_sizes.push_back(size);
    m_free = m_chunks.back().get();
    m_left = size;
    m_nextChunk = std::min(m_nextChunk * 2, kLargestChunk);
}

}  // namespace platform
