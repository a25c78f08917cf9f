#pragma once
// One profile view's cellar: the tree of its sections and unions under a root that stands for
// the whole, laid out one section below the other from the base point, with its frozen
// sections, its template, and its entities in the drawing as the host's object cache lists
// them.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "dezudi/layout/parts/Part.h"
#include "dezudi/layout/parts/Union.h"
#include "dezudi/tree/KindItem.h"
#include "dezudi/tree/UTree.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

class CCellarMarks;
class CCellCandidates;
struct DezudiTmpl;

namespace dezudi {
class IDezudiInterface;
class CDezudiTemplateHolder;
}  // namespace dezudi

class CDezudi {
public:
    using DezudiItem = KindItem<CPart, CUnion>;
    using Tree = UTree<DezudiItem>;
    using UTreeNode = Tree::UTreeNode;
    using ObjectCache = std::map<int, AcDbObjectIdArray>;
    using PartList = std::vector<std::unique_ptr<CPart>>;
    using UnionList = std::vector<std::unique_ptr<CUnion>>;
    using WalkCallback = bool (*)(UTreeNode*& node, void* user);
    using WalkUpCallback = bool (*)(UTreeNode*& root, UTreeNode*& node, void* user);

    // The mark is the application under which the owner marks its entities; kept by reference.
    explicit CDezudi(const CString& xdataMark);
    CDezudi(const CString& xdataMark, const CString& guid, const AcGePoint2d& base, double length,
            AcGeVector2d dirX);
    CDezudi(const CDezudi&) = delete;
    CDezudi& operator=(const CDezudi&) = delete;

    CString GetGUID() const { return m_guid; }
    void SetGUID(const CString& guid) { m_guid = guid; }
    AcGePoint2d GetBasePoint() const { return m_basePoint; }
    // A move is recorded only once the cellar is drawn.
    void SetBasePnt(const AcGePoint2d& point, bool move);
    AcGeVector2d GetDirectX() const { return m_dirX; }
    void SetDirectX(const AcGeVector2d& dirX);
    double GetLength() const { return m_length; }
    // The argument is in the profile's units, scaled to drawing units.
    void SetLength(double length) { m_length = length * m_scale * 1000.0; }
    void SetScale(double scale) { m_scale = scale; }
    double GetScale() const { return m_scale; }
    std::pair<double, double> GetWorkingRange() const { return m_workingRange; }
    // Ordered and clipped to the length.
    void SetWorkingPair(std::pair<double, double> range);
    AcGeVector2d GetDisplacement() const { return m_displacement; }
    int GetState() const { return m_state; }
    void SetShowDezudiHead(bool show) { m_showHead = show; }
    bool GetShowDezudiHead() const { return m_showHead; }
    // A change unfreezes everything.
    void SetShowDezudiUnion(bool show);
    bool GetShowDezudiUnion() const { return m_showUnions; }
    void SetUnionStyle(const CUnionStyle& style) { m_unionStyle.SetStyle(style.GetStyle()); }
    CString GetTemplateName() const { return m_templateName; }
    // A change of a drawn cellar's template unfreezes everything.
    void SetTemplateName(const CString& name);

    Tree& GetTree() { return m_tree; }
    Tree::iterator begin() const { return m_tree.begin(); }
    Tree::iterator end() const { return m_tree.end(); }
    bool WalkTree(WalkCallback callback, void* user);
    bool WalkTreeUp(UTreeNode*& from, WalkUpCallback callback, void* user);
    // The new node, which owns the object; null for a null parent or object.
    UTreeNode* AddToTree(UTreeNode*& parent, std::unique_ptr<CPart> part);
    UTreeNode* AddToTree(UTreeNode*& parent, std::unique_ptr<CUnion> unionOf);
    // Takes the node with its subtree out of the tree; null for the root or a stranger.
    std::unique_ptr<UTreeNode> Delete(UTreeNode* node);

    CPart* AddPart(const CString& title, double height);
    CPart* AddPart(const CString& unionName, const CPartStyle& style);
    // Under the union of the name, made when missing; under the root without a name.
    CPart* AddPart(std::unique_ptr<CPart> part, const CString& unionName);
    bool AddPart(const PartStyleInfo* style, UTreeNode*& parent);
    // Sections stacked below the base point, in the template's union when asked; a frozen
    // section already standing where one would start keeps its place.
    bool AddParts(const std::vector<PartStyleInfo>& styles, const DezudiTmpl* tmpl, bool inUnion);
    bool AddUnion(const UnionStyleInfo* style, UTreeNode*& parent);
    CUnion* AddUnion(const CUnionStyle& style);

