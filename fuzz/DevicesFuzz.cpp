// Any bytes as one of the device files: the construction file of the devices' views, a
// drawing's device list, the catalogue's cache file, each read by the reader whose root
// element the bytes name, saved, read again and saved again to the same bytes; and, after a
// first byte of 1, as the fields in which a drawing files its own device catalogue, read,
// written back and read again to the same devices.

#include <cstdlib>
#include <string>
#include <vector>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/construction/ConstructRecords.h"
#include "bom/construction/DeviceDwgNode.h"
#include "bom/construction/DwgCatalog.h"
#include "bom/specification/LoadSaveSpecDevicesFromXML.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "fuzz/FiledNode.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "fuzz/FuzzRoundTrip.h"
#include "fuzz/WidePath.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/NamedObjectDictionary.h"

namespace {

using kest::fuzz::CheckRoundTrip;
using kest::fuzz::Require;
using kest::fuzz::WidePath;
using Path = std::filesystem::path;

constexpr uint8_t kDrawingCatalogue = 1;

void ReadConstructions(const Path& file) {
    kest::fuzz::CheckRewrite<CDeviceConstructHolder>(
        file,
        [&](CDeviceConstructHolder& holder) {
            holder.SetPath(WidePath(file), L"");
            return holder.ReadDeviceConstruct();
        },
        [](CDeviceConstructHolder& holder) { return holder.SaveDeviceConstruct(); });
}

void ReadDeviceList(const Path& file) {
    CheckRoundTrip<spec::CSpecDevicesHolder>(
        file, "list.xml",
        [](spec::CSpecDevicesHolder& holder, const Path& from) {
            return spec::CLoadSaveSpecDevicesFromXML().Load(WidePath(from), holder);
        },
        [](const spec::CSpecDevicesHolder& holder, const Path& to) {
            return spec::CLoadSaveSpecDevicesFromXML().Save(WidePath(to), holder);
        });
}

// The cache's format drops, when read, a table written without rows: one whose rows were all
// dropped on the first read is written so, so the round trip goes without such tables.
void ReadCatalogueCache(const Path& file) {
    CheckRoundTrip<spec::DevicesMap>(
        file, "cache.xml",
        [](spec::DevicesMap& devices, const Path& from) {
            if (!spec::LoadCatalogueCache(WidePath(from), devices)) return false;
            for (auto& [kind, documents] : devices)
                for (auto& [key, document] : documents)
                    std::erase_if(document.tables, [](const spec::StrTablePair& table) {
                        return table.rows.empty();
                    });
            return true;
        },
        [](const spec::DevicesMap& devices, const Path& to) {
            return spec::SaveCatalogueCache(WidePath(to), devices);
        });
}

// The working drawing for one input, a fresh one: what the input left in the node stays out
// of the next.
class WorkingDrawing {
public:
    WorkingDrawing() {
        static const bool registered = (CDeviceDwgNode::rxInit(), true);
        (void)registered;
        acdbHostApplicationServices()->setWorkingDatabase(&m_drawing);
    }
    ~WorkingDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    WorkingDrawing(const WorkingDrawing&) = delete;
    WorkingDrawing& operator=(const WorkingDrawing&) = delete;

private:
    AcDbDatabase m_drawing;
};

AcDbObjectId NodeId() {
    AcDbObjectId id;
    if (cmnAcadDB::getObjectIdFromNOD(L"KEST_DATA", L"DEVICES", id) != Acad::eOk) std::abort();
    return id;
}

CString StoredText() { return AcDbObjectPointer<CDeviceDwgNode>(NodeId())->GetXml(); }

void ReadDrawingCatalogue(const uint8_t* data, size_t size) {
    const WorkingDrawing drawing;
    // The drawing's copy, as the first device stored makes it.
    CDwgCatalog made;
    if (!made.Load() || !made.AddDevice(L"k", {})) std::abort();
    kest::fuzz::FileInFields(*AcDbObjectPointer<CDeviceDwgNode>(NodeId(), AcDb::kForWrite).object(),
                             data, size);
    CDwgCatalog read;
    if (!read.Load() || read.GetDevices().empty()) return;
    const auto [key, properties] = *read.GetDevices().begin();
    Require(read.AddDevice(key, properties), "a read catalogue is not written back");
    const CString stored = StoredText();
    CDwgCatalog reread;
    Require(reread.Load(), "a written catalogue does not read");
    Require(reread.GetDevices() == read.GetDevices(), "a written catalogue reads other devices");
    Require(reread.AddDevice(key, properties), "a catalogue read again is not written back");
    Require(StoredText() == stored, "a catalogue is written again differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == kDrawingCatalogue) {
        ReadDrawingCatalogue(data + 1, size - 1);
    } else {
        using Kind = kest::fuzz::RootKind<Path>;
        static const std::array<Kind, 4> kinds{{
            {"devices", ReadConstructions},
            {"content", ReadConstructions},
            {"records", ReadDeviceList},
            {"cache", ReadCatalogueCache},
        }};
        kest::fuzz::KindOf<Path>(kinds, data, size)
            .read(kest::fuzz::WriteInput(data, size, "devices.xml"));
    }
    platform::ed::clearCommandLine();
    return 0;
}
