/*
 * Reads calculation instructions into nested maps, from device kind to document to parameter, and
 * looks them up with fallbacks. Find settles the fallbacks once and returns pointers to at most
 * two parameter maps; Instructions::Look then searches those. The pointers lead into
 * m_instructions, so an Instructions must not outlive the holder or be used after a Load that
 * replaces its kind.
 */
#include "bom/tracing/CalcParamHolder.h"

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/RuleFileRoot.h"
#include "platform/xml/CMarkup.h"

namespace tracing {

namespace {

using Params = std::map<CString, CString>;
using Gosts = std::map<CString, Params>;

// Gives null for a missing key and, unlike operator[], adds no entry. The pointer refers to the
// value inside the map.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const CString& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

bool CCalcParamHolder::Load(const CString& path) {
    CMarkup document;
    if (!OpenWithRoot(document, path, TracingKeyWords::s_Devices)) {
        return false;
    }
    document.IntoElem();
    while (document.FindElem(TracingKeyWords::s_Device)) {
        const CString device = document.GetAttrib(TracingKeyWords::s_Name);
        Gosts gosts;
        document.IntoElem();
        while (document.FindElem(TracingKeyWords::s_Gost)) {
            // A document listed twice under one device gets the same map back; clearing it makes
            // the later list replace the earlier instead of mixing with it.
            Params& params = gosts[document.GetAttrib(TracingKeyWords::s_Val)];
            params.clear();
            document.IntoElem();
            while (document.FindElem(TracingKeyWords::s_Param)) {
                params[document.GetAttrib(TracingKeyWords::s_Name)] =
                    document.GetAttrib(TracingKeyWords::s_Instruction);
            }
            document.OutOfElem();
        }
        document.OutOfElem();
        // Replaces all documents the device had, from this file or an earlier one; other devices
        // stay.
        m_instructions[device].m_gosts = std::move(gosts);
    }
    return true;
}

bool CCalcParamHolder::GetInstruction(const CString& device, const CString& gost,
                                      const CString& param, CString& instruction) const {
    // The temporary Instructions ends with this statement, but the text found lives in the map. On
    // a miss the caller's string is left as it was.
    const CString* found = Find(device, gost).Find(param);
    if (found == nullptr) return false;
    instruction = *found;
    return true;
}

CCalcParamHolder::Instructions CCalcParamHolder::Find(const CString& device,
                                                      const CString& gost) const {
    Instructions instructions;
    const GostsMapWrap* kind = tracing::Find(m_instructions, device);
    // The general kind is used only when the device itself is missing, not when the device merely
    // lacks the document or parameter.
    if (kind == nullptr) kind = tracing::Find(m_instructions, TracingKeyWords::s_Generul);
    if (kind == nullptr) return instructions;
    instructions.m_general = tracing::Find(kind->m_gosts, TracingKeyWords::s_Generul);
    const Params* specific = tracing::Find(kind->m_gosts, gost);
    // When m_first is null, m_general is null too, so Instructions::Find can stop at a null
    // m_first.
    instructions.m_first = specific != nullptr ? specific : instructions.m_general;
    return instructions;
}

const CString* CCalcParamHolder::Instructions::Look(const CString& param) const {
    for (const Params* params : {m_first, m_general}) {
        if (params == nullptr) continue;
        if (const CString* found = tracing::Find(*params, param)) return found;
    }
    return nullptr;
}

// The outer characters are cut off unchecked: "[D]" has length 3 and gives Mid(1, 1), "D". A
// missing instruction and one shorter than two characters both give an empty name.
CString CCalcParamHolder::GetFieldName(const CString& device, const CString& gost,
                                       const CString& param) const {
    CString instruction;
    if (!GetInstruction(device, gost, param, instruction) || instruction.GetLength() < 2) {
        return CString();
    }
    return instruction.Mid(1, instruction.GetLength() - 2);
}

}  // namespace tracing
