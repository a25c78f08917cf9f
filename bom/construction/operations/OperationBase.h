#pragma once
// What every operation of a "command" statement shares beyond the step readers: its target
// and the entities it names. An operation registers itself under its statement type with
// `CStepRegistration<CConstructOperation>` on `ConstructOperations()`.

#include "bom/construction/interpreter/StepReaders.h"

class COperationXXX : public CStepReaders<CConstructOperation> {
public:
    // Code 64 when the entry holds no entity.
    static bool RequireTarget(const std::unique_ptr<AcDbEntity>& entry,
                              CInstructionContext& context);
    // The target as the kind the operation needs; code 64 when it is none or another kind.
    template <class Kind>
    static Kind* TargetAs(const std::unique_ptr<AcDbEntity>& entry, CInstructionContext& context) {
        auto* target = dynamic_cast<Kind*>(entry.get());
        if (target == nullptr) context.SetError(construct_error::kMemory, 0);
        return target;
    }
    // The evaluated "name" attribute of the current element; code 8 with "entity <name>"
    // (as written) when it does not evaluate.
    bool EvaluateName(CMarkup& markup, CString& name, CInstructionContext& context) const;
    // The entry of the "name" attribute of the current element; code 8 with "entity <name>"
    // (as written when it does not evaluate) when the run has made nothing under it.
    ConstructEntities::iterator FindNamed(CMarkup& markup, ConstructEntities& entities,
                                          CInstructionContext& context) const;
    // A default record that takes the entity's options, when there is one.
    static CDeviceOpt LoadedSettings(AcDbEntity* entity);

protected:
    ~COperationXXX() = default;
};
