/*
 * Walks the XML with CMarkup's single cursor, going into an element only when its attribute
 * matches, and returns at the first material found; `material` is left untouched otherwise.
 */
#include "warmline/exports/start/MaterialFile.h"

#include "platform/xml/CMarkup.h"

namespace wl {

bool FindMaterial(const CString& file, const CString& kind, const CString& standard,
                  std::wstring& material) {
    CMarkup xml;
    if (!xml.Load(file) || !xml.FindElem(L"devices")) return false;
    xml.IntoElem();
    while (xml.FindElem(L"device")) {
        if (xml.GetAttrib(L"type") != kind) continue;
        xml.IntoElem();
        while (xml.FindElem(L"gost")) {
            if (xml.GetAttrib(L"name") != standard) continue;
            xml.IntoElem();
            if (xml.FindElem(L"material")) {
                material = xml.GetAttrib(L"val").str();
                return true;
            }
            // A matching standard without a material does not end the search: the cursor steps
            // back out and tries the next one.
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    return false;
}

}  // namespace wl
