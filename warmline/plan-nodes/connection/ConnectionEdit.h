#pragma once
// The edit of one connection record in its kind's dialog over the current project's base
// model; each OK saves the model, since the scheme the dialog opens may have changed it.

#include "model/network/records/AbonentInfo.h"

namespace wl::plan {

// Without an active project says so on the command line. True on OK when the base model is
// then saved: a connection whose model is not saved would point at nothing.
bool EditConnection(AbonentInfo& info, bool source);

}  // namespace wl::plan
