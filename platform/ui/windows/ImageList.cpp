#include "platform/ui/windows/ImageList.h"

namespace {

KestImageList* NewList(int width, int height, int count, bool system) {
    auto* list = new KestImageList{width, height, count, system, {}, {}, {}};
    list->wrapper.m_hImageList = list;
    return list;
}

}  // namespace

CImageList::~CImageList() {
    if (m_hImageList != nullptr && &m_hImageList->wrapper != this) DeleteImageList();
}

BOOL CImageList::Create(int width, int height, UINT, int, int) {
    if (m_hImageList != nullptr) return FALSE;
    m_hImageList = NewList(width, height, 0, false);
    return TRUE;
}

BOOL CImageList::Attach(HIMAGELIST list) {
    if (m_hImageList != nullptr || list == nullptr) return FALSE;
    m_hImageList = list;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}

BOOL CImageList::DeleteImageList() {
    HIMAGELIST list = Detach();
    if (list == nullptr || list->system) return FALSE;
    list->wrapper.m_hImageList = nullptr;
    delete list;
    return TRUE;
}

int CImageList::GetImageCount() const { return m_hImageList != nullptr ? m_hImageList->count : 0; }

int CImageList::AddImages(int count) {
    if (m_hImageList == nullptr || count <= 0) return -1;
    const int first = m_hImageList->count;
    m_hImageList->count += count;
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    HBITMAP source = bitmap != nullptr ? static_cast<HBITMAP>(*bitmap) : nullptr;
    if (m_hImageList == nullptr || source == nullptr || m_hImageList->width <= 0 ||
        source->height < m_hImageList->height)
        return -1;
    const int first = m_hImageList->count;
    for (int left = 0; left + m_hImageList->width <= source->width; left += m_hImageList->width) {
        std::vector<COLORREF> image;
        for (int y = 0; y < m_hImageList->height; ++y)
            for (int x = left; x < left + m_hImageList->width; ++x) {
                const COLORREF pixel =
                    source->pixels[static_cast<std::size_t>(y * source->width + x)];
                image.push_back(pixel == mask ? CLR_INVALID : pixel);
            }
        m_hImageList->images.push_back(std::move(image));
        ++m_hImageList->count;
    }
    return first;
}

int CImageList::Add(HICON icon) {
    const auto* source = static_cast<const KestIcon*>(icon);
    if (m_hImageList == nullptr || source == nullptr || source->width <= 0 || source->height <= 0)
        return -1;
    const int width = m_hImageList->width;
    const int height = m_hImageList->height;
    std::vector<COLORREF> image;
    image.reserve(static_cast<std::size_t>(width * height));
    // Each pixel from the icon's pixel under its middle.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.push_back(source->pixels[static_cast<std::size_t>(
                (y * source->height / height) * source->width + x * source->width / width)]);
    m_hImageList->images.push_back(std::move(image));
    const int index = m_hImageList->count++;
    if (!source->name.empty()) {
        m_hImageList->names.resize(static_cast<std::size_t>(index) + 1);
        m_hImageList->names.back() = source->name;
    }
    return index;
}

BOOL CImageList::Remove(int index) {
    if (m_hImageList == nullptr || index < 0 ||
        index >= static_cast<int>(m_hImageList->images.size()))
        return FALSE;
    std::vector<std::wstring>& names = m_hImageList->names;
    if (index < static_cast<int>(names.size())) names.erase(names.begin() + index);
    m_hImageList->images.erase(m_hImageList->images.begin() + index);
    --m_hImageList->count;
    return TRUE;
}

HICON CImageList::ExtractIcon(int index) {
    if (m_hImageList == nullptr || index < 0 ||
        index >= static_cast<int>(m_hImageList->images.size()))
        return nullptr;
    return new KestIcon{m_hImageList->width, m_hImageList->height,
                        m_hImageList->images[static_cast<std::size_t>(index)],
                        platform::ui::ImageName(m_hImageList, index)};
}

BOOL DestroyIcon(HICON icon) {
    if (icon == nullptr) return FALSE;
    delete static_cast<const KestIcon*>(icon);
    return TRUE;
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
    return list != nullptr ? &list->wrapper : nullptr;
}

namespace platform::ui {

// The system lists live as long as the process and are never deleted.
std::wstring ImageName(HIMAGELIST list, int index) {
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->names.size())) return {};
    return list->names[static_cast<std::size_t>(index)];
}

HIMAGELIST SystemImageList(bool small) {
    static KestImageList smallIcons{16, 16, 40, true, {}, {}, {}};
    static KestImageList largeIcons{32, 32, 40, true, {}, {}, {}};
    KestImageList& list = small ? smallIcons : largeIcons;
    list.wrapper.m_hImageList = &list;
    return &list;
}

}  // namespace platform::ui
