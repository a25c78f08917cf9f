/*
 * Keeps all of a model's objects in one tuple and turns them into a file. The model owns a heap
 * record with the objects, the target version and a list of base pointers to those same objects.
 * The getters reach an object by its type, while Init and Save walk the pointers in tuple order,
 * so a change made through a getter is seen by the next Save with nothing to register in between.
 * Save first groups the objects that the target version knows by section name, then writes the
 * groups in the callback it hands to ReplaceFile.
 */
#include "converters/start/STARTModel.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "converters/start/IniWriter.h"
#include "converters/start/KeyNameLines.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"

namespace start {

// The objects in file order, the target version and the save list over the objects.
class CSTARTModelData {
public:
    using Objects =
        std::tuple<CTitle, CDescrData, CTHistorySect, CPipeLotSect, CRigidElementSect, CBendSect,
                   CCurvePipeSect, CCurvePipe2Sect, CMiterJointSect, CStBranchSect, CWeldBranchSect,
                   CStubinSect, CNSBranchSect, CArmatureSect, CFlangeSect, CGimbalSect,
                   CSHCompensatorSect, CExpantionJointSect, CAxialExpGlandsSect, CNSCompensatorSect,
                   CCapSect, CReducerSect, CReducerExcSect, CBallastSect, CFixedSupportSect,
                   CSLSupportSect, CESupportSect, CEHangerSect, CGuideSupportSect,
                   CGuideSupport2Sect, CJointSupportSect, CFSupportSect, CHangerSect,
                   CNSSupportSect, CMarkerSect, CDeformationSect, CNodeSect, CMaterialSect,
                   CGroundSect>;
    // Sizes the save list from the tuple, so the list has one slot for each object and none left
    // null.
    static constexpr std::size_t kObjectCount = std::tuple_size_v<Objects>;
    // Adding an object to the tuple or dropping one stops the build here until this number is
    // changed too.
    static_assert(kObjectCount == 39);

    // Members are built in the order of their declaration, so the objects already exist when the
    // body takes their addresses.
    CSTARTModelData() : version(L"4.60") {
        // The pack expands to one address for each object in tuple order: slot 0 points to the
        // CTitle, slot 1 to the CDescrData and slot 38 to the CGroundSect. The addresses stay good
        // for the record's life, because the tuple holds the objects by value and the record is
        // never moved.
        std::apply([this](auto&... object) { saveList = {&object...}; }, objects);
    }
    // A member by member copy would take over pointers to the other record's objects and would
    // dangle once that record is gone. A copy is made instead by building a fresh record and
    // assigning to it.
    CSTARTModelData(const CSTARTModelData&) = delete;
    // Copies into this record's own objects; the save list stays on them.
    CSTARTModelData& operator=(const CSTARTModelData& other) {
        // Assigns object by object into the existing tuple, so no address in the save list
        // changes.
        objects = other.objects;
        version = other.version;
        return *this;
    }

