#pragma once
// The base model's dialog commands: the current project's connection scheme, saved into the
// project whatever the dialog answered.

namespace wl {

// WL_BASE_MODEL.
void BaseModelCommand();

}  // namespace wl
