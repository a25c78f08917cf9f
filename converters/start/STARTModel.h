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

class CSTARTModelData;

class CSTARTModel {
public:
    // 39 empty objects, no names, the target "4.60".
    CSTARTModel();
    CSTARTModel(const CSTARTModel& other);
    CSTARTModel& operator=(const CSTARTModel& other);
    ~CSTARTModel();

    // Registers the names of all objects, in file order; false at the first that fails.
    bool Init();
    // False, the target kept, for an invalid version; parse errors pass on, the target kept.
    bool SetVersion(const std::wstring& version);
    // Writes the whole file at once; false, with any previous file intact, on any failure.
    bool Save(const std::wstring& path) const;
    // Keeps everything: elements, names and target.
    void Clear();

    const CTitle& GetTitle() const;
    CTitle& GetTitle4M() const;
    const CDescrData& GetDescription() const;
    CDescrData& GetDescription4M() const;
    const std::list<CTCycle>& GetTHistoryList() const;
    CTHistorySect& GetTHistorySect4M();
    const std::list<CPipeLot>& GetLotPartList() const;
    CPipeLotSect& GetPipeLot4M();
    const std::list<CRigidElement>& GetRigidElementList() const;
    CRigidElementSect& GetRigidElementSect4M();
    const std::list<CBend>& GetBendList() const;
    CBendSect& GetBendSect4M();
    const std::list<CCurvePipe>& GetCurvePipeList() const;
    CCurvePipeSect& GetCurvePipeSect4M();
    const std::list<CCurvePipe2>& GetCurvePipe2List() const;
    CCurvePipe2Sect& GetCurvePipe2Sect4M();
    const std::list<CMiterJoint>& GetMiterJointList() const;
    CMiterJointSect& GetMiterJointSect4M();
    const std::list<CStBranch>& GetStBranchList() const;
    CStBranchSect& GetStBranchSect4M();
    const std::list<CWeldBranch>& GetWeldBranchList() const;
    CWeldBranchSect& GetWeldBranchSectM();
    const std::list<CStubin>& GetStubinList() const;
    CStubinSect& GetStubinSect4M();
    const std::list<CNSBranch>& GetNSBranchList() const;
    CNSBranchSect& GetNSBranchSectM();
    const std::list<CArmature>& GetArmatureList() const;
    CArmatureSect& GetArmatureSect4M();
    const std::list<CFlange>& GetFlangeList() const;
    CFlangeSect& GetFlangeSect4M();
    const std::list<CGimbal>& GetGimbalList() const;
    CGimbalSect& GetGimbalSect4M();
    const std::list<CSHCompensator>& GetSHCompensatorList() const;
    CSHCompensatorSect& GetSHCompensatorSect4M();
    const std::list<CExpantionJoint>& GetExpantionJointList() const;
    CExpantionJointSect& GetExpantionJointSectM();
    const std::list<CAxialExpGlands>& GetAxialExpGlandsList() const;
    CAxialExpGlandsSect& GetAxialExpGlandsSect4M();
    const std::list<CNSCompensator>& GetNSCompensatorList() const;
    CNSCompensatorSect& GetNSCompensatorSect4M();
    const std::list<CCap>& GetCapList() const;
    CCapSect& GetCapSect4M();
    const std::list<CReducer>& GetReducerList() const;
    CReducerSect& GetReducerSect4M();
    const std::list<CReducerExc>& GetReducerExcList() const;
    CReducerExcSect& GetReducerExcSect4M();
    const std::list<CBallast>& GetBallastList() const;
    CBallastSect& GetBallastSect4M();
    const std::list<CFixedSupport>& GetFixedSupportList() const;
    CFixedSupportSect& GetFixedSupportSect4M();
    const std::list<CSLSupport>& GetSLSupportList() const;
    CSLSupportSect& GetSLSupportSect4M();
    const std::list<CESupport>& GetESupportList() const;
    CESupportSect& GetESupportSectM();
    const std::list<CEHanger>& GetEHungerList() const;
    CEHangerSect& GetEHungerSect4M();
    const std::list<CGuideSupport>& GetGuideSupportList() const;
    CGuideSupportSect& GetGuideSupportSect4M();
    const std::list<CGuideSupport2>& GetGuideSupport2List() const;
    CGuideSupport2Sect& GetGuideSupport2Sect4M();
    const std::list<CJointSupport>& GetJointSupportList() const;
    CJointSupportSect& GetJointSupportSect4M();
    const std::list<CFSupport>& GetFSupportList() const;
    CFSupportSect& GetCFSupportSect4M();
    const std::list<CHanger>& GetHangerList() const;
    CHangerSect& GetHangerSect4M();
    const std::list<CNSSupport>& GetNSSupportList() const;
    CNSSupportSect& GetNSSupportSect4M();
    const std::list<CMarker>& GetMarkerList() const;
    CMarkerSect& GetMarkerSect4M();
    const std::list<CDeformation>& GetDeformationList() const;
    CDeformationSect& GetDeformationSectM();
    const std::list<CNode>& GetNodeList() const;
    CNodeSect& GetNodeSect4M();
    const std::list<CMaterial>& GetMaterialList() const;
    CMaterialSect& GetMaterialSect4M();
    const std::list<CGround>& GetGroundList() const;
    CGroundSect& GetGroundSect4M();

private:
    std::unique_ptr<CSTARTModelData> m_data;
};

}  // namespace start
