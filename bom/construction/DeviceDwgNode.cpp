/*
 * Registers the class with the host's runtime and files its one text in the drawing. Going out,
 * the text is cut at its first zero character, turned into UTF-16 units and written behind its
 * length in bytes. Coming in, the same layout is read into a buffer and decoded up to the first
 * zero unit. rxInit() and desc() share one remembered class pointer.
 */
#include "bom/construction/DeviceDwgNode.h"

#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/filing/Filer.h"
#include "platform/rx/Abort.h"
#include "platform/xml/CMarkup.h"

namespace {

constexpr const wchar_t* kClassName = L"CDeviceDwgNode";
// The application name with its description items, each label padded to one column.
constexpr const wchar_t* kAppName =
    L"KESTDEVICENODE \"|Product Desc:     Device Dwg Node\" \"|Company:          Kestora\" "
    L"\"|WEB Address:      kestora.example\"";
constexpr int kDrawingVersion = 31;
constexpr int kMaintenanceRelease = 8;
// May be erased while the module is absent; no proxy warning.
constexpr int kProxyFlags = 0x401;

// Returned by reference, so that desc() and rxInit() replace the same pointer.
AcRxClass*& Known() {
    static AcRxClass* known = nullptr;
    return known;
}

}  // namespace

AcRxClass* CDeviceDwgNode::desc() {
    AcRxClass*& known = Known();
    // A remembered class that is no longer registered is looked up again by name, so a stale
    // pointer is not handed out.
    if (known == nullptr || !known->isRegistered()) known = acrxFindClass(kClassName);
    return known;
}

AcRxClass* CDeviceDwgNode::isA() const { return CDeviceDwgNode::desc(); }

void CDeviceDwgNode::rxInit() { rxInit(nullptr); }

void CDeviceDwgNode::rxInit(AppNameChangeFuncPtr appNameCallback) {
    AcRxClass*& known = Known();
    // A repeated call is harmless while the registered class is the remembered one, which desc()
    // may also have found. Another class under this name aborts.
    if (AcRxClass* const registered = acrxFindClass(kClassName)) {
        if (registered == known) return;
        acrx_abort(L"Class mismatch");
    }
    known = newAcRxClass(kClassName, AcDbObject::desc()->name(), kProxyFlags,
                         &platform::db::CreateObject<CDeviceDwgNode>, L"CDEVICEDWGNODE", kAppName,
                         appNameCallback);
    if (known != nullptr) known->setClassVersion(kDrawingVersion, kMaintenanceRelease);
}

void CDeviceDwgNode::SetXml(const CMarkup& document) { SetXml(document.GetDoc()); }

void CDeviceDwgNode::SetXml(CString text) {
    // This must come before the assignment: it files the old state for undo, and that runs
    // dwgOutFields() on the text still held.
    assertWriteEnabled();
    m_xml = std::move(text);
}

CString CDeviceDwgNode::GetXml() const {
    assertReadEnabled();
    return m_xml;
}

Acad::ErrorStatus CDeviceDwgNode::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    if (const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
    const std::wstring& text = m_xml.str();
    // Without a zero character, find() gives npos and substr() takes the whole text.
    const std::u16string units =
        platform::WideToUtf16(std::wstring_view(text).substr(0, text.find(L'\0')));
    constexpr char16_t end = u'\0';
    // The count is in bytes and includes the closing zero: "AB" gives (2 + 1) * 2 = 6, an empty
    // text 2.
    filer->writeInt32(static_cast<Adesk::Int32>((units.size() + 1) * sizeof end));
    // Every change of the object files it for undo, so a large copy is written at once: the
    // filed units are little-endian, as the machine's are.
    static_assert(std::endian::native == std::endian::little);
    filer->writeBytes(units.data(), units.size() * sizeof end);
    filer->writeBytes(&end, sizeof end);
    return filer->filerStatus();
}

Acad::ErrorStatus CDeviceDwgNode::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    if (const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::Int32 count = 0;
    if (const Acad::ErrorStatus es = filer->readInt32(&count); es != Acad::eOk) return es;
    // Checked before the buffer is allocated, so a huge count costs no memory.
    if (count > kMaxByteCount) return filer->filerStatus();
    // The format never writes a negative count; it reads as an empty text.
    if (count <= 0) {
        m_xml.Empty();
        return filer->filerStatus();
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(count));
    // The bytes go to a local buffer, so a failed read leaves m_xml as it was.
    if (const Acad::ErrorStatus es = filer->readBytes(bytes.data(), bytes.size());
        es != Acad::eOk) {
        return es;
    }
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // The low byte comes first: 0x41, 0x04 gives 0x0441. An odd last byte is ignored, so 5 bytes
    // give at most two units.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == u'\0') break;
        units.push_back(unit);
    }
    m_xml = CString(platform::Utf16ToWide(units).c_str());
    return filer->filerStatus();
}
