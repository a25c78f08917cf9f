#pragma once
// The containers of a model and the order in which the master script inputs their files.

#include <array>
#include <string_view>

#include "converters/scrivane/Containers.h"

namespace CPipe {

// One block of the master script: the comment before the "input" line and what follows
// it, for one element file.
struct MasterBlock {
    const IParamHolderList& list;
    std::wstring_view file;
    std::wstring_view comment;
    std::wstring_view after;
};

struct CPipeModelImpl {
    CMaterialList materials;
    CPipeList pipes;
    CElbowList elbows;
    CTeeList tees;
    CReducerList reducers;
    CFlangeList flanges;
    CValveList valves;
    CCapList caps;
    CSupportList supports;
    CTrenchList trenches;
    CGeomModel geometry;
    CSoilList soils;
    CSurfaceModel surface;
    CCaseModel cases;
    CLinearWeightModel linearWeights;
    CSoilPipeModel soilPipes;
    CCommonDataModel common;

    // In the order of writing, which is not the order of the members.
    std::array<MasterBlock, 17> MasterBlocks() const;
};

}  // namespace CPipe
