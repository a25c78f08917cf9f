#pragma once
// The records of the device construction file: the views of each product with their
// pictures and construction instructions, by device name.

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

class CDeviceConstructHolder {
public:
    // The construction file, and the folder put in front of every view's picture path.
    void SetPath(const CString& path, const CString& iconFolder) {
        m_path = path;
        m_iconFolder = iconFolder;
    }
    const CString& GetPath() const { return m_path; }
    const CString& GetIconFolder() const { return m_iconFolder; }
    CMarkup& GetInstructions() { return m_instructions; }
    std::map<CString, std::vector<cdProduct>>& GetProducts() { return m_products; }

private:
    CString m_path;
    CString m_iconFolder;
    CMarkup m_instructions;
    std::map<CString, std::vector<cdProduct>> m_products;
};
