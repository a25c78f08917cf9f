#include "warmline/options/holders/MinDistHolder.h"

#include "platform/xml/CMarkup.h"
#include "warmline/options/holders/HolderFiles.h"

namespace wl {

CMinDistHolder::CMinDistHolder(const CString& path) : m_path(path) {}

bool CMinDistHolder::Load() {
    CMarkup document;
    if (!holders::FileExists(m_path) || !document.Load(m_path) || !document.FindElem(L"table"))
        return false;
    document.IntoElem();
    while (document.FindElem(L"object")) {
        const CString object = document.GetAttrib(L"name");
        std::map<CString, double> nets;
        document.IntoElem();
        while (document.FindElem(L"net")) {
            const CString net = document.GetAttrib(L"name");
            document.IntoElem();
            if (!document.FindElem(L"dist")) return false;
            nets[net] = holders::CommaNumber(document.GetData());
            document.OutOfElem();
        }
        document.OutOfElem();
        m_table[object] = std::move(nets);
    }
    return true;
}

}  // namespace wl
