#pragma once
// Cellars of the old format are plain entities on the two cellar layers. The converter
// erases them from model space and, for every old cellar key, picks the template whose
// sections look most like the old working cells, counted by content kind.

#include <map>

#include "dezudi/templates/TemplateHolder.h"

class AcDbObjectId;

namespace dezudi {

class COldDezudiConverter {
public:
    using KindProfile = std::map<int, int>;
    using Profiles = std::map<CString, KindProfile>;

    explicit COldDezudiConverter(CDezudiTemplateHolder& holder) : m_holder(holder) {}

    // The scan's result; a failed scan erases nothing.
    bool Run();
    // Old cellar key to template name.
    const std::map<CString, CString>& GetResult() const { return m_result; }

    static KindProfile ZeroKinds();
    static void CountKind(KindProfile& profile, int kind);
    static KindProfile ProfileTemplate(const DezudiTmpl& tmpl);
    // The name with the smallest score, the later of equals; empty when none was scored.
    static CString BestTemplate(const KindProfile& old, const Profiles& templates);

private:
    bool ScanOldDezudi(Profiles& old) const;
    void MatchTemplates(const Profiles& old);

    CDezudiTemplateHolder& m_holder;
    std::map<CString, CString> m_result;
};

}  // namespace dezudi
