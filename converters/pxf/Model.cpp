/*
 * Keeps the description and one list per object kind in a single heap block owned by the model. A
 * plain getter and its 4M twin reach the same storage, so what callers fill in through one is what
 * the serializer reads through the other.
 */
#include "converters/pxf/Model.h"

#include <tuple>

namespace pxf {

struct CPXFModel::Content {
    CDescription description;
    // List picks a list by its element type, so each type may stand here only once; a repeated one
    // would make std::get fail to compile.
    std::tuple<std::vector<CPipe>, std::vector<CBend>, std::vector<CTee>, std::vector<CReducer>,
               std::vector<CSupport>, std::vector<CValve>, std::vector<CWell>>
        lists;
};

CPXFModel::CPXFModel() : m_content(std::make_unique<Content>()) {}
// Defined here, where Content is complete, because unique_ptr needs that to delete it.
CPXFModel::~CPXFModel() = default;

template <class Kind>
std::vector<Kind>& CPXFModel::List() const {
    // A const model still yields a modifiable list, because constness stops at the pointer.
    return std::get<std::vector<Kind>>(m_content->lists);
}

const CDescription& CPXFModel::GetDescription() const { return m_content->description; }
CDescription& CPXFModel::GetDescription4M() const { return m_content->description; }

const std::vector<CPipe>& CPXFModel::GetPipeVec() const { return List<CPipe>(); }
std::vector<CPipe>& CPXFModel::GetPipeVec4M() const { return List<CPipe>(); }
const std::vector<CBend>& CPXFModel::GetBendVec() const { return List<CBend>(); }
std::vector<CBend>& CPXFModel::GetBendVec4M() const { return List<CBend>(); }
const std::vector<CTee>& CPXFModel::GetTeeVec() const { return List<CTee>(); }
std::vector<CTee>& CPXFModel::GetTeeVec4M() const { return List<CTee>(); }
const std::vector<CReducer>& CPXFModel::GetReducerVec() const { return List<CReducer>(); }
std::vector<CReducer>& CPXFModel::GetReducerVec4M() const { return List<CReducer>(); }
const std::vector<CSupport>& CPXFModel::GetSupportVec() const { return List<CSupport>(); }
std::vector<CSupport>& CPXFModel::GetSupportVec4M() const { return List<CSupport>(); }
const std::vector<CValve>& CPXFModel::GetValveVec() const { return List<CValve>(); }
std::vector<CValve>& CPXFModel::GetValveVec4M() const { return List<CValve>(); }
const std::vector<CWell>& CPXFModel::GetWellVec() const { return List<CWell>(); }
std::vector<CWell>& CPXFModel::GetWellVec4M() const { return List<CWell>(); }

void CPXFModel::Clear() {
    std::apply([](auto&... list) { (list.clear(), ...); }, m_content->lists);
}

}  // namespace pxf
