#pragma once
// The calculation instructions: per device kind and standard document, one expression per
// device parameter over the device's own parameters. The kind and the document "Общий" are
// the fallbacks.

#include <map>

#include "platform/base/strings/CString.h"

namespace tracing {

struct GostsMapWrap {
    // Standard document to parameter name to instruction.
    std::map<CString, std::map<CString, CString>> m_gosts;
};

class CCalcParamHolder {
public:
    using InstructionMap = std::map<CString, GostsMapWrap>;

    // The instructions of one kind and document, found once for the parameters read of them.
    class Instructions {
    public:
        // The parameter's instruction; null without one.
        const CString* Find(const CString& param) const {
            return m_first == nullptr ? nullptr : Look(param);
        }

    private:
        friend class CCalcParamHolder;
        using Params = std::map<CString, CString>;

        const CString* Look(const CString& param) const;

        // The document's, else the kind's "Общий"; null when the kind has neither.
        const Params* m_first = nullptr;
        const Params* m_general = nullptr;  // the kind's "Общий"
    };

    // Adds the devices of the file to those loaded before; false, with nothing changed, for a
    // file that cannot be read or whose root is not "devices".
    bool Load(const CString& path);
    const InstructionMap& GetCalcInstructionMap() const { return m_instructions; }
    // The instruction; the kind "Общий" stands for a missing kind, and the kind's document
    // "Общий" for a missing document and for a parameter the document lacks.
    bool GetInstruction(const CString& device, const CString& gost, const CString& param,
                        CString& instruction) const;
    // The same fallbacks, for every parameter of the kind and document.
    Instructions Find(const CString& device, const CString& gost) const;
    // The instruction without its first and last characters: a [column] gives the column.
    CString GetFieldName(const CString& device, const CString& gost, const CString& param) const;

private:
    InstructionMap m_instructions;
};

}  // namespace tracing
