#include <string>

#include "bom/construction/ConstructRecords.h"
#include "platform/base/files/PathParts.h"

namespace {

// The file keeps file names, the holder full paths.
CString FileNameOf(const CString& path) {
    return CString(std::wstring(platform::SplitPath(path.GetString()).name).c_str());
}

}  // namespace

bool ReadInstruction(CMarkup& markup, std::vector<cdView>& views, const CString& product,
                     const CString& gost) {
    const CString name = markup.GetAttrib(L"name");
    markup.IntoElem();
    const bool hasInstruction = markup.FindElem(L"instruction");
    const CString instruction = hasInstruction ? markup.GetSubDoc() : CString();
    // The preview must follow the instruction.
    const bool hasPreview = hasInstruction && markup.FindElem(L"preview");
    const CString preview = hasPreview ? FileNameOf(markup.GetAttrib(L"preview_path")) : CString();
    markup.OutOfElem();
    if (!hasPreview) return false;
    views.push_back({product, gost, name, preview, instruction});
    return true;
}

bool CDeviceConstructHolder::ReadDeviceConstruct() {
    if (!m_instructions.Load(m_path)) return false;
    m_products.clear();
    m_unreadVariants.clear();
    m_instructions.ResetPos();
    if (!m_instructions.FindElem(L"devices")) {
        m_instructions.ResetPos();
        if (!m_instructions.FindElem(L"content")) return true;
    }
    m_instructions.IntoElem();
    while (m_instructions.FindElem(L"device")) {
        const CString product = m_instructions.GetAttrib(L"name");
        std::vector<cdProduct> variants;
        std::vector<CString> unread;
        m_instructions.IntoElem();
        while (m_instructions.FindElem(L"product")) {
            cdProduct variant{product, m_instructions.GetAttrib(L"name"), {}};
            const CString markup = m_instructions.GetSubDoc();
            bool whole = true;
            m_instructions.IntoElem();
            while (m_instructions.FindElem(L"view")) {
                whole =
                    ReadInstruction(m_instructions, variant.views, product, variant.gost) && whole;
            }
            m_instructions.OutOfElem();
            if (whole) {
                variants.push_back(std::move(variant));
            } else {
                unread.push_back(markup);
            }
        }
        m_instructions.OutOfElem();
        m_products[product] = std::move(variants);
        m_unreadVariants[product] = std::move(unread);
    }
    for (auto& [product, variants] : m_products) {
        for (cdProduct& variant : variants) {
            for (cdView& view : variant.views) view.iconPath = m_iconFolder + view.iconPath;
        }
    }
    return true;
}

bool WriteInstruction(CMarkup& markup, const std::vector<cdView>& views) {
    bool whole = true;
    for (const cdView& view : views) {
        markup.AddElem(L"view");
        markup.SetAttrib(L"name", view.name);
        markup.IntoElem();
        whole = markup.AddSubDoc(view.instruction) && whole;
        markup.AddElem(L"preview");
        markup.SetAttrib(L"preview_path", FileNameOf(view.iconPath));
        markup.OutOfElem();
    }
    return whole;
}

bool CDeviceConstructHolder::SaveDeviceConstruct() {
    CMarkup document;
    document.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    document.AddElem(L"devices");
    document.IntoElem();
    bool whole = true;
    for (const auto& [product, variants] : m_products) {
        document.AddElem(L"device");
        document.SetAttrib(L"name", product);
        document.IntoElem();
        for (const cdProduct& variant : variants) {
            document.AddElem(L"product");
            document.SetAttrib(L"name", variant.gost);
            document.IntoElem();
            whole = WriteInstruction(document, variant.views) && whole;
            document.OutOfElem();
        }
        // Variants this program could not read go back as they stood.
        if (const auto unread = m_unreadVariants.find(product); unread != m_unreadVariants.end()) {
            for (const CString& markup : unread->second)
                whole = document.AddSubDoc(markup) && whole;
        }
        document.OutOfElem();
    }
    document.OutOfElem();
    if (!whole || !document.Save(m_path)) return false;
    m_instructions = document;
    return true;
}
