#pragma once
// The named cellar templates of the data folder or of one drawing, with the default text
// options and the cellar layers. Copies of a holder share its templates; the editable copy
// holds deep copies, which the holder takes back on assignment.

#include <memory>
#include <vector>

#include "common/files/FileHelpers.h"
#include "dezudi/templates/DezudiTmpl.h"
#include "options/layers/LayerOptConfig.h"
#include "options/records/MTextOptItem.h"

class CMarkup;

namespace dezudi {

using DezudiTmplPtr = std::shared_ptr<DezudiTmpl>;

class CDezudiTemplateHolderCopy;

class CDezudiTemplateHolder {
public:
    CDezudiTemplateHolder() : CDezudiTemplateHolder(CString()) {}
    explicit CDezudiTemplateHolder(const CString& path);

    bool IsAnyTemplate() const { return !m_templates.empty(); }
    std::vector<CString> GetNameVec() const;
    const std::vector<DezudiTmplPtr>& GetTemplates() const { return m_templates; }
    // Shared, not copied; null when there is none of the name.
    DezudiTmpl* operator[](const CString& name) const;
    // One of the same name is replaced in place; a new name goes last.
    void AddNewTemplate(DezudiTmplPtr tmpl);
    void Delete(const CString& name);
    // The templates and the layers; the path and the text options stay.
    void Clear();
    static bool IsEqualDezudi(const DezudiTmplPtr& a, const DezudiTmplPtr& b);
    static bool IsEqualDezudiName(const DezudiTmplPtr& tmpl, const CString& name);
    const CMTextOptItem& GetTextOpt() const { return m_textOpt; }
    CLayerOptMap& GetLayerMap() { return m_layers; }
    const CLayerOptMap& GetLayerMap() const { return m_layers; }
    const CString& GetPath() const { return m_path; }
    // Takes the copy's templates; path, text options and layers stay.
    void operator=(CDezudiTemplateHolderCopy& copy);
    CDezudiTemplateHolder& operator=(const CDezudiTemplateHolder&) = default;
    CDezudiTemplateHolder(const CDezudiTemplateHolder&) = default;

    // The template file: read from the path (a non-empty one replaces the holder's), and
    // written to it whole; a file that is there but could not be read is kept beside first,
    // and nothing written when it cannot be.
    bool Load(const CString& path);
    bool Save() const;
    // Adds the document's templates, then sorts all by name; its layers replace those of
    // the same name.
    bool LoadData(CMarkup& doc);
    // The document becomes every template and layer of the holder.
    bool SaveData(CMarkup& doc) const;

private:
    void InitTextStyle();
    void InitLayerMap();

    std::vector<DezudiTmplPtr> m_templates;
    CString m_path;
    CMTextOptItem m_textOpt;
    CLayerOptMap m_layers;
    mutable cmnCommonFuncs::UnreadFile m_unread;
};

class CDezudiTemplateHolderCopy {
public:
    explicit CDezudiTemplateHolderCopy(CDezudiTemplateHolder& holder);

    // Valid until the copy next changes.
    DezudiTmpl* operator[](const CString& name);
    std::vector<CString> GetNameVec() const;
    // One of the same name takes the template's content; a new name gets a deep copy.
    void AddNewTemplate(DezudiTmplPtr tmpl);
    void Delete(const CString& name);
    static bool IsEqualDezudi(const DezudiTmpl& a, const DezudiTmpl& b) { return a.name == b.name; }
    static bool IsEqualDezudiName(const DezudiTmpl& tmpl, const CString& name) {
        return tmpl.name == name;
    }

private:
    std::vector<DezudiTmpl> m_templates;
};

}  // namespace dezudi
