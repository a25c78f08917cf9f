/*
 * Holds the fixed tables behind the model tree: which element kinds become groups and in what
 * order, which texts own an image, and which icon belongs to a text. Each group row carries a
 * function that lists the elements of its kind in a given model together with their labels. The
 * item text is the key that joins the tables, so a text has to be spelled the same in each of
 * them. Group order and image order are separate and do differ.
 */
#include "converters/startui/tree/KindGroups.h"

#include "converters/startui/resource.h"

namespace start {

namespace {

// What follows the kind text in an element's label: nothing, the start node, or both ends.
enum class Label { Text, StartNode, Ends };

template <class Element>
CString StartNode(const Element& element) {
    // Element classes spell this getter in two ways. The requires test picks GetSNode where the
    // class has it and falls back to GetSnode, so one template serves both spellings.
    if constexpr (requires { element.GetSNode(); })
        return CString(element.GetSNode());
    else
        return CString(element.GetSnode());
}

// For a pipe from node 1 to node 2, Ends gives "Участок (1-2)"; for a node N5, StartNode gives
// "Узел (N5)". The choices are made with if constexpr, so a class without GetEnode or a start node
// still compiles as long as its row does not ask for them.
template <Label label, class Element>
CString LabelOf(const Element& element, const wchar_t* text) {
    CString shown(text);
    if constexpr (label == Label::StartNode) shown += L" (" + StartNode(element) + L")";
    if constexpr (label == Label::Ends)
        shown += L" (" + StartNode(element) + L"-" + CString(element.GetEnode()) + L")";
    return shown;
}

// The section getter is a template argument and not a parameter, so each instance is a plain
// function that fits the pointer KindGroup::elements.
template <auto section, Label label = Label::Text>
std::vector<TreeElement> ElementsOf(CSTARTModel& model, const wchar_t* text) {
    std::vector<TreeElement> elements;
    // The loop variable must be a reference: the address taken is that of the list's element, not
    // of a loop copy. It is usable only while that element exists.
    for (auto& element : (model.*section)().GetList4M())
        elements.push_back({&element, LabelOf<label>(element, text)});
    return elements;
}

using M = CSTARTModel;

}  // namespace

const std::vector<KindGroup>& KindGroups() {
    // Built on the first call and shared afterwards. The order of the rows is the order of the
    // groups in the tree. Each text serves as group caption, start of the element labels and key
    // for the image, so changing one here means changing it in ImageTexts too. The label argument
    // is left out where the bare text is shown.
    static const std::vector<KindGroup> groups = {
        {L"Участок", IDI_PIPE_LOT, START::PIPE_LOT, &ElementsOf<&M::GetPipeLot4M, Label::Ends>},
        {L"Отвод", IDI_BEND, START::BEND, &ElementsOf<&M::GetBendSect4M, Label::StartNode>},
        {L"Участок изогнутый", IDI_CURVE_PIPE, START::CURVE_PIPE,
         &ElementsOf<&M::GetCurvePipeSect4M>},
        {L"Участок упруго-изогнутый", IDI_CURVE_PIPE2, START::CURVE_PIPE2,
         &ElementsOf<&M::GetCurvePipe2Sect4M>},
        {L"Тройник штампосварной", IDI_ST_BRANCH, START::ST_BRANCH,
         &ElementsOf<&M::GetStBranchSect4M, Label::StartNode>},
        {L"Тройник сварной", IDI_WELD_BRANCH, START::WELD_BRANCH,
         &ElementsOf<&M::GetWeldBranchSectM>},
        {L"Врезка", IDI_STUBIN, START::STUBIN, &ElementsOf<&M::GetStubinSect4M>},
        {L"Тройник нестандартный", IDI_NS_BRANCH, START::NS_BRANCH,
         &ElementsOf<&M::GetNSBranchSectM>},
        {L"Арматура", IDI_ARMATURE, START::ARMATURE, &ElementsOf<&M::GetArmatureSect4M>},
        {L"Фланец", IDI_FLANGE, START::FLANGE, &ElementsOf<&M::GetFlangeSect4M>},
        {L"Компенсатор угловой", IDI_GIMBAL, START::GIMBAL, &ElementsOf<&M::GetGimbalSect4M>},
        {L"Компенсатор сдвиговый", IDI_SH_COMPENSATOR, START::SH_COMPENSATOR,
         &ElementsOf<&M::GetSHCompensatorSect4M>},
        {L"Компенсатор осевой", IDI_EXPANTION_JOINT, START::EXPANTION_JOINT,
         &ElementsOf<&M::GetExpantionJointSectM>},
        {L"Компенсатор нестандартный", IDI_NS_COMPENSATOR, START::NS_COMPENSATOR,
         &ElementsOf<&M::GetNSCompensatorSect4M>},
        {L"Заглушка", IDI_CAP, START::CAP, &ElementsOf<&M::GetCapSect4M, Label::StartNode>},
        {L"Переход концентрический", IDI_REDUCER, START::REDUCER,
         &ElementsOf<&M::GetReducerSect4M, Label::StartNode>},
        {L"Переход эксцентрический", IDI_REDUCER_EXC, START::REDUCER_EXC,
         &ElementsOf<&M::GetReducerExcSect4M>},
        {L"Опора мертвая", IDI_FIXED_SUPPORT, START::FIXED_SUPPORT,
         &ElementsOf<&M::GetFixedSupportSect4M, Label::StartNode>},
        {L"Опора скользящая", IDI_SL_SUPPORT, START::SL_SUPPORT,
         &ElementsOf<&M::GetSLSupportSect4M, Label::StartNode>},
        {L"Опора пружинная", IDI_E_SUPPORT, START::E_SUPPORT, &ElementsOf<&M::GetESupportSectM>},
        {L"Подвеска пружинная", IDI_E_HANGER, START::E_HANGER, &ElementsOf<&M::GetEHungerSect4M>},
        {L"Опора направляющая односторонняя", IDI_GUIDE_SUPPORT, START::GUIDE_SUPPORT,
         &ElementsOf<&M::GetGuideSupportSect4M>},
        {L"Опора направляющая двухсторонняя", IDI_GUIDE_SUPPORT2, START::GUIDE_SUPPORT2,
         &ElementsOf<&M::GetGuideSupport2Sect4M>},
        {L"Опора неподвижная", IDI_JOINT_SUPPORT, START::JOINT_SUPPORT,
         &ElementsOf<&M::GetJointSupportSect4M>},
        {L"Опора постоянного усилия", IDI_F_SUPPORT, START::F_SUPPORT,
         &ElementsOf<&M::GetCFSupportSect4M>},
        {L"Подвеска жесткая", IDI_HANGER, START::HANGER, &ElementsOf<&M::GetHangerSect4M>},
        {L"Крепление нестандартное", IDI_NS_SUPPORT, START::NS_SUPPORT,
         &ElementsOf<&M::GetNSSupportSect4M>},
        {L"Маркер", IDI_MARKER, START::MARKER, &ElementsOf<&M::GetMarkerSect4M>},
        {L"Деформации", IDI_DEFORMATION, START::DEFORMATION, &ElementsOf<&M::GetDeformationSectM>},
        {L"Узел", IDI_NODE, START::NODE, &ElementsOf<&M::GetNodeSect4M, Label::StartNode>},
        {L"Материал", IDI_MATERIAL, START::MATERIAL, &ElementsOf<&M::GetMaterialSect4M>},
        {L"Грунт", IDI_GROUND, START::GROUND, &ElementsOf<&M::GetGroundSect4M>},
    };
    return groups;
}

const std::vector<const wchar_t*>& ImageTexts() {
    // An entry's place is its image number as long as every icon before it loads: the root is 0,
    // the three fixed items are 1 to 3 and the first kind is 4. A new kind needs an entry here
    // besides its row in KindGroups; without it GetKindImage returns -1 for its text. Inserting in
    // the middle shifts the numbers of the entries after it.
    static const std::vector<const wchar_t*> texts = {
        L"Проект",
        L"Заголовок",
        L"Общие",
        L"Температурная история",
        L"Участок",
        L"Отвод",
        L"Участок изогнутый",
        L"Участок упруго-изогнутый",
        L"Тройник штампосварной",
        L"Тройник сварной",
        L"Врезка",
        L"Тройник нестандартный",
        L"Арматура",
        L"Фланец",
        L"Компенсатор угловой",
        L"Компенсатор сдвиговый",
        L"Компенсатор осевой",
        L"Компенсатор нестандартный",
        L"Заглушка",
        L"Переход концентрический",
        L"Переход эксцентрический",
        L"Опора мертвая",
        L"Опора неподвижная",
        L"Опора скользящая",
        L"Опора пружинная",
        L"Подвеска пружинная",
        L"Опора направляющая односторонняя",
        L"Опора направляющая двухсторонняя",
        L"Опора постоянного усилия",
        L"Подвеска жесткая",
        L"Крепление нестандартное",
        L"Грунт",
        L"Узел",
        L"Материал",
        L"Деформации",
        L"Маркер",
    };
    return texts;
}

// Compares whole texts, first with the four items that are no element kind, then with the groups.
// "Узел" gives IDI_NODE, while a group caption with its count, such as "Узел (1 шт.)", matches
// nothing and gives 0.
UINT IconOfText(const CString& text) {
    static const std::pair<const wchar_t*, UINT> fixed[] = {
        {L"Проект", IDI_PROJECT},
        {L"Заголовок", IDI_TITLE},
        {L"Общие", IDI_GENERAL},
        {L"Температурная история", IDI_T_HISTORY}};
    for (const auto& [shown, icon] : fixed)
        if (text == shown) return icon;
    for (const KindGroup& group : KindGroups())
        if (text == group.text) return group.icon;
    return 0;
}

}  // namespace start
