#pragma once
// Builds a cellar's tree from a template, putting the sections the user froze back in place
// of the new ones of the same name and height.

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/templates/DezudiTmpl.h"

class CDezudiTmplCreator {
public:
    // The creator keeps them until it applies them once.
    void SetFreezedParts(CDezudi::PartList frozen) { m_frozen = std::move(frozen); }
    // False for a null cellar or template, or a template without its root.
    bool LoadTemplate(CDezudi* dezudi, const DezudiTmpl* tmpl, bool clearFirst);

private:
    static void FillTree(const DezudiTmplTree::UTreeNode& from, CDezudi::UTreeNode*& to,
                         CDezudi& dezudi);

    CDezudi::PartList m_frozen;
};

namespace dezudi {

// The template's sections and unions appended to the cellar, nothing erased first.
bool BuildDezudiByTemplate(CDezudi* dezudi, DezudiTmpl* tmpl);

}  // namespace dezudi
