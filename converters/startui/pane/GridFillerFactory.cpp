/*
 * Chooses the filler for a kind of START object. A constant map leads from the kind code to a
 * function that creates the filler, so nothing is built until a kind is asked for. Each call gives
 * a new filler that the caller owns, which matters because a filler holds the values and bindings
 * of the rows it has filled.
 */
#include "converters/startui/pane/GridFillerFactory.h"

#include <map>

#include "converters/startui/elements/BendFillers.h"
#include "converters/startui/elements/DeformationFillers.h"
#include "converters/startui/elements/MaterialFillers.h"
#include "converters/startui/elements/NonStandardFillers.h"
#include "converters/startui/elements/PipeLotFiller.h"
#include "converters/startui/elements/ReducerFillers.h"
#include "converters/startui/elements/SupportFillers.h"
#include "converters/startui/elements/TeeFillers.h"
#include "converters/startui/fillers/DescrDataFiller.h"
#include "converters/startui/fillers/THistoryFiller.h"
#include "converters/startui/fillers/TitleFiller.h"

namespace start {

namespace {

using Maker = std::unique_ptr<CBaseGridFiller> (*)();

// One instance per filler class gives all makers the same signature, so that they fit one map.
// `Filler` must derive from CBaseGridFiller and have a default constructor.
template <class Filler>
std::unique_ptr<CBaseGridFiller> Make() {
    return std::make_unique<Filler>();
}

// A new kind needs its filler's header and one entry here. Keys must be unique: with a repeated
// key the map keeps one entry and drops the other silently.
const std::map<int, Maker> kMakers = {
    {START::TITLE, &Make<CTitleFiller>},
    {START::DESCR_DATA, &Make<CDescrDataFiller>},
    {START::THISTORY, &Make<CTHistoryFiller>},
    {START::PIPE_LOT, &Make<CPipeLotFiller>},
    {START::BEND, &Make<CBendFiller>},
    {START::CURVE_PIPE, &Make<CCurvePipeFiller>},
    {START::CURVE_PIPE2, &Make<CCurvePipe2Filler>},
    {START::ST_BRANCH, &Make<CStBranchFiller>},
    {START::WELD_BRANCH, &Make<CWeldBranchFiller>},
    {START::STUBIN, &Make<CStubinFiller>},
    {START::NS_BRANCH, &Make<CNSBranchFiller>},
    {START::ARMATURE, &Make<CArmatureFiller>},
    {START::FLANGE, &Make<CFlangeFiller>},
    {START::GIMBAL, &Make<CGimbalFiller>},
    {START::SH_COMPENSATOR, &Make<CSHCompensatorFiller>},
    {START::EXPANTION_JOINT, &Make<CExpantionJointFiller>},
    {START::NS_COMPENSATOR, &Make<CNSCompensatorFiller>},
    {START::CAP, &Make<CCapFiller>},
    {START::REDUCER, &Make<CReducerFiller>},
    {START::REDUCER_EXC, &Make<CReducerExcFiller>},
    {START::FIXED_SUPPORT, &Make<CFixedSupportFiller>},
    {START::SL_SUPPORT, &Make<CSLSupportFiller>},
    {START::E_SUPPORT, &Make<CESupportFiller>},
    {START::E_HANGER, &Make<CEHangerFiller>},
    {START::GUIDE_SUPPORT, &Make<CGuideSupportFiller>},
    {START::GUIDE_SUPPORT2, &Make<CGuideSupport2Filler>},
    {START::JOINT_SUPPORT, &Make<CJointSupportFiller>},
    {START::F_SUPPORT, &Make<CCFSupportFiller>},
    {START::HANGER, &Make<CHangerFiller>},
    {START::NS_SUPPORT, &Make<CNSSupportFiller>},
    {START::MARKER, &Make<CMarkerFiller>},
    {START::DEFORMATION, &Make<CDeformationFiller>},
    {START::NODE, &Make<CNodeFiller>},
    {START::MATERIAL, &Make<CMaterialFiller>},
    {START::GROUND, &Make<CGroundFiller>},
};

}  // namespace

std::unique_ptr<CBaseGridFiller> CreateGridFiller(int kind) {
    const auto found = kMakers.find(kind);
    // A kind without an entry gives a null pointer, so the caller has to test the result before
    // Fill. START::REDUCER, for example, finds Make<CReducerFiller> and returns a fresh
    // CReducerFiller.
    return found != kMakers.end() ? found->second() : nullptr;
}

}  // namespace start
