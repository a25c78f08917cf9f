/*
 * Draws the cellar: Store rebuilds the tree from the template, fills the sections with data and
 * then walks the tree, sending the shown cells to their drivers. Frozen sections come through the
 * rebuild by being detached from the old tree and matched into the new one, after which they are
 * updated rather than created. Store and SetDefaultTemplate use the drawing's templates; one found
 * only in the file's holder is copied over first.
 */
#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/cellar/TmplCreator.h"
#include "dezudi/drawing/PartDriver.h"
#include "dezudi/fill/PartFiller.h"
#include "dezudi/templates/DwgSerialize.h"
#include "platform/ed/CommandLine.h"
#include "plinth/view/ScopedSavers.h"
#include "plinth/xdata/HandleText.h"

namespace {

constexpr int kDrawn = 2;
// The filler's status when no template gave a version.
constexpr int kNoTemplateVersion = 1;

// The detached frozen sections in the order the cellar listed them.
CDezudi::PartList InOrder(CDezudi::PartList detached, const std::vector<CPart*>& order) {
    CDezudi::PartList ordered;
    // The order matters because ReplaceCells gives a node the first match: of two frozen sections
    // alike in height and name, the one listed first must come first. A moved slot is null and
    // matches nothing again. Sections missing from order are destroyed with detached.
    for (CPart* wanted : order) {
        for (auto& part : detached) {
            if (part.get() == wanted) ordered.push_back(std::move(part));
        }
    }
    return ordered;
}

}  // namespace

bool CDezudi::Store(const CString& key) {
    dezudi::IDezudiInit* host = dezudi::GetInitDezudiDll();
    if (!host) return false;
    // Lives to the end of the call, so both the erasing in SetTemplate and the drawing below
    // happen under it.
    cmnAcadDB::CLayerUnlocker unlocked;
    m_guid = key;
    int status = kNoTemplateVersion;
    if (!SetTemplate(m_templateName, status, true)) return false;
    dezudi::IDezudiInterface* data = host->GetDezudiInterface(key);
    // Without data for the key the call counts as done, though nothing is filled or drawn and
    // m_drawn keeps its value.
    if (!data) return true;
    const bool filled = FillDezudi(data, status);
    // Released before filled is looked at, so a failed fill gives the data back too.
    host->ReleaseDezudiInterface(key);
    if (!filled) return false;
    CCellCandidates candidates = Candidates();
    if (!Store(m_tree.Root(), CString(), candidates)) return false;
    // The drivers have drawn with the displacement by now; left in place, it would be handed to
    // them again on the next update.
    m_displacement = AcGeVector2d(0.0, 0.0);
    m_drawn = true;
    m_state = kDrawn;
    return true;
}

bool CDezudi::Store(UTreeNode* node, const CString& parentKey, CCellCandidates& candidates) {
    // An empty parent key stands for the cellar itself. A hidden union leaves childKey empty, so
    // its direct members, even below a shown outer union, are keyed by the cellar's guid.
    const CString key = parentKey.IsEmpty() ? m_guid : parentKey;
    for (const auto& child : node->children) {
        if (CUnion* unionOf = child->item.GetUnion()) {
            CString childKey;
            if (unionOf->GetShowUnion() && m_showHead) {
                unionOf->SetDezudiGuid(m_guid);
                unionOf->SetKey(key);
                const dezudi::Action action =
                    unionOf->IsFreezed() ? dezudi::Update : dezudi::Create;
                if (action == dezudi::Create && !unionOf->Transform()) return false;
                if (!CUnionDriver(&m_xdataMark, unionOf, &candidates, &m_displacement)
                         .ApplyAction(action))
                    return false;
                // Read once drawn, so that the members name the union's own entity.
                childKey = utlXData::handleToStr(unionOf->GetObjectId().handle());
            }
            if (!Store(child.get(), childKey, candidates)) return false;
        } else if (CPart* part = child->item.GetSection()) {
            if (!part->GetShowPart()) continue;
            part->SetShowHead(m_showHead);
            part->SetDezudiGuid(m_guid);
            part->SetKey(key);
            // Frozen sections still have the entities that DeleteOld spared, so those are updated.
            const dezudi::Action action = part->IsFreezed() ? dezudi::Update : dezudi::Create;
            if (!CPartDriver(&m_xdataMark, part, &candidates, &m_displacement).ApplyAction(action))
                return false;
        }
    }
    return true;
}

