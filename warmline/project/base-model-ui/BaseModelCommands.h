#pragma once
// The base model's dialog commands: the current project's connection scheme, saved into the
// project whatever the dialog answered, and the configuration's templates, written into the
// data folder's "Модель\\" when the user confirms the edited copy.

namespace wl {

// WL_BASE_MODEL.
void BaseModelCommand();
// WL_BASE_MODEL_FILES.
void BaseModelFilesCommand();

}  // namespace wl
