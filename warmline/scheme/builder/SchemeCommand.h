#pragma once
// WL_SCHEME: the network diagram of the current drawing at the point the user picks.

namespace wl::scheme {

void SchemeCommand();

}  // namespace wl::scheme
