#pragma once
// The three kinds of step an instruction names by type: entity creators, operations on the
// entities made so far and questions to the user. Each kind has one instance per type,
// registered under its type when the module starts; the interpreter finds them by type.

#include <map>
#include <memory>

#include "bom/construction/device/InstructionContext.h"
#include "bom/shared/ParamMap.h"
#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"
#include "platform/ge/Array.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"
#include "platform/xml/CMarkup.h"

class CEntOptItem;

// The entities of one run by name; an entry may hold none.
using ConstructEntities = std::map<CString, std::unique_ptr<AcDbEntity>>;

// Every step gets the document inside its element, before the first child, and finds its
// parameters forward from there.
class CConstructStep {
public:
    CConstructStep() = default;
    CConstructStep(const CConstructStep&) = delete;
    CConstructStep& operator=(const CConstructStep&) = delete;

    // The run's values, for the expressions of the parameters.
    void SetValues(ParamMap* values) { m_values = values; }

protected:
    ~CConstructStep() = default;
    ParamMap* Values() const { return m_values; }

private:
    ParamMap* m_values = nullptr;
};

class CEntityCreator : public CConstructStep {
public:
    // True with the new entity; false, with the context saying why, otherwise.
    virtual bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                        const CEntOptItem* settings, CInstructionContext& context) = 0;

protected:
    ~CEntityCreator() = default;
};

class CConstructOperation : public CConstructStep {
public:
    // The entry is the one the command names, and may be replaced or emptied.
    virtual bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                         ConstructEntities& entities, AcArray<AcGePoint3d>& anchors,
                         const CEntOptItem* settings, CInstructionContext& context) = 0;

protected:
    ~CConstructOperation() = default;
};

class CConstructInput {
public:
    CConstructInput() = default;
    CConstructInput(const CConstructInput&) = delete;
    CConstructInput& operator=(const CConstructInput&) = delete;

    // The answer goes into values[name]; the transform's scale sizes distances.
    virtual bool Input(CMarkup& markup, ParamMap& values, const CString& name,
                       CInstructionContext& context, const AcGeMatrix3d& transform) = 0;

protected:
    ~CConstructInput() = default;
};

// The registries, keyed by the type an instruction names (letter case counts). An instance
// registers itself for as long as it lives.
std::map<CString, CEntityCreator*>& ConstructCreators();
std::map<CString, CConstructOperation*>& ConstructOperations();
std::map<CString, CConstructInput*>& ConstructInputs();

// Holds one step in its registry under the type while it lives.
template <class Step>
class CStepRegistration {
public:
    CStepRegistration(std::map<CString, Step*>& registry, const CString& type, Step& step)
        : m_registry(registry), m_type(type) {
        m_registry[m_type] = &step;
    }
    ~CStepRegistration() { m_registry.erase(m_type); }
    CStepRegistration(const CStepRegistration&) = delete;
    CStepRegistration& operator=(const CStepRegistration&) = delete;

private:
    std::map<CString, Step*>& m_registry;
    CString m_type;
};
