#pragma once
// A PXF model: the description and the lists of the seven object kinds, filled by the
// caller through the references the model hands out.

#include <memory>
#include <vector>

#include "converters/pxf/Bend.h"
#include "converters/pxf/Description.h"
#include "converters/pxf/Pipe.h"
#include "converters/pxf/Reducer.h"
#include "converters/pxf/Support.h"
#include "converters/pxf/Tee.h"
#include "converters/pxf/Valve.h"
#include "converters/pxf/Well.h"

namespace pxf {

class CPXFModel {
public:
    CPXFModel();
    ~CPXFModel();
    CPXFModel(const CPXFModel&) = delete;
    CPXFModel& operator=(const CPXFModel&) = delete;

    // The functions ending in 4M hand out the same content for modification.
    const CDescription& GetDescription() const;
    CDescription& GetDescription4M() const;

    const std::vector<CPipe>& GetPipeVec() const;
    std::vector<CPipe>& GetPipeVec4M() const;
    const std::vector<CBend>& GetBendVec() const;
    std::vector<CBend>& GetBendVec4M() const;
    const std::vector<CTee>& GetTeeVec() const;
    std::vector<CTee>& GetTeeVec4M() const;
    const std::vector<CReducer>& GetReducerVec() const;
    std::vector<CReducer>& GetReducerVec4M() const;
    const std::vector<CSupport>& GetSupportVec() const;
    std::vector<CSupport>& GetSupportVec4M() const;
    const std::vector<CValve>& GetValveVec() const;
    std::vector<CValve>& GetValveVec4M() const;
    const std::vector<CWell>& GetWellVec() const;
    std::vector<CWell>& GetWellVec4M() const;

    // Empties the seven lists (keeping their storage); the description stays.
    void Clear();

private:
    struct Content;

    template <class Kind>
    std::vector<Kind>& List() const;

    std::unique_ptr<Content> m_content;
};

}  // namespace pxf