bool CDezudi::FillDezudi(dezudi::IDezudiInterface* data, int status) {
    dezudi::CPartFiller filler(data, m_scale, status);
    for (UTreeNode* node : m_tree) {
        if (node->item.IsUnion()) continue;
        CPart* part = node->item.GetSection();
        if (!part) break;
        // Frozen sections keep the content they have. Any other section that can't be filled is
        // reported, and the walk goes on.
        if (part->IsFreezed()) continue;
        if (!filler.UpdatePart(part))
            acutPrintf(L"\nНе удалось заполнить раздел подвала:\t%s",
                       static_cast<const wchar_t*>(part->GetHeadName()));
    }
    return true;
}

bool CDezudi::SetTemplate(const CString& name, int& status, bool fromDrawing) {
    status = kNoTemplateVersion;
    if (name.IsEmpty()) return true;
    dezudi::IDezudiInit* host = dezudi::GetInitDezudiDll();
    if (!host || !host->GetTemplateHolder() || !host->GetDrawingTemplateHolder()) return false;
    dezudi::CDezudiTemplateHolder& file = *host->GetTemplateHolder();
    dezudi::CDezudiTemplateHolder& drawing = *host->GetDrawingTemplateHolder();
    // Noted before DeleteOld, which takes the tree apart and returns the frozen ones in reverse.
    // The pointers stay good because the sections only change owner.
    const std::vector<CPart*> frozen = GetFreezedPartPtrs();
    PartList detached;
    if (!DeleteOld(&detached)) return false;
    if (fromDrawing && !drawing[name]) XmlToDwgCopy(name, file, drawing);
    const DezudiTmpl* tmpl = fromDrawing ? drawing[name] : file[name];
    if (!tmpl) return true;
    CDezudiTmplCreator creator;
    // LoadTemplate runs Delete, which unfreezes and erases the sections it finds in the tree. Held
    // by the creator, the frozen ones escape it and come back through ReplaceCells.
    creator.SetFreezedParts(InOrder(std::move(detached), frozen));
    if (!creator.LoadTemplate(this, tmpl, true)) return false;
    status = tmpl->version;
    return true;
}

void CDezudi::SetDefaultTemplate() {
    // Asked before LoadTemplate empties the tree; FillTree then shows or hides the new unions by
    // this flag.
    SetShowDezudiUnion(!GetUnions().empty());
    dezudi::IDezudiInit* host = dezudi::GetInitDezudiDll();
    if (!host || !host->GetTemplateHolder() || !host->GetDrawingTemplateHolder()) return;
    dezudi::CDezudiTemplateHolder& file = *host->GetTemplateHolder();
    dezudi::CDezudiTemplateHolder& drawing = *host->GetDrawingTemplateHolder();
    CString name;
    if (drawing.IsAnyTemplate()) {
        name = drawing.GetNameVec().front();
    } else if (file.IsAnyTemplate()) {
        name = file.GetNameVec().front();
        XmlToDwgCopy(name, file, drawing);
    } else {
        return;
    }
    // No frozen sections are handed over here, so those in the tree are erased with the rest.
    CDezudiTmplCreator().LoadTemplate(this, drawing[name], true);
}

void CDezudi::XmlToDwgCopy(const CString& name, dezudi::CDezudiTemplateHolder& file,
                           dezudi::CDezudiTemplateHolder& drawing) {
    const DezudiTmpl* tmpl = file[name];
    if (!tmpl) return;
    // The drawing's holder gets a template object of its own rather than sharing the file's.
    drawing.AddNewTemplate(std::make_shared<DezudiTmpl>(*tmpl));
    dezudi::CDezudiDwgSerialize::Save(drawing);
}
