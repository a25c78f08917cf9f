/*
 * Keeps templates by name, in two forms. The holder stores shared pointers, so replacing a
 * template swaps the pointer; the editable copy stores the templates themselves and overwrites
 * their content. An edit runs from holder to copy through the copy's constructor and back through
 * the holder's assignment, which copies again, so neither side sees later changes of the other.
 * Lookups are linear searches by exact name, and adding a template keeps names unique.
 */
#include "dezudi/templates/TemplateHolder.h"

#include <algorithm>

namespace dezudi {

namespace {

const CString kCellarLayers[] = {L"РЕЛ_НВК_ПОДВАЛ", L"РЕЛ_НВК_ПОДВАЛ_ДАННЫЕ"};
constexpr int kCellarLayerColor = 20;
constexpr int kMiddleCenter = 5;

}  // namespace

CDezudiTemplateHolder::CDezudiTemplateHolder(const CString& path) : m_path(path) {
    InitTextStyle();
}

void CDezudiTemplateHolder::InitTextStyle() {
    m_textOpt.layer = L"0";
    m_textOpt.layerDoPrint = true;
    m_textOpt.color = 256;
    m_textOpt.styleName = L"Standard";
    m_textOpt.fontName = L"Arial";
    m_textOpt.height = 2.5;
    m_textOpt.rotation = 0.0;
    m_textOpt.attachment = kMiddleCenter;
    m_textOpt.backgroundFill = true;
}

// Writes both layers over entries of the same name and leaves others alone. Load calls it when the
// document cannot be loaded, so the cellar layers exist even without a template file.
void CDezudiTemplateHolder::InitLayerMap() {
    for (const CString& name : kCellarLayers) {
        auto layer = std::make_shared<CLayerOptConfig>();
        layer->name = name;
        layer->linetype = L"ByLayer";
        layer->color = kCellarLayerColor;
        layer->plottable = true;
        layer->hidden = false;
        layer->locked = false;
        layer->off = false;
        layer->frozen = false;
        layer->lineWeight = -1;
        m_layers[name] = layer;
    }
}

std::vector<CString> CDezudiTemplateHolder::GetNameVec() const {
    std::vector<CString> names;
    for (const DezudiTmplPtr& tmpl : m_templates) names.push_back(tmpl->name);
    return names;
}

DezudiTmpl* CDezudiTemplateHolder::operator[](const CString& name) const {
    for (const DezudiTmplPtr& tmpl : m_templates) {
        if (IsEqualDezudiName(tmpl, name)) return tmpl.get();
    }
    return nullptr;
}

void CDezudiTemplateHolder::AddNewTemplate(DezudiTmplPtr tmpl) {
    if (!tmpl) return;
    for (DezudiTmplPtr& held : m_templates) {
        if (IsEqualDezudi(held, tmpl)) {
            // Swaps the pointer only: another holder that shares the old template keeps it
            // unchanged.
            held = std::move(tmpl);
            return;
        }
    }
    m_templates.push_back(std::move(tmpl));
}

void CDezudiTemplateHolder::Delete(const CString& name) {
    auto at = std::find_if(m_templates.begin(), m_templates.end(),
                           [&name](const DezudiTmplPtr& t) { return IsEqualDezudiName(t, name); });
    if (at != m_templates.end()) m_templates.erase(at);
}

void CDezudiTemplateHolder::Clear() {
    m_templates.clear();
    m_layers.clear();
}

// Neither pointer is checked; AddNewTemplate turns null away, which keeps the stored list free of
// it.
bool CDezudiTemplateHolder::IsEqualDezudi(const DezudiTmplPtr& a, const DezudiTmplPtr& b) {
    return a->name == b->name;
}

bool CDezudiTemplateHolder::IsEqualDezudiName(const DezudiTmplPtr& tmpl, const CString& name) {
    return tmpl->name == name;
}

void CDezudiTemplateHolder::operator=(CDezudiTemplateHolderCopy& copy) {
    // GetNameVec returns a separate list, so deleting does not disturb the walk. With A and B held
    // and B and C in the copy, the result is B and C, both new objects; pointers got earlier from
    // operator[] may no longer be valid. Clear would drop the layers too.
    for (const CString& name : GetNameVec()) Delete(name);
    for (const CString& name : copy.GetNameVec()) {
        AddNewTemplate(std::make_shared<DezudiTmpl>(*copy[name]));
    }
}

CDezudiTemplateHolderCopy::CDezudiTemplateHolderCopy(CDezudiTemplateHolder& holder) {
    for (const DezudiTmplPtr& tmpl : holder.GetTemplates()) m_templates.push_back(*tmpl);
}

DezudiTmpl* CDezudiTemplateHolderCopy::operator[](const CString& name) {
    for (DezudiTmpl& tmpl : m_templates) {
        if (IsEqualDezudiName(tmpl, name)) return &tmpl;
    }
    return nullptr;
}

std::vector<CString> CDezudiTemplateHolderCopy::GetNameVec() const {
    std::vector<CString> names;
    for (const DezudiTmpl& tmpl : m_templates) names.push_back(tmpl.name);
    return names;
}

void CDezudiTemplateHolderCopy::AddNewTemplate(DezudiTmplPtr tmpl) {
    if (!tmpl) return;
    if (DezudiTmpl* held = (*this)[tmpl->name]) {
        *held = *tmpl;
        return;
    }
    m_templates.push_back(*tmpl);
}

void CDezudiTemplateHolderCopy::Delete(const CString& name) {
    auto at = std::find_if(m_templates.begin(), m_templates.end(),
                           [&name](const DezudiTmpl& t) { return IsEqualDezudiName(t, name); });
    if (at != m_templates.end()) m_templates.erase(at);
}

}  // namespace dezudi
