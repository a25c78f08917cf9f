#pragma once
// The later generations of the editor's reactor. The second hears a subcommand of the
// external-reference command start, with the blocks it is about to work on, through
// AcEditor::notifyXrefSubCommandStart; this session has no such command yet.

#include "platform/db/ids/ObjectId.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ge/ErrorStatus.h"

// What the external-reference command is about to do with the blocks.
enum class AcXrefSubCommand {
    kAttach,
    kBind,
    kDetach,
    kOverlay,
    kPath,
    kReload,
    kResolve,
    kUnload,
    kXBind
};

class AcEditorReactor2 : public AcEditorReactor {
public:
    // The blocks of the references, their names and paths, one each in the same order. A
    // status other than eOk stops the subcommand; the default lets it go on.
    virtual Acad::ErrorStatus xrefSubCommandStart(AcXrefSubCommand subcommand,
                                                  const AcDbObjectIdArray& blockIds,
                                                  const ACHAR* const* blockNames,
                                                  const ACHAR* const* paths);
};

class AcEditorReactor3 : public AcEditorReactor2 {};