    // The order of the types is the order of the file, and moving one moves its section.
    // START::TYPE values are no index into it: CRigidElementSect stands at index 4, while
    // RIGID_ELEMENT is 39. Each type may occur just once, or std::get by type would not compile.
    Objects objects;
    // Read when Save runs: it decides which objects are written and under which section name, and
    // it is passed on to their key writing.
    CStartVersion version;
    // Owns nothing: the pointers lead into `objects` of this same record.
    std::array<CStartBaseObject*, kObjectCount> saveList{};
};

CSTARTModel::CSTARTModel() : m_data(std::make_unique<CSTARTModelData>()) {}

// Delegates first so that m_data exists before the assignment writes through it. The result is a
// full copy with its own objects and its own save list.
CSTARTModel::CSTARTModel(const CSTARTModel& other) : CSTARTModel() { *this = other; }

// The record itself is kept and only its contents are replaced, so a reference to a section taken
// earlier from this model still refers to this model's section.
CSTARTModel& CSTARTModel::operator=(const CSTARTModel& other) {
    if (this != &other) *m_data = *other.m_data;
    return *this;
}

// Defined here because unique_ptr needs the complete CSTARTModelData to delete it.
CSTARTModel::~CSTARTModel() = default;

// The objects before a failing one have had their Init run and are not rolled back; those after it
// are not reached.
bool CSTARTModel::Init() {
    for (CStartBaseObject* object : m_data->saveList)
        if (!object->Init()) return false;
    return true;
}

bool CSTARTModel::SetVersion(const std::wstring& version) {
    // Parsed into a local first, so that an exception or an invalid version leaves the old target
    // in place.
    const CStartVersion parsed(version);
    if (!parsed.IsValid()) return false;
    m_data->version = parsed;
    return true;
}

// Works in two passes: the grouping runs before ReplaceFile is called, and the callback then just
// walks the finished groups. The model itself is not changed.
bool CSTARTModel::Save(const std::wstring& path) const {
    const CStartVersion& target = m_data->version;
    // Objects that share a section name write into one section, where the first of them stands.
    std::vector<std::pair<const std::wstring*, std::vector<const CStartBaseObject*>>> sections;
    // For objects A, B and C named "X", "Y" and "X" the groups become X with A and C, then Y with
    // B. An object unknown to the target is skipped before its name is asked for, so a section
    // none of whose objects is known gets no header.
    for (const CStartBaseObject* object : m_data->saveList) {
        if (!object->KnownIn(target)) continue;
        // Its address is kept until the writing ends, so SectionNameFor must return a reference
        // that outlives this loop.
        const std::wstring& name = object->SectionNameFor(target);
        // Compares the names by content, not by address, so equal names held in different strings
        // still meet in one group. A linear search will do, with at most 39 groups.
        const auto same = std::find_if(sections.begin(), sections.end(),
                                       [&](const auto& section) { return *section.first == name; });
        if (same != sections.end())
            same->second.push_back(object);
        else
            sections.push_back({&name, {object}});
    }
    std::wstring error;
    // The callback captures the groups and the target by reference, so it has to run before this
    // call returns.
    return platform::ReplaceFile(
        platform::DiskPath(path),
        [&](const CIniWriter::Write& write) {
            // Made inside the callback because it needs the `write` function that is given there.
            CIniWriter writer(write);
            KeyNameLines names(target);
            // One writer and one KeyNameLines serve all sections of the save.
            for (const auto& [name, objects] : sections) {
                // Once for each group, ahead of its objects' keys: repeating it for each object
                // would split a shared section.
                writer.Header(*name);
                for (const CStartBaseObject* object : objects)
                    object->WriteKeys(target, writer, names);
            }
            // The callback's result comes from the writer, which is how a failure to write reaches
            // ReplaceFile.
            return writer.Finish();
        },
        error);
}

void CSTARTModel::Clear() {}

// std::get picks the tuple element by its type at compile time, so this and the getters below need
// no index and do not depend on the order of the objects.
const CTitle& CSTARTModel::GetTitle() const { return std::get<CTitle>(m_data->objects); }
// Can hand out a mutable object from a const method because the constness of a unique_ptr does not
// extend to what it points to.
CTitle& CSTARTModel::GetTitle4M() const { return std::get<CTitle>(m_data->objects); }
const CDescrData& CSTARTModel::GetDescription() const {
    return std::get<CDescrData>(m_data->objects);
}
CDescrData& CSTARTModel::GetDescription4M() const { return std::get<CDescrData>(m_data->objects); }
// The list lies inside the section object, so the reference lasts as long as the model.
const std::list<CTCycle>& CSTARTModel::GetTHistoryList() const {
    return std::get<CTHistorySect>(m_data->objects).GetList();
}
CTHistorySect& CSTARTModel::GetTHistorySect4M() { return std::get<CTHistorySect>(m_data->objects); }

// Despite their differing names, this and GetPipeLot4M reach the same CPipeLotSect.
const ElementList<CPipeLot>& CSTARTModel::GetLotPartList() const {
    return std::get<CPipeLotSect>(m_data->objects).GetList();
}
CPipeLotSect& CSTARTModel::GetPipeLot4M() { return std::get<CPipeLotSect>(m_data->objects); }
const ElementList<CRigidElement>& CSTARTModel::GetRigidElementList() const {
    return std::get<CRigidElementSect>(m_data->objects).GetList();
}
CRigidElementSect& CSTARTModel::GetRigidElementSect4M() {
    return std::get<CRigidElementSect>(m_data->objects);
}
const ElementList<CBend>& CSTARTModel::GetBendList() const {
    return std::get<CBendSect>(m_data->objects).GetList();
}
CBendSect& CSTARTModel::GetBendSect4M() { return std::get<CBendSect>(m_data->objects); }
const ElementList<CCurvePipe>& CSTARTModel::GetCurvePipeList() const {
    return std::get<CCurvePipeSect>(m_data->objects).GetList();
}
CCurvePipeSect& CSTARTModel::GetCurvePipeSect4M() {
    return std::get<CCurvePipeSect>(m_data->objects);
}
const ElementList<CCurvePipe2>& CSTARTModel::GetCurvePipe2List() const {
    return std::get<CCurvePipe2Sect>(m_data->objects).GetList();
}
CCurvePipe2Sect& CSTARTModel::GetCurvePipe2Sect4M() {
    return std::get<CCurvePipe2Sect>(m_data->objects);
}
const ElementList<CMiterJoint>& CSTARTModel::GetMiterJointList() const {
    return std::get<CMiterJointSect>(m_data->objects).GetList();
}
CMiterJointSect& CSTARTModel::GetMiterJointSect4M() {
    return std::get<CMiterJointSect>(m_data->objects);
}
const ElementList<CStBranch>& CSTARTModel::GetStBranchList() const {
    return std::get<CStBranchSect>(m_data->objects).GetList();
}
CStBranchSect& CSTARTModel::GetStBranchSect4M() { return std::get<CStBranchSect>(m_data->objects); }
const ElementList<CWeldBranch>& CSTARTModel::GetWeldBranchList() const {
    return std::get<CWeldBranchSect>(m_data->objects).GetList();
}
// Ends in SectM rather than Sect4M, as a few others below do; it works in the same way.
CWeldBranchSect& CSTARTModel::GetWeldBranchSectM() {
    return std::get<CWeldBranchSect>(m_data->objects);
}
const ElementList<CStubin>& CSTARTModel::GetStubinList() const {
    return std::get<CStubinSect>(m_data->objects).GetList();
}
CStubinSect& CSTARTModel::GetStubinSect4M() { return std::get<CStubinSect>(m_data->objects); }
const ElementList<CNSBranch>& CSTARTModel::GetNSBranchList() const {
    return std::get<CNSBranchSect>(m_data->objects).GetList();
}
CNSBranchSect& CSTARTModel::GetNSBranchSectM() { return std::get<CNSBranchSect>(m_data->objects); }
const ElementList<CArmature>& CSTARTModel::GetArmatureList() const {
    return std::get<CArmatureSect>(m_data->objects).GetList();
}
CArmatureSect& CSTARTModel::GetArmatureSect4M() { return std::get<CArmatureSect>(m_data->objects); }
const ElementList<CFlange>& CSTARTModel::GetFlangeList() const {
    return std::get<CFlangeSect>(m_data->objects).GetList();
}
CFlangeSect& CSTARTModel::GetFlangeSect4M() { return std::get<CFlangeSect>(m_data->objects); }
const ElementList<CGimbal>& CSTARTModel::GetGimbalList() const {
    return std::get<CGimbalSect>(m_data->objects).GetList();
}
CGimbalSect& CSTARTModel::GetGimbalSect4M() { return std::get<CGimbalSect>(m_data->objects); }
const ElementList<CSHCompensator>& CSTARTModel::GetSHCompensatorList() const {
    return std::get<CSHCompensatorSect>(m_data->objects).GetList();
}
CSHCompensatorSect& CSTARTModel::GetSHCompensatorSect4M() {
    return std::get<CSHCompensatorSect>(m_data->objects);
}
const ElementList<CExpantionJoint>& CSTARTModel::GetExpantionJointList() const {
    return std::get<CExpantionJointSect>(m_data->objects).GetList();
}
CExpantionJointSect& CSTARTModel::GetExpantionJointSectM() {
    return std::get<CExpantionJointSect>(m_data->objects);
}
const ElementList<CAxialExpGlands>& CSTARTModel::GetAxialExpGlandsList() const {
    return std::get<CAxialExpGlandsSect>(m_data->objects).GetList();
}
CAxialExpGlandsSect& CSTARTModel::GetAxialExpGlandsSect4M() {
    return std::get<CAxialExpGlandsSect>(m_data->objects);
}
const ElementList<CNSCompensator>& CSTARTModel::GetNSCompensatorList() const {
    return std::get<CNSCompensatorSect>(m_data->objects).GetList();
}
CNSCompensatorSect& CSTARTModel::GetNSCompensatorSect4M() {
    return std::get<CNSCompensatorSect>(m_data->objects);
}
const ElementList<CCap>& CSTARTModel::GetCapList() const {
    return std::get<CCapSect>(m_data->objects).GetList();
}
CCapSect& CSTARTModel::GetCapSect4M() { return std::get<CCapSect>(m_data->objects); }
const ElementList<CReducer>& CSTARTModel::GetReducerList() const {
    return std::get<CReducerSect>(m_data->objects).GetList();
}
CReducerSect& CSTARTModel::GetReducerSect4M() { return std::get<CReducerSect>(m_data->objects); }
const ElementList<CReducerExc>& CSTARTModel::GetReducerExcList() const {
    return std::get<CReducerExcSect>(m_data->objects).GetList();
}
CReducerExcSect& CSTARTModel::GetReducerExcSect4M() {
    return std::get<CReducerExcSect>(m_data->objects);
}
const ElementList<CBallast>& CSTARTModel::GetBallastList() const {
    return std::get<CBallastSect>(m_data->objects).GetList();
}
CBallastSect& CSTARTModel::GetBallastSect4M() { return std::get<CBallastSect>(m_data->objects); }
const ElementList<CFixedSupport>& CSTARTModel::GetFixedSupportList() const {
    return std::get<CFixedSupportSect>(m_data->objects).GetList();
}
CFixedSupportSect& CSTARTModel::GetFixedSupportSect4M() {
    return std::get<CFixedSupportSect>(m_data->objects);
}
const ElementList<CSLSupport>& CSTARTModel::GetSLSupportList() const {
    return std::get<CSLSupportSect>(m_data->objects).GetList();
}
CSLSupportSect& CSTARTModel::GetSLSupportSect4M() {
    return std::get<CSLSupportSect>(m_data->objects);
}
const ElementList<CESupport>& CSTARTModel::GetESupportList() const {
    return std::get<CESupportSect>(m_data->objects).GetList();
}
CESupportSect& CSTARTModel::GetESupportSectM() { return std::get<CESupportSect>(m_data->objects); }
// Spelled "Hunger" here and in GetEHungerSect4M, though the object is the CEHangerSect.
const ElementList<CEHanger>& CSTARTModel::GetEHungerList() const {
    return std::get<CEHangerSect>(m_data->objects).GetList();
}
CEHangerSect& CSTARTModel::GetEHungerSect4M() { return std::get<CEHangerSect>(m_data->objects); }
const ElementList<CGuideSupport>& CSTARTModel::GetGuideSupportList() const {
    return std::get<CGuideSupportSect>(m_data->objects).GetList();
}
CGuideSupportSect& CSTARTModel::GetGuideSupportSect4M() {
    return std::get<CGuideSupportSect>(m_data->objects);
}
const ElementList<CGuideSupport2>& CSTARTModel::GetGuideSupport2List() const {
    return std::get<CGuideSupport2Sect>(m_data->objects).GetList();
}
CGuideSupport2Sect& CSTARTModel::GetGuideSupport2Sect4M() {
    return std::get<CGuideSupport2Sect>(m_data->objects);
}
const ElementList<CJointSupport>& CSTARTModel::GetJointSupportList() const {
    return std::get<CJointSupportSect>(m_data->objects).GetList();
}
CJointSupportSect& CSTARTModel::GetJointSupportSect4M() {
    return std::get<CJointSupportSect>(m_data->objects);
}
const ElementList<CFSupport>& CSTARTModel::GetFSupportList() const {
    return std::get<CFSupportSect>(m_data->objects).GetList();
}
// The one getter that keeps the type's leading C in its name; it pairs with GetFSupportList.
CFSupportSect& CSTARTModel::GetCFSupportSect4M() {
    return std::get<CFSupportSect>(m_data->objects);
}
const ElementList<CHanger>& CSTARTModel::GetHangerList() const {
    return std::get<CHangerSect>(m_data->objects).GetList();
}
CHangerSect& CSTARTModel::GetHangerSect4M() { return std::get<CHangerSect>(m_data->objects); }
const ElementList<CNSSupport>& CSTARTModel::GetNSSupportList() const {
    return std::get<CNSSupportSect>(m_data->objects).GetList();
}
CNSSupportSect& CSTARTModel::GetNSSupportSect4M() {
    return std::get<CNSSupportSect>(m_data->objects);
}
const ElementList<CMarker>& CSTARTModel::GetMarkerList() const {
    return std::get<CMarkerSect>(m_data->objects).GetList();
}
CMarkerSect& CSTARTModel::GetMarkerSect4M() { return std::get<CMarkerSect>(m_data->objects); }
const ElementList<CDeformation>& CSTARTModel::GetDeformationList() const {
    return std::get<CDeformationSect>(m_data->objects).GetList();
}
CDeformationSect& CSTARTModel::GetDeformationSectM() {
    return std::get<CDeformationSect>(m_data->objects);
}
// Nodes, materials and grounds are the last three objects of the tuple, so their sections close
// the file unless they share a name with an earlier object.
const ElementList<CNode>& CSTARTModel::GetNodeList() const {
    return std::get<CNodeSect>(m_data->objects).GetList();
}
CNodeSect& CSTARTModel::GetNodeSect4M() { return std::get<CNodeSect>(m_data->objects); }
const ElementList<CMaterial>& CSTARTModel::GetMaterialList() const {
    return std::get<CMaterialSect>(m_data->objects).GetList();
}
CMaterialSect& CSTARTModel::GetMaterialSect4M() { return std::get<CMaterialSect>(m_data->objects); }
const ElementList<CGround>& CSTARTModel::GetGroundList() const {
    return std::get<CGroundSect>(m_data->objects).GetList();
}
CGroundSect& CSTARTModel::GetGroundSect4M() { return std::get<CGroundSect>(m_data->objects); }

}  // namespace start
