#include "bom/construction/operations/OperationBase.h"

#include "options/records/DeviceOpt.h"

namespace {

bool NameNotFound(const CString& name, CInstructionContext& context) {
    CString tag;
    tag.Format(L"entity %s", name.GetString());
    return context.SetTagError(tag, construct_error::kNameNotFound);
}

}  // namespace

bool COperationXXX::RequireTarget(const std::unique_ptr<AcDbEntity>& entry,
                                  CInstructionContext& context) {
    return entry != nullptr || context.SetError(construct_error::kMemory, 0);
}

bool COperationXXX::EvaluateName(CMarkup& markup, CString& name,
                                 CInstructionContext& context) const {
    return Evaluate(markup, L"name", name) || NameNotFound(markup.GetAttrib(L"name"), context);
}

ConstructEntities::iterator COperationXXX::FindNamed(CMarkup& markup, ConstructEntities& entities,
                                                     CInstructionContext& context) const {
    CString name;
    if (!EvaluateName(markup, name, context)) return entities.end();
    const auto found = entities.find(name);
    if (found == entities.end()) NameNotFound(name, context);
    return found;
}

CDeviceOpt COperationXXX::LoadedSettings(AcDbEntity* entity) {
    CDeviceOpt options;
    if (entity != nullptr) options.LoadByObject(entity);
    return options;
}
