/*
 * Gives callers one model to fill, aim at a target version and save. The elements live in section
 * objects, which callers reach through paired getters: one to read a section's list, one to change
 * the section itself. The target version plays no part in the filling, so SetVersion may come
 * before or after it, as long as it comes before Save. All state sits behind one owned pointer,
 * which keeps the layout of the objects out of this header.
 */
#pragma once
// One pipeline model for the START pipe-stress program and its file save.

#include <list>
#include <memory>
#include <string>

#include "converters/start/DescrData.h"
#include "converters/start/TemperatureHistory.h"
#include "converters/start/Title.h"
#include "converters/start/kinds/Anchors.h"
#include "converters/start/kinds/Armature.h"
#include "converters/start/kinds/Bends.h"
#include "converters/start/kinds/Compensators.h"
#include "converters/start/kinds/FlangesCaps.h"
#include "converters/start/kinds/NonStandard.h"
#include "converters/start/kinds/PipeSections.h"
#include "converters/start/kinds/Reducers.h"
#include "converters/start/kinds/SoilsMaterials.h"
#include "converters/start/kinds/Springs.h"
#include "converters/start/kinds/Supports.h"
#include "converters/start/kinds/Tees.h"

namespace start {

// Completed in STARTModel.cpp, so the order of the objects can change there without touching the
// users of this header. Whatever creates, copies or deletes it has to be defined there too.
class CSTARTModelData;

// Owns its objects outright, and no two models share one. Declaring the copy operations and the
// destructor leaves the class without moves, so std::move on a model copies all of it.
class CSTARTModel {
public:
    // 39 empty objects, no names, the target "4.60".
    CSTARTModel();
    // Copies the elements, the names and the target into a new record; later changes to either
    // model do not show in the other.
    CSTARTModel(const CSTARTModel& other);
    // Assigning a model to itself does nothing. References taken from this model stay bound to its
    // own sections, whose contents are now the other model's.
    CSTARTModel& operator=(const CSTARTModel& other);
    // Ends the life of every reference the getters gave out.
    ~CSTARTModel();

    // Registers the names of all objects, in file order; false at the first that fails.
    bool Init();
    // False, the target kept, for an invalid version; parse errors pass on, the target kept.
    bool SetVersion(const std::wstring& version);
    // Writes the whole file at once; false, with any previous file intact, on any failure.
    bool Save(const std::wstring& path) const;
    // Keeps everything: elements, names and target.
    void Clear();

    // The references returned here and below point into the model, so they must not be used after
    // it is gone.
    const CTitle& GetTitle() const;
    // Const, yet it gives a mutable title: a const model does not protect its title or its
    // description from change.
    CTitle& GetTitle4M() const;
    const CDescrData& GetDescription() const;
    CDescrData& GetDescription4M() const;
    // A std::list of cycles, where the other list getters return an ElementList.
    const std::list<CTCycle>& GetTHistoryList() const;
    // From here on the getters of a mutable section are not const, so a const model offers its
    // sections for reading only.
    CTHistorySect& GetTHistorySect4M();
    const ElementList<CPipeLot>& GetLotPartList() const;
    CPipeLotSect& GetPipeLot4M();
    const ElementList<CRigidElement>& GetRigidElementList() const;
    CRigidElementSect& GetRigidElementSect4M();
    const ElementList<CBend>& GetBendList() const;
    CBendSect& GetBendSect4M();
    const ElementList<CCurvePipe>& GetCurvePipeList() const;
    CCurvePipeSect& GetCurvePipeSect4M();
    const ElementList<CCurvePipe2>& GetCurvePipe2List() const;
    CCurvePipe2Sect& GetCurvePipe2Sect4M();
    const ElementList<CMiterJoint>& GetMiterJointList() const;
    CMiterJointSect& GetMiterJointSect4M();
    const ElementList<CStBranch>& GetStBranchList() const;
    CStBranchSect& GetStBranchSect4M();
    const ElementList<CWeldBranch>& GetWeldBranchList() const;
    CWeldBranchSect& GetWeldBranchSectM();
    const ElementList<CStubin>& GetStubinList() const;
    CStubinSect& GetStubinSect4M();
    const ElementList<CNSBranch>& GetNSBranchList() const;
    CNSBranchSect& GetNSBranchSectM();
    const ElementList<CArmature>& GetArmatureList() const;
    CArmatureSect& GetArmatureSect4M();
    const ElementList<CFlange>& GetFlangeList() const;
    CFlangeSect& GetFlangeSect4M();
    const ElementList<CGimbal>& GetGimbalList() const;
    CGimbalSect& GetGimbalSect4M();
    const ElementList<CSHCompensator>& GetSHCompensatorList() const;
    CSHCompensatorSect& GetSHCompensatorSect4M();
    const ElementList<CExpantionJoint>& GetExpantionJointList() const;
    CExpantionJointSect& GetExpantionJointSectM();
    const ElementList<CAxialExpGlands>& GetAxialExpGlandsList() const;
    CAxialExpGlandsSect& GetAxialExpGlandsSect4M();
    const ElementList<CNSCompensator>& GetNSCompensatorList() const;
    CNSCompensatorSect& GetNSCompensatorSect4M();
    const ElementList<CCap>& GetCapList() const;
    CCapSect& GetCapSect4M();
    const ElementList<CReducer>& GetReducerList() const;
    CReducerSect& GetReducerSect4M();
    const ElementList<CReducerExc>& GetReducerExcList() const;
    CReducerExcSect& GetReducerExcSect4M();
    const ElementList<CBallast>& GetBallastList() const;
    CBallastSect& GetBallastSect4M();
    const ElementList<CFixedSupport>& GetFixedSupportList() const;
    CFixedSupportSect& GetFixedSupportSect4M();
    const ElementList<CSLSupport>& GetSLSupportList() const;
    CSLSupportSect& GetSLSupportSect4M();
    const ElementList<CESupport>& GetESupportList() const;
    CESupportSect& GetESupportSectM();
    const ElementList<CEHanger>& GetEHungerList() const;
    CEHangerSect& GetEHungerSect4M();
    const ElementList<CGuideSupport>& GetGuideSupportList() const;
    CGuideSupportSect& GetGuideSupportSect4M();
    const ElementList<CGuideSupport2>& GetGuideSupport2List() const;
    CGuideSupport2Sect& GetGuideSupport2Sect4M();
    const ElementList<CJointSupport>& GetJointSupportList() const;
    CJointSupportSect& GetJointSupportSect4M();
    const ElementList<CFSupport>& GetFSupportList() const;
    CFSupportSect& GetCFSupportSect4M();
    const ElementList<CHanger>& GetHangerList() const;
    CHangerSect& GetHangerSect4M();
    const ElementList<CNSSupport>& GetNSSupportList() const;
    CNSSupportSect& GetNSSupportSect4M();
    const ElementList<CMarker>& GetMarkerList() const;
    CMarkerSect& GetMarkerSect4M();
    const ElementList<CDeformation>& GetDeformationList() const;
    CDeformationSect& GetDeformationSectM();
    const ElementList<CNode>& GetNodeList() const;
    CNodeSect& GetNodeSect4M();
    const ElementList<CMaterial>& GetMaterialList() const;
    CMaterialSect& GetMaterialSect4M();
    const ElementList<CGround>& GetGroundList() const;
    CGroundSect& GetGroundSect4M();

private:
    // Set by each constructor and never reset, so the methods use it without a null check.
    std::unique_ptr<CSTARTModelData> m_data;
};

}  // namespace start
