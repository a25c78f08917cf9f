#pragma once
// What the cellar module asks of the plug-in: the template holders, the default template
// name and the data of one cellar, named by the hexadecimal handle of its profile's entity.
// A key's data stays while it is asked more often than released: a fill inside a dialog
// that holds the key keeps what the dialog uses.

#include <map>

#include "warmline/cellar-data/ProfDezudiAdapter.h"

namespace wl {

class CDezudiInformer : public dezudi::IDezudiInit {
public:
    // The data folder's templates, which outlive the informer.
    explicit CDezudiInformer(dezudi::CDezudiTemplateHolder& fileTemplates)
        : m_fileTemplates(fileTemplates) {}
    CDezudiInformer(const CDezudiInformer&) = delete;
    CDezudiInformer& operator=(const CDezudiInformer&) = delete;
    virtual ~CDezudiInformer() = default;

    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override { return &m_fileTemplates; }
    // Null without a current session.
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override;
    // The empty key gives data on no profile, which only tells the vocabulary; null without
    // a current session or for a key that names no profile frame.
    dezudi::IDezudiInterface* GetDezudiInterface(const CString& key) override;
    // The cellar template of underground laying.
    CString GetDefaultTemplateName() override;
    // The last release of a key frees its data; a key not held is ignored.
    void ReleaseDezudiInterface(const CString& key) override;

private:
    struct Held {
        explicit Held(profile::CProfObject* profile) : adapter(profile) {}
        CProfDezudiAdapter adapter;
        int uses = 1;
    };

    dezudi::CDezudiTemplateHolder& m_fileTemplates;
    std::map<CString, Held> m_adapters;
};

}  // namespace wl
