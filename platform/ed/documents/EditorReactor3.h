#pragma once
// The later generations of the editor's reactor; they add nothing the editor sends here.

#include "platform/ed/EditorReactor.h"

class AcEditorReactor2 : public AcEditorReactor {};

class AcEditorReactor3 : public AcEditorReactor2 {};
