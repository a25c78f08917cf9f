#include "platform/db/objects/OpenedState.h"

namespace platform::db {

namespace {

// A snapshot's room beyond this goes with its object rather than to the next open.
constexpr std::size_t kKeptRoom = 64 << 10;

}  // namespace

std::unique_ptr<OpenedState> OpenedStateSpares::take() {
    if (m_count == 0) return std::make_unique<OpenedState>();
    return std::move(m_spares[--m_count]);
}

void OpenedStateSpares::give(std::unique_ptr<OpenedState> state) noexcept {
    if (m_count == m_spares.size()) return;
    state->haveSnapshot = false;
    if (state->snapshot.capacity() > kKeptRoom)
        std::vector<unsigned char>().swap(state->snapshot);
    else
        state->snapshot.clear();
    state->xdataJournal.clear();
    state->partials.clear();
    m_spares[m_count++] = std::move(state);
}

}  // namespace platform::db
