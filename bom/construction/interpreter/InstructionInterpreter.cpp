/*
 * Runs an instruction: walks the statements under its object element, changing values, asking
 * questions and building named entities, then gathers the entities into a block and hands back a
 * reference to it. A statement that succeeds must leave the document on its own element or on the
 * else it consumed, because the next FindElem goes on from there. Tags are pushed on the context
 * on the way in and popped only on success, so a failure leaves the path to the failing statement.
 */
#include "bom/construction/interpreter/InstructionInterpreter.h"

#include <algorithm>
#include <cwchar>

#include "bom/construction/Expression.h"
#include "bom/construction/interpreter/DeviceBlock.h"
#include "common/system/Guids.h"
#include "common/text/NumberText.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"

namespace {

constexpr double kLoopThreshold = 1e-6;

// A label, " = " and the value in double quotes.
CString QuotedTag(const wchar_t* label, const CString& value) {
    return CString(label) + L" = \"" + value + L"\"";
}

long IntegerOf(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

double RealOf(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

CInstructionInterpreter::CInstructionInterpreter(const CEntOptItem* settings,
                                                 const CString& instruction)
    : m_settings(settings) {
    m_document.SetDoc(instruction);
}

// Counts up so that each saved position has a name of its own; with a shared name an inner loop
// would overwrite the start of the outer one.
CString CInstructionInterpreter::NewPositionName() {
    CString name;
    name.Format(L"statement %d", ++m_positions);
    return name;
}

bool CInstructionInterpreter::EnterObject() {
    m_document.ResetPos();
    if (!m_document.FindElem(L"instruction")) return false;
    m_document.IntoElem();
    if (!m_document.FindElem(L"object")) return false;
    m_document.IntoElem();
    return true;
}

bool CInstructionInterpreter::Run(const CString& blockNameBase, ParamMap* values,
                                  std::unique_ptr<AcDbEntity>& output,
                                  AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                                  CInstructionContext& context, const AcGeMatrix3d& transform) {
    if (values == nullptr || values->empty()) {
        DeleteEntities();
        return context.SetError(construct_error::kNoProperties, 0);
    }
    context.PushTag(L"instruction");
    context.PushTag(L"object");
    if (!EnterObject()) {
        DeleteEntities();
        return context.SetError(construct_error::kTagNotFound, 0);
    }
    RunState run{*values, anchors, settings, context, transform};
    while (m_document.FindElem()) {
        if (!Execute(run)) {
            DeleteEntities();
            return false;
        }
    }
    // Variables the instruction introduced leave the caller's map again, while a value that was
    // there before keeps what the run gave it. Answers to questions stay too, unless a var
    // introduced the name first.
    for (const CString& name : m_declared) values->erase(name);
    // The GUID gives each run a block name of its own, so an existing definition is not picked up
    // instead.
    const CString blockName = (blockNameBase + cmnCommonFuncs::generateGUID()).Trim();
    if (!MakeOutput(blockName, context)) {
        DeleteEntities();
        return false;
    }
    context.PopTag();
    context.PopTag();
    context.SetError(construct_error::kNone, 0);
    output = std::move(m_entities[L"output"]);
    m_entities.clear();
    return true;
}

bool CInstructionInterpreter::CollectAnchors(const ParamMap& values,
                                             AcArray<AcGePoint3d>& anchors) {
    if (!EnterObject()) return false;
    // Works on a copy, a local context and the identity transform, so variables, answers and
    // errors stay out of the caller's data. MakeOutput is not called: the entities are dropped and
    // only the anchors come back.
    ParamMap copy = values;
    CInstructionContext context;
    const AcGeMatrix3d identity;
    const CEntOptItem defaults;
    RunState run{copy, anchors, &defaults, context, identity};
    bool done = true;
    while (done && m_document.FindElem()) done = Execute(run);
    DeleteEntities();
    return done && !anchors.isEmpty();
}

bool CInstructionInterpreter::ExecuteChildren(RunState& run) {
    m_document.IntoElem();
    while (m_document.FindElem()) {
        if (!Execute(run)) return false;
    }
    m_document.OutOfElem();
    return true;
}

bool CInstructionInterpreter::Execute(RunState& run) {
    const CString tag = m_document.GetTagName();
    bool done = true;
    if (tag == L"var") {
        run.context.PushTag(tag);
        done = ExecVar(run);
    } else if (tag == L"if") {
        run.context.PushTag(tag);
        done = ExecIf(run);
    } else if (tag == L"isnt") {
        run.context.PushTag(tag);
        done = ExecIsnt(run);
    } else if (tag == L"while") {
        run.context.PushTag(tag);
        done = ExecWhile(run);
    } else if (tag == L"user_input") {
        run.context.PushTag(tag);
        done = ExecUserInput(run);
    } else if (tag == L"entity") {
        run.context.PushTag(tag);
        done = ExecEntity(run);
    } else if (tag == L"command") {
        run.context.PushTag(tag);
        done = ExecCommand(run);
    } else {
        // Other elements are passed over with their children. An "else" after a condition that
        // held ends here too, which is what keeps it from running.
        return true;
    }
    if (done) run.context.PopTag();
    return done;
}

// A failed expression stops the run with a code of its own, so callers never read it as
// success.
bool CInstructionInterpreter::Evaluate(RunState& run, CString& expression) const {
    // The result replaces the expression text in place, so a caller that needs the original again
    // must keep a copy, as ExecWhile does.
    return ParseExpression(run.values, expression) ||
           run.context.SetError(construct_error::kExpression, 0);
}

bool CInstructionInterpreter::ExecVar(RunState& run) {
    const CString name = m_document.GetAttrib(L"name");
    CString value = m_document.GetAttrib(L"val");
    const bool known = std::find(m_declared.begin(), m_declared.end(), name) != m_declared.end();
    // Tested before the value is stored, as afterwards the name would look like one the caller had
    // supplied. On a loop's second pass it is already present and is not listed again.
    if (!known && run.values.count(name) == 0) m_declared.push_back(name);
    CString tag;
    tag.Format(L"%s %s = %s", L"var", name.GetString(), value.GetString());
    run.context.PushTag(tag);
    if (!Evaluate(run, value)) return false;
    run.values[name] = cmnCommonFuncs::CorrectDataStr(value);
    run.context.PopTag();
    return true;
}

bool CInstructionInterpreter::ExecIf(RunState& run) {
    CString condition = m_document.GetAttrib(L"condition");
    run.context.PushTag(QuotedTag(L"condition", condition));
    if (!Evaluate(run, condition)) return false;
    // The condition is read as an integer, so a result of 0.5 counts as false and -1 as true;
    // ExecWhile compares the real value and decides both the other way round.
    return RunBranch(run, IntegerOf(cmnCommonFuncs::CorrectDataStr(condition)) != 0, L"else");
}

bool CInstructionInterpreter::ExecIsnt(RunState& run) {
    CString name = m_document.GetAttrib(L"name");
    run.context.PushTag(QuotedTag(L"name", name));
    if (!Evaluate(run, name)) return false;
    return RunBranch(run, run.values.count(name) == 0, L"else-isnt");
}

bool CInstructionInterpreter::RunBranch(RunState& run, bool holds, const wchar_t* elseTag) {
    if (holds ? !ExecuteChildren(run) : !ExecuteFollowing(run, elseTag)) return false;
    run.context.PopTag();
    return true;
}

// Only the element directly after the current one can be the else. A match is run and stays
// current, so it is not visited again; when something else follows, such as a var, the position
// goes back so the caller's loop still reaches it.
bool CInstructionInterpreter::ExecuteFollowing(RunState& run, const wchar_t* tag) {
    const CString position = NewPositionName();
    m_document.SavePos(position);
    if (!m_document.FindElem()) {
        m_document.RestorePos(position);
        return true;
    }
    if (m_document.GetTagName() == tag) return ExecuteChildren(run);
    m_document.RestorePos(position);
    return true;
}

bool CInstructionInterpreter::ExecWhile(RunState& run) {
    const CString written = m_document.GetAttrib(L"condition");
    run.context.PushTag(QuotedTag(L"condition", written));
    CString condition = written;
    if (!Evaluate(run, condition)) return false;
    m_document.IntoElem();
    const CString start = NewPositionName();
    // Saved inside the element before its first child, so restoring it lets FindElem start the
    // body afresh on each pass.
    m_document.SavePos(start);
    for (int pass = 0; RealOf(cmnCommonFuncs::CorrectDataStr(condition)) > kLoopThreshold; ++pass) {
        // Reached only while the condition still holds: with a limit of 3, passes 0, 1 and 2 run
        // and a fourth is refused.
        if (pass == kMaxLoopPasses) return run.context.SetError(construct_error::kEndlessLoop, 0);
        while (m_document.FindElem()) {
            if (!Execute(run)) return false;
        }
        condition = written;
        if (!Evaluate(run, condition)) return false;
        m_document.RestorePos(start);
    }
    m_document.OutOfElem();
    run.context.PopTag();
    return true;
}

// Pushes two tags and steps into the element; ExecTyped undoes all of this on success, so the two
// must change together. The type is used as written, but the name is evaluated, so a loop can
// build a different name on each pass.
bool CInstructionInterpreter::ReadTyped(RunState& run, const wchar_t* nameLabel, CString& type,
                                        CString& name) {
    type = m_document.GetAttrib(L"type");
    run.context.PushTag(QuotedTag(L"type", type));
    name = m_document.GetAttrib(L"name");
    if (!Evaluate(run, name)) return false;
    run.context.PushTag(QuotedTag(nameLabel, name));
    m_document.IntoElem();
    return true;
}

template <class Step, class Call>
bool CInstructionInterpreter::ExecTyped(RunState& run, const wchar_t* nameLabel,
                                        const std::map<CString, Step*>& registry,
                                        const wchar_t* missingLabel, int missingCode, Call call) {
    CString type;
    CString name;
    if (!ReadTyped(run, nameLabel, type, name)) return false;
    const auto found = registry.find(type);
    if (found == registry.end()) {
        DeleteEntities();
        return run.context.SetTagError(missingLabel + type, missingCode);
    }
    if (!call(*found->second, name)) {
        DeleteEntities();
        return false;
    }
    m_document.OutOfElem();
    run.context.PopTag();
    run.context.PopTag();
    return true;
}

bool CInstructionInterpreter::ExecUserInput(RunState& run) {
    return ExecTyped(run, L"field", ConstructInputs(), L"input ", construct_error::kNoInput,
                     [&](CConstructInput& input, const CString& name) {
                         return input.Input(m_document, run.values, name, run.context,
                                            run.transform);
                     });
}

bool CInstructionInterpreter::ExecEntity(RunState& run) {
    return ExecTyped(run, L"name", ConstructCreators(), L"creator ", construct_error::kNoCreator,
                     [&](CEntityCreator& creator, const CString& name) {
                         // The creator is shared by all runs, so it is pointed at this run's
                         // values before each call; the map of an earlier run, such as the copy in
                         // CollectAnchors, may be gone.
                         creator.SetValues(&run.values);
                         std::unique_ptr<AcDbEntity> entity;
                         if (!creator.Create(m_document, entity, run.settings, run.context)) {
                             return false;
                         }
                         if (entity == nullptr) {
                             return run.context.SetError(construct_error::kMemory, 0);
                         }
                         // An earlier entity of the same name is deleted by this assignment.
                         m_entities[name] = std::move(entity);
                         return true;
                     });
}

bool CInstructionInterpreter::ExecCommand(RunState& run) {
    return ExecTyped(run, L"name", ConstructOperations(), L"operation ",
                     construct_error::kNoOperation,
                     [&](CConstructOperation& operation, const CString& name) {
                         operation.SetValues(&run.values);
                         // An unknown name gets an empty entry here, which the operation may fill.
                         // The reference stays valid while the operation adds other entries, as
                         // map insertions move nothing.
                         return operation.Execute(m_document, m_entities[name], m_entities,
                                                  run.anchors, run.settings, run.context);
                     });
}

void CInstructionInterpreter::DeleteEntities() {
    // The names stay in the map with empty entries, so code that walks it must test for null.
    for (auto& [name, entity] : m_entities) entity.reset();
}

bool CInstructionInterpreter::MakeOutput(const CString& blockName, CInstructionContext& context) {
    AcDbObjectId blockId;
    AcDbObjectPointer<AcDbBlockTableRecord> made;
    if (!OpenDeviceBlock(blockName, blockId, made, context)) return false;
    if (made.object() != nullptr) {
        for (auto& [name, entity] : m_entities) {
            // Entities are appended in the order of their names, not of their making.
            if (entity != nullptr && !AppendToNewBlock(*made, entity, context)) return false;
        }
    }
    // Set after the loop, so an entity the instruction itself named "output" has gone into a new
    // block before its entry is replaced.
    m_entities[L"output"] = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
    return true;
}
