#pragma once
// Runs one view's construction instruction over a device's values: variables, conditions,
// loops, questions, entity creators and operations, and gathers what was made into one
// block whose reference is the run's output.

#include <memory>
#include <vector>

#include "bom/construction/interpreter/ConstructSteps.h"

class CInstructionInterpreter {
public:
    // Passes of one loop after which the run stops: a condition that never falls would
    // hang the program.
    static constexpr int kMaxLoopPasses = 100000;

    CInstructionInterpreter(const CEntOptItem* settings, const CString& instruction);
    CInstructionInterpreter(const CInstructionInterpreter&) = delete;
    CInstructionInterpreter& operator=(const CInstructionInterpreter&) = delete;

    // The output block reference is not yet in a database. The block, named by the base
    // and a new GUID, is made in the working database. Values that `var` introduced are
    // erased from the map after a run that succeeds; on failure nothing made is kept.
    bool Run(const CString& blockNameBase, ParamMap* values, std::unique_ptr<AcDbEntity>& output,
             AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
             CInstructionContext& context, const AcGeMatrix3d& transform);
    // Runs the statements only for the anchors they give; true when there is one at least.
    bool CollectAnchors(const ParamMap& values, AcArray<AcGePoint3d>& anchors);

private:
    struct RunState {
        ParamMap& values;
        AcArray<AcGePoint3d>& anchors;
        const CEntOptItem* settings;
        CInstructionContext& context;
        const AcGeMatrix3d& transform;
    };

    bool EnterObject();
    bool ExecuteChildren(RunState& run);
    bool Execute(RunState& run);
    bool ExecVar(RunState& run);
    bool ExecIf(RunState& run);
    bool ExecIsnt(RunState& run);
    // Runs the children when the test holds, else the following else element of its kind.
    bool RunBranch(RunState& run, bool holds, const wchar_t* elseTag);
    bool ExecWhile(RunState& run);
    bool ExecUserInput(RunState& run);
    bool ExecEntity(RunState& run);
    bool ExecCommand(RunState& run);
    // Runs the children of the sibling right after the current element when it has the
    // tag; otherwise leaves the document where it was.
    bool ExecuteFollowing(RunState& run, const wchar_t* tag);
    bool Evaluate(RunState& run, CString& expression) const;
    // A statement whose type names a registered step: the call gets the step and the
    // evaluated name; a type none is registered for fails with the code.
    template <class Step, class Call>
    bool ExecTyped(RunState& run, const wchar_t* nameLabel,
                   const std::map<CString, Step*>& registry, const wchar_t* missingLabel,
                   int missingCode, Call call);
    // The type and the evaluated name of a typed statement, pushed as tags.
    bool ReadTyped(RunState& run, const wchar_t* nameLabel, CString& type, CString& name);
    bool MakeOutput(const CString& blockName, CInstructionContext& context);
    void DeleteEntities();
    CString NewPositionName();

    const CEntOptItem* m_settings;
    CMarkup m_document;
    ConstructEntities m_entities;
    std::vector<CString> m_declared;
    int m_positions = 0;
};
