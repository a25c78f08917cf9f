#pragma once
// The records of the device construction file: the views of each product with their
// pictures and construction instructions, by device name, and the holder that reads,
// looks up and writes the file.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"

struct cdView {
    CString product = L"НОВОЕ_ИЗДЕЛИЕ";
    CString gost = L"НОВЫЙ_ГОСТ";
    CString name = L"НОВЫЙ_ВИД";
    CString iconPath = L"ПУТЬ_К_ИКОНКЕ";
    // The XML of the construction instruction; the default is a valid empty one.
    CString instruction = L"<instruction><object></object></instruction>";
};

struct cdProduct {
    CString name = L"НОВОЕ_ИЗДЕЛИЕ";
    CString gost = L"НОВЫЙ_ГОСТ";
    std::vector<cdView> views;
};

// Products by name, each with its GOST variants in file order.
using DeviceInstructMap = std::map<CString, std::vector<cdProduct>>;

// Reads the "view" element the document stands on and appends it; false, with nothing
// appended, when it lacks its "instruction" or a "preview" after it.
bool ReadInstruction(CMarkup& markup, std::vector<cdView>& views, const CString& product,
                     const CString& gost);
// Adds one "view" per view at the document's current level; false when a view's
// instruction is no single element, which would be lost at the next reading.
bool WriteInstruction(CMarkup& markup, const std::vector<cdView>& views);

class CDeviceConstructHolder {
public:
    static const std::vector<cdProduct> s_NotFoundProdVec;
    static const std::vector<cdView> s_NotFoundViews;
    static const cdView s_NotFoundView;

    // The construction file, and the folder put in front of every view's picture path.
    void SetPath(const CString& path, const CString& iconFolder) {
        m_path = path;
        m_iconFolder = iconFolder;
    }
    const CString& GetPath() const { return m_path; }
    const CString& GetIconFolder() const { return m_iconFolder; }
    CMarkup& GetInstructions() { return m_instructions; }
    std::map<CString, std::vector<cdProduct>>& GetProducts() { return m_products; }

    // False only when the file is no XML document; the map is kept then. A variant with a
    // view that cannot be read is left out, and its markup kept to be written back.
    bool ReadDeviceConstruct();
    // The result of the save; a view that cannot be written leaves the file as it was.
    bool SaveDeviceConstruct();
    void SetDeviceInstructMap(const DeviceInstructMap& devices) { m_products = devices; }
    const DeviceInstructMap& GetDevice() const { return m_products; }
    // The lookups search `other` when given, else the holder's map. Views of a GOST that
    // has none of its own, and a view its variant lacks, come from the general variant.
    const std::vector<cdProduct>& GetDevice(const CString& product,
                                            const DeviceInstructMap* other = nullptr) const;
    const std::vector<cdView>& GetDevice(const CString& product, const CString& gost,
                                         const DeviceInstructMap* other = nullptr) const;
    const cdView& GetDevice(const CString& product, const CString& gost, const CString& view,
                            const DeviceInstructMap* other = nullptr) const;
    static CString GetGenerulGostName() { return L"Общий"; }

private:
    CString m_path;
    CString m_iconFolder;
    CMarkup m_instructions;
    std::map<CString, std::vector<cdProduct>> m_products;
    // The markup of the variants left out on reading, by product.
    std::map<CString, std::vector<CString>> m_unreadVariants;
};