    std::vector<CPart*> GetParts() const;
    std::vector<CUnion*> GetUnions() const;
    CPart* GetPart(const CString& headName) const;
    CUnion* GetUnion(const CString& name) const;
    // Under the root, or under its first union; nearest the base point first.
    std::vector<UTreeNode*> GetPartsInOrder(bool inFirstUnion) const;
    // Where a section appended at the bottom starts.
    AcGePoint2d GetNewPartPoint() const;
    void GetWorkingExtents(CPart::Extents& extents) const;
    bool IsPointInExtents(const AcGePoint2d& point) const;

    // Whether a frozen section starts at the point, displacement counted.
    bool isFreezedPart(const AcGePoint2d& point) const;
    // The working-cell handles of the frozen sections, each followed by "=".
    CString GetFreezedParts() const;
    void SetFreezedParts(const CString& text);
    std::vector<CPart*> GetFreezedPartPtrs() const;
    // Puts the given cells in place of new ones of the same name and height; erases and
    // deletes those left over. Both lists are consumed.
    bool ReplaceCells(UnionList& unions, PartList& parts);

    // Unfreezes everything, erases the drawn cellar and empties the tree.
    bool Delete();
    // Every section's values, drawn or not.
    bool ClearAll();
    bool UpdatePos();
    bool UpdatePositions();
    bool UpdateKey();
    // After the given child of the parent (the root when null), in front when none.
    void InsertItem(std::unique_ptr<UTreeNode> node, UTreeNode* parent, UTreeNode* after);

    // Applies the template, fills the sections from the host and draws them under the key.
    bool Store(const CString& key);
    bool Update() { return Store(m_guid); }
    // Reads the cellar from the drawing the first time, rewrites its entities after a move
    // later on.
    bool Load(const CString& key);
    void TryLoadFromCache() { m_drawn = false; }
    // The host cache's kinds of cellar entities.
    static constexpr int kFirstCellarKind = 45;
    static constexpr int kLastCellarKind = 54;
    // This cellar's entities of the cellar kinds out of the host's cache; with `marks`, read
    // from the same cache for a run of loads, out of those.
    void SetObjCache(const ObjectCache& cache, const CCellarMarks* marks = nullptr);
    const ObjectCache& GetObjCache() const { return m_objCache; }
    // Old-format cellars erased and matched to templates: data becomes old key to template.
    bool LoadOldDezudi(std::map<CString, CString>& data);
    // The template's version goes to status (1 when none was applied).
    bool SetTemplate(const CString& name, int& status, bool fromDrawing);
    void SetDefaultTemplate();

private:
    AcGeVector2d Up() const;
    CCellCandidates Candidates();
    void AddToTree(std::unique_ptr<CPart> part);
    void AddToTree(CUnion* unionOf, std::unique_ptr<CPart> part);
    CUnion* GetUnionById(const AcDbObjectId& id) const;
    double GetPartsHeight(bool inFirstUnion) const;
    void UnfreezeAll();
    void FreezeUp(UTreeNode* node);
    void SortSiblingItem(UTreeNode* node);
    bool SortOneLevelItem(UTreeNode* a, UTreeNode* b) const;
    bool EraseLeftovers(UnionList& unions, PartList& parts);

    bool DeleteOld(PartList* frozenKept);
    bool ClearTree(PartList* frozenKept);
    bool UpdatePosition(UTreeNode* node, double& height);

    bool Store(UTreeNode* node, const CString& parentKey, CCellCandidates& candidates);
    bool FillDezudi(dezudi::IDezudiInterface* data, int status);
    bool UpdateGraphics();
    bool LoadFromCache(const CString& key);
    bool LoadUnions(UnionList& unions);
    bool LoadParts(PartList& parts);
    bool SetTreeNodes(UnionList& unions, PartList& parts);
    bool LoadBasePoint();
    bool LoadWorkWidth();
    void XmlToDwgCopy(const CString& name, dezudi::CDezudiTemplateHolder& file,
                      dezudi::CDezudiTemplateHolder& drawing);

    const CString& m_xdataMark;
    CString m_guid;
    AcGePoint2d m_basePoint{0.0, 0.0};
    double m_length = -1.0;
    std::pair<double, double> m_workingRange{-1.0, -1.0};
    AcGeVector2d m_dirX{1.0, 0.0};
    double m_scale = 1.0;
    AcGeVector2d m_displacement{0.0, 0.0};
    int m_state = 0;
    CUnionStyle m_unionStyle;
    Tree m_tree;
    CString m_templateName;
    ObjectCache m_objCache;
    bool m_drawn = false;
    bool m_showHead = true;
    bool m_showUnions = false;
};
