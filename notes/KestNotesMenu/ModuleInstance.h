#pragma once
// The module's own instance handle, kept from process attach on: its file name gives the
// module's folder, and its resources hold the context menu.

#include "platform/base/system/Types.h"

HINSTANCE NotesMenuInstance();
