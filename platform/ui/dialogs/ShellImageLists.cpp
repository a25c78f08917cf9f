/*
 * Wraps the system image lists in reference-counted objects and registers the call that hands them
 * out. The objects only borrow the list handle, so several may stand for one list, and destroying
 * one leaves the list alone.
 */
#include "platform/ui/dialogs/ShellImageLists.h"

#include <atomic>

#include "platform/base/modules/SystemLibraries.h"

const IID IID_IImageList = __uuidof(IImageList);

namespace {

class SystemImageListObject : public IImageList {
public:
    explicit SystemImageListObject(HIMAGELIST list) : m_list(list) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (iid != IID_IImageList && iid != IID_IUnknown) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<IImageList*>(this);
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override {
        const ULONG left = --m_count;
        if (left == 0) delete this;
        return left;
    }
    // Only appending is supported: an index other than -1 is refused, as is a null icon.
    HRESULT ReplaceIcon(int index, HICON icon, int* added) override {
        CImageList* list = CImageList::FromHandle(m_list);
        if (index != -1 || icon == nullptr) return E_INVALIDARG;
        const int at = list->Add(icon);
        if (at < 0) return E_INVALIDARG;
        if (added != nullptr) *added = at;
        return S_OK;
    }
    HRESULT GetImageCount(int* count) override {
        if (count == nullptr) return E_POINTER;
        *count = CImageList::FromHandle(m_list)->GetImageCount();
        return S_OK;
    }

    HIMAGELIST list() const { return m_list; }

private:
    // Being private, the destructor leaves Release as the way for outside code to end the object.
    virtual ~SystemImageListObject() = default;

    HIMAGELIST m_list;
    std::atomic<ULONG> m_count{1};
};

// The shell's library offers the call by name and, as older systems did, by ordinal.
constexpr WORD kImageListOrdinal = 727;
// Initialising this constant performs the registration, with no explicit call needed.
const bool registered = platform::RegisterSystemLibrary(
    L"shell32",
    {{"SHGetImageList", kImageListOrdinal, reinterpret_cast<FARPROC>(&SHGetImageList)}});

}  // namespace

HRESULT SHGetImageList(int which, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (which != SHIL_SMALL && which != SHIL_LARGE) return E_INVALIDARG;
    auto* list = new SystemImageListObject(platform::ui::SystemImageList(which == SHIL_SMALL));
    const HRESULT result = list->QueryInterface(iid, object);
    // Drops the creator's reference. After a successful QueryInterface the caller's one remains;
    // after a refused interface the count reaches zero and the object is deleted.
    list->Release();
    return result;
}

HIMAGELIST IImageListToHIMAGELIST(IImageList* list) {
    // The cast gives null for a null pointer and for another implementation of IImageList, and
    // both are answered with a null handle.
    const auto* object = dynamic_cast<SystemImageListObject*>(list);
    return object != nullptr ? object->list() : nullptr;
}
