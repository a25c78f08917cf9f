#pragma once
// The orders in which a session takes its reactors: the apply order, in which the changes
// recorded by one collection are taken before those of the collections that depend on it,
// and the order in which the reactors are attached at load.

#include <array>

#include "warmline/session/WLDraftImpl.h"

namespace wl {

// Every reactor once; the boreholes have none.
using ApplyList = std::array<CKestBaseReactorWL*, 51>;
// The profile wells, consumer buildings, connections, supports, fixed supports and
// characteristic points are not in it: their loads attach them.
using ConnectList = std::array<CKestBaseReactorWL*, 45>;

ApplyList ApplyOrder(CWLDraftImpl& draft);
ConnectList ConnectOrder(CWLDraftImpl& draft);

// Attaches the reactors in turn; false at the first that fails, leaving the rest unattached.
template <class Reactors>
bool ConnectInOrder(const Reactors& reactors) {
    for (auto* reactor : reactors)
        if (!reactor->ConnectAll()) return false;
    return true;
}

}  // namespace wl
