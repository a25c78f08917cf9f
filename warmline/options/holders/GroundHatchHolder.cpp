/*
 * Keeps one shared table of ground hatches, filled from an XML file and written back to it. Each
 * request for the holder reloads the file, so edits go through Assign and Save before the holder
 * is requested again. The outcome of the last load is kept in two flags, which tell a missing file
 * from a damaged one.
 */
#include "warmline/options/holders/GroundHatchHolder.h"

#include <memory>

#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/holders/HolderFiles.h"
#include "warmline/shell/Folders.h"

namespace wl {
namespace {

constexpr const wchar_t* kFileName = L"Грунты.xml";
constexpr const wchar_t* kRoot = L"options";
constexpr const wchar_t* kGround = L"ground";

std::unique_ptr<CGroundHatchHolder>& Holder() {
    static std::unique_ptr<CGroundHatchHolder> holder;
    return holder;
}

const CLayerOptMap*& Layers() {
    static const CLayerOptMap* layers = nullptr;
    return layers;
}

}  // namespace

// The same object is returned until Release, which leaves earlier pointers dangling. Reloading
// also replaces what a caller still sees through such a pointer, including grounds assigned but
// not saved.
CGroundHatchHolder* CGroundHatchHolder::Instance() {
    auto& holder = Holder();
    if (!holder) holder.reset(new CGroundHatchHolder());
    if (!holder->Load()) acutPrintf(L"\nНе найден файл настройки грунтов: %s", kFileName);
    return holder.get();
}

CString CGroundHatchHolder::FilePath() { return g_dataRoot.GetPath() + kFileName; }

// Only the pointer is kept, so the map must outlive its use here; records already loaded keep the
// configuration they have.
void CGroundHatchHolder::SetLayers(const CLayerOptMap* layers) { Layers() = layers; }

void CGroundHatchHolder::Release() { Holder().reset(); }

bool CGroundHatchHolder::Load() {
    m_grounds.clear();
    const CString path = FilePath();
    // Cleared before the existence test, so a missing file leaves the holder empty yet open to
    // saving, while an unreadable one sets the flag below.
    m_damaged = false;
    m_loaded = false;
    if (!holders::FileExists(path)) return false;
    CMarkup document;
    if (!document.Load(path) || !document.FindElem(kRoot)) {
        m_damaged = true;
        return false;
    }
    document.IntoElem();
    while (document.FindElem(kGround)) {
        CHatchOptItem record;
        record.FromString(document.GetData());
        if (const CLayerOptMap* layers = Layers()) {
            // find is used so that an unknown layer adds no entry to the shared map; such a record
            // keeps the configuration it came with.
            if (const auto found = layers->find(record.layer); found != layers->end())
                record.layerConfig = found->second;
        }
        // When a name occurs twice in the file, the later record wins.
        m_grounds[document.GetAttrib(L"name")] = record;
    }
    m_loaded = true;
    return true;
}

// Writes the current grounds without consulting m_damaged, so the caller asks MaySave beforehand.
bool CGroundHatchHolder::Save() const {
    CMarkup document;
    document.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    document.AddElem(kRoot);
    document.IntoElem();
    for (const auto& [name, record] : m_grounds) {
        document.AddElem(kGround, record.ToString());
        document.SetAttrib(L"name", name);
    }
    return document.Save(FilePath());
}

// On a miss the caller's record is left untouched, so it can carry a default.
bool CGroundHatchHolder::Find(const CString& name, CHatchOptItem& record) const {
    const auto found = m_grounds.find(name);
    if (found == m_grounds.end()) return false;
    record = found->second;
    return true;
}

bool CGroundHatchHolder::GetNames(std::list<CString>& names) const {
    for (const auto& [name, record] : m_grounds) names.push_back(name);
    return !names.empty();
}

void CGroundHatchHolder::Assign(const Grounds& grounds) { m_grounds = grounds; }

}  // namespace wl
