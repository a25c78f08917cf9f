/*
 * Builds the markup from the inside out: a device's text wraps its variants' texts and a variant's
 * wraps its views', so a view reads the same shown alone or inside its device.
 */
#include "bom/dialogs/XmlItemText.h"

#include <string>

#include "platform/base/files/PathParts.h"

namespace spec::dialogs {
namespace {

CString Opening(LPCTSTR format, const CString& name) {
    CString text;
    text.Format(format, static_cast<LPCTSTR>(name));
    return text;
}

// The picture is kept by its file name; the folder comes from the holder on reading.
CString PictureName(const CString& path) {
    return CString(std::wstring(platform::SplitPath(path.GetString()).name).c_str());
}

}  // namespace

CString ViewText(const cdView& view) {
    // The instruction goes in exactly as stored; the preview element is written after it.
    return Opening(_T("<view name = \"%s\">\r\n"), view.name) + view.instruction +
           Opening(_T("\r\n<preview preview_path = \"%s\"/>\r\n</view>"),
                   PictureName(view.iconPath));
}

CString VariantText(const CString& gost, const std::vector<cdView>& views) {
    CString text = Opening(_T("<product name = \"%s\">\r\n"), gost);
    // Each view follows a blank line; with no views the product element still comes out, holding
    // one blank line.
    for (const cdView& view : views) text += L"\r\n" + ViewText(view);
    return text + L"\r\n</product>\r\n";
}

CString DeviceText(const CString& product, const std::vector<cdProduct>& variants) {
    CString text = Opening(_T("<device name = \"%s\">\r\n"), product);
    for (const cdProduct& variant : variants) text += VariantText(variant.gost, variant.views);
    return text + L"\r\n</device>\r\n";
}

}  // namespace spec::dialogs
