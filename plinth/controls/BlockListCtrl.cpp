#include "plinth/controls/BlockListCtrl.h"

#include <cstring>
#include <memory>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ui/windows/Dib.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/WorkingDatabaseSwitch.h"

namespace {

constexpr int kIconSize = 32;
constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kMaskColour = RGB(5, 5, 5);
constexpr UINT kChosen = LVIS_FOCUSED | LVIS_SELECTED | LVIS_ACTIVATING;

// The size of the header and colour table, when the data holds them and the rows after them.
std::size_t ColourTableEnd(const std::vector<Adesk::UInt8>& data, BITMAPINFOHEADER& header) {
    if (data.size() < sizeof(BITMAPINFOHEADER)) return 0;
    std::memcpy(&header, data.data(), sizeof header);
    const int bits = header.biBitCount;
    if ((bits != 1 && bits != 4 && bits != 8) || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biWidth > 4096 || header.biHeight > 4096 || header.biHeight < -4096)
        return 0;
    const std::size_t tableEnd = sizeof(BITMAPINFOHEADER) + 4 * (std::size_t{1} << bits);
    const std::size_t stride =
        (static_cast<std::size_t>(header.biWidth) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    const std::size_t rows = static_cast<std::size_t>(std::abs(header.biHeight));
    return data.size() >= tableEnd + stride * rows ? tableEnd : 0;
}

}  // namespace

CBlockListCtrl::~CBlockListCtrl() { m_images.DeleteImageList(); }

bool CBlockListCtrl::Init() {
    if (!m_images.Create(kIconSize, kIconSize, ILC_COLOR8 | ILC_MASK, 0, 0)) return false;
    SetImageList(&m_images, LVSIL_NORMAL);
    SetBkColor(kBackground);
    return true;
}

void CBlockListCtrl::FillList(const CString& path) {
    auto database = std::make_unique<AcDbDatabase>(false, true);
    if (database->readDwgFile(path.GetString(), AcDbDatabase::kForReadAndAllShare, false,
                              nullptr) != Acad::eOk)
        return;
    const cmnAcadDB::WorkingDatabaseSwitch working(database.get());
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return;
    AcDbBlockTableIterator* rawIterator = nullptr;
    if (table->newIterator(rawIterator, true, true) != Acad::eOk) return;
    const std::unique_ptr<AcDbBlockTableIterator> iterator(rawIterator);
    int item = 0;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId recordId;
        if (iterator->getRecordId(recordId) != Acad::eOk) continue;
        AcArray<Adesk::UInt8> icon;
        {
            AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
            if (record.openStatus() != Acad::eOk || !record->hasPreviewIcon() ||
                record->getPreviewIcon(icon) != Acad::eOk)
                continue;
            // Throws when the name cannot be read; every guard above still cleans up.
            m_names[item] = cmnAcadDB::getRecordName(record.object());
        }
        LVITEMW entry;
        entry.mask = LVIF_TEXT | LVIF_IMAGE;
        entry.iItem = item;
        entry.pszText = const_cast<LPWSTR>(m_names[item].GetString());
        entry.iImage = GetBitmap(icon);
        const int inserted = InsertItem(&entry);
        SetItemData(inserted, static_cast<DWORD_PTR>(item));
        ++item;
    }
}

void CBlockListCtrl::PrepareBmp(CBitmap* bitmap) {
    BITMAP description;
    if (bitmap == nullptr || bitmap->GetBitmap(&description) == 0) return;
    const int width = description.bmWidth;
    const int height = description.bmHeight;
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<std::uint32_t>(width * height * 4);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    CClientDC window(this);
    CDC memory;
    memory.CreateCompatibleDC(&window);
    if (GetDIBits(&memory, *bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                  DIB_RGB_COLORS) == 0)
        return;
    const std::uint32_t key = pixels.front();
    for (std::uint32_t& pixel : pixels)
        if (pixel == key) pixel = kMaskColour;
    SetDIBits(&memory, *bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
}

int CBlockListCtrl::GetBitmap(const AcArray<Adesk::UInt8>& icon) {
    std::vector<Adesk::UInt8> data;
    for (int i = 0; i < icon.length(); ++i) data.push_back(icon[i]);
    BITMAPINFOHEADER header;
    const std::size_t tableEnd = ColourTableEnd(data, header);
    if (tableEnd == 0) return -1;
    // The header and its colour table, apart from the bits, as the bitmap call takes them.
    std::vector<Adesk::UInt8> info(data.begin(),
                                   data.begin() + static_cast<std::ptrdiff_t>(tableEnd));
    CClientDC window(this);
    CBitmap bitmap;
    bitmap.Attach(static_cast<KestGdiObject*>(
        CreateDIBitmap(&window, &header, CBM_INIT, data.data() + tableEnd,
                       reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS)));
    if (bitmap.m_hObject == nullptr) return -1;
    PrepareBmp(&bitmap);
    const int index = m_images.Add(&bitmap, kMaskColour);
    bitmap.DeleteObject();
    return index;
}

const CString* CBlockListCtrl::GetSelection() const {
    const int selected = GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0) return nullptr;
    const auto found = m_names.find(static_cast<int>(GetItemData(selected)));
    return found != m_names.end() ? &found->second : nullptr;
}

bool CBlockListCtrl::SelectItem(const CString& name) {
    int chosen = -1;
    for (const auto& [item, blockName] : m_names)
        if (blockName == name) chosen = item;
    if (chosen < 0) return false;
    SetItemState(chosen, kChosen, kChosen);
    return true;
}
