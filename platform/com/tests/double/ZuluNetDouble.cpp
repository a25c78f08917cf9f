// A stand-in for the Zulu network component: it keeps the objects it is asked to create
// and their fields, and answers a field never set with a value made from the object's id
// and the field's name, so that tests know what to expect. Every call is logged with the
// types of its variants; every reference it hands out is counted.

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ZuluComNetOcx.h"
#include "platform/com/tests/double/DoubleParts.h"
#include "platform/com/tests/double/TaskDouble.h"

using zulu_double::Counted;
using zulu_double::Log;
using ZuluComNetOcx::IZCNNetwork;

namespace {

// Guards g_log and the appending to the log file, so lines from several threads neither mix nor
// arrive in a different order in the two places.
std::mutex g_logLock;
std::wstring g_log;

// The variant's type number, followed by a colon and the text when it holds a string: a VT_BSTR
// "len" gives "8:len", while a VT_R8 gives just "5", without its value.
std::wstring Describe(const VARIANT& v) {
    std::wstring text = std::to_wstring(v.vt);
    if (v.vt == VT_BSTR && v.bstrVal != nullptr) text += L":" + zulu_double::Text(v.bstrVal);
    return text;
}

// Object types this network takes; others are refused.
bool Accepts(LONG objectType) { return objectType >= 1 && objectType <= 15; }

// The value of a field never set: the id plus an eighth of the sum of the name's
// characters, so halves occur and rounding can be checked; a calculation sets every real
// field to it.
double UnsetValue(LONG id, const std::wstring& name) {
    // For id 7 and name "ab" the sum is 97 + 98 = 195, so the value is 7 + 24.375 = 31.375. Only
    // the sum counts, so "ba" gives the same.
    long sum = 0;
    for (const wchar_t c : name) sum += static_cast<long>(c);
    return static_cast<double>(id) + static_cast<double>(sum) / 8.0;
}

// Texts are kept as plain strings, so that the only automation strings alive are the
// callers'.
struct NetObject {
    // The type is stored on creation; a field's name is in at most one of the two maps, which
    // raw_SetFieldValue sees to.
    LONG objectType = 0;
    std::map<std::wstring, COleVariant> numbers;
    std::map<std::wstring, std::wstring> texts;
};

// Calls that reach the objects go through m_objects by id. Apart from raw_GetVersion, each raw_
// method logs before it checks its arguments, so refused calls appear in the log too.
class Network final : public zulu_double::Served<IZCNNetwork> {
public:
    HRESULT raw_GetVersion(BSTR* version) override {
        if (version == nullptr) return E_POINTER;
        *version = SysAllocString(L"1.0");
        return *version != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT raw_ClearNetwork() override {
        Log(L"ClearNetwork");
        m_objects.clear();
        return S_OK;
    }
    HRESULT raw_InitNetwork(LONG kind, VARIANT_BOOL* done) override {
        Log(L"InitNetwork " + std::to_wstring(kind));
        m_objects.clear();
        if (done != nullptr) *done = VARIANT_TRUE;
        return S_OK;
    }
    HRESULT raw_DeleteNetObject(LONG id) override {
        Log(L"DeleteNetObject " + std::to_wstring(id));
        // erase returns how many entries it removed, 0 or 1 for a map, so an unknown id is told
        // apart without a separate lookup.
        return m_objects.erase(id) == 1 ? S_OK
                                        : Refuse(E_INVALIDARG, L"no object " + std::to_wstring(id));
    }
    // Only logs and reports success. Field values change in Calculate, which is reached through
    // CalculateNetwork.
    HRESULT raw_Calculate(LONG taskType, LONG task, VARIANT_BOOL* done) override {
        Log(L"Calculate " + std::to_wstring(taskType) + L" " + std::to_wstring(task));
        if (done != nullptr) *done = VARIANT_TRUE;
        return S_OK;
    }

    HRESULT raw_CreateNetObject(LONG id, LONG objectType, LONG regime, LONG beginId, LONG endId,
                                double length, VARIANT_BOOL* created) override {
        // Log tests the switch as well; asking first saves building the long line when logging is
        // off.
        if (zulu_double::Logging())
            Log(L"CreateNetObject " + std::to_wstring(id) + L" " + std::to_wstring(objectType) +
                L" " + std::to_wstring(regime) + L" " + std::to_wstring(beginId) + L" " +
                std::to_wstring(endId) + L" " + std::to_wstring(length));
        if (created == nullptr) return E_POINTER;
        // Must be worked out before the next line, because m_objects[id] would itself add the
        // entry. A type outside 1 to 15 or an id in use is reported as VARIANT_FALSE with S_OK,
        // not as a failed call, and leaves an existing object as it was.
        const bool fresh = Accepts(objectType) && !m_objects.contains(id);
        if (fresh) m_objects[id].objectType = objectType;
        *created = fresh ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }

    HRESULT raw_SetFieldValue(LONG id, VARIANT fieldName, VARIANT value,
                              VARIANT_BOOL* done) override {
        if (zulu_double::Logging())
            Log(L"SetFieldValue " + std::to_wstring(id) + L" " + Describe(fieldName) + L" " +
                Describe(value));
        NetObject* object = nullptr;
        if (const HRESULT hr = Find(id, fieldName, object); FAILED(hr)) return hr;
        const std::wstring name = Name(fieldName);
        // The old value goes from both maps first. A number set over a text would otherwise stay
        // hidden, since raw_GetFieldValue looks among the texts first.
        object->numbers.erase(name);
        object->texts.erase(name);
        if (value.vt == VT_BSTR)
            object->texts[name] = Name(value);
        else
            object->numbers[name] = COleVariant(value);
        if (done != nullptr) *done = VARIANT_TRUE;
        return S_OK;
    }

    HRESULT raw_GetFieldValue(LONG id, VARIANT fieldName, VARIANT* value) override {
        if (zulu_double::Logging())
            Log(L"GetFieldValue " + std::to_wstring(id) + L" " + Describe(fieldName));
        if (value == nullptr) return E_POINTER;
        NetObject* object = nullptr;
        if (const HRESULT hr = Find(id, fieldName, object); FAILED(hr)) return hr;
        const std::wstring name = Name(fieldName);
        if (const auto text = object->texts.find(name); text != object->texts.end()) {
            // The caller must pass an initialised variant: what it holds is freed here, and by
            // VariantCopy below. The type is set before the allocation, so a failure leaves a
            // valid variant with a null string.
            VariantClear(value);
            value->vt = VT_BSTR;
            value->bstrVal =
                SysAllocStringLen(text->second.data(), static_cast<UINT>(text->second.size()));
            return value->bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
        }
        const auto number = object->numbers.find(name);
        // A field never set is answered but not stored, so reading does not change the object.
        const COleVariant answer =
            number != object->numbers.end() ? number->second : COleVariant(UnsetValue(id, name));
        return VariantCopy(value, &answer);
    }

    // See CalculateNetwork.
    void Calculate() {
        // Only fields stored as VT_R8 change; integers, other types and texts keep what was set. A
        // real field "ab" of object 7 set to 2.0 becomes 31.375, the same answer as if it had
        // never been set.
        for (auto& [id, object] : m_objects)
            for (auto& [name, value] : object.numbers)
                if (value.vt == VT_R8) value = COleVariant(UnsetValue(id, name));
    }

private:
    // Reads bstrVal without a check, so the variant must be a VT_BSTR; Find or the caller's own
    // test of vt comes first.
    static std::wstring Name(const VARIANT& text) { return zulu_double::Text(text.bstrVal); }

    static HRESULT Refuse(HRESULT hr, const std::wstring& description) {
        return zulu_double::Refuse(hr, __uuidof(IZCNNetwork), description);
    }

    // Sets `object` only when it returns S_OK. The pointer leads into the map and holds until that
    // object is erased or the map is cleared.
    HRESULT Find(LONG id, const VARIANT& fieldName, NetObject*& object) {
        if (fieldName.vt != VT_BSTR)
            return Refuse(DISP_E_TYPEMISMATCH, L"the field name is no text");
        const auto found = m_objects.find(id);
        if (found == m_objects.end())
            return Refuse(E_INVALIDARG, L"no object " + std::to_wstring(id));
        object = &found->second;
        return S_OK;
    }

    std::map<LONG, NetObject> m_objects;
};

using Factory = platform::com::ClassFactory<Network, Counted<IClassFactory>>;

}  // namespace

namespace zulu_double {

// Any value of the variable, even an empty one, turns logging off. It is read on each call, so a
// change takes effect at once.
bool Logging() { return std::getenv("KEST_ZULU_DOUBLE_QUIET") == nullptr; }

void Log(const std::wstring& line) {
    if (!Logging()) return;
    const std::lock_guard guard(g_logLock);
    g_log += line;
    g_log += L'\n';
    // The file is opened and closed for each line, so what was logged is on record even if the
    // process ends abruptly.
    if (const char* file = std::getenv("KEST_ZULU_DOUBLE_LOG"); file != nullptr)
        std::ofstream(file, std::ios::app) << platform::WideToUtf8(line) << '\n';
}

std::atomic<long>& References() {
    // A static inside the function is initialised on first use, so the counter is ready whichever
    // source file asks for it first.
    static std::atomic<long> references{0};
    return references;
}

// Leaves a description in the thread's COM error info and returns `hr` unchanged, so callers can
// return the result directly. If the error object cannot be made, the code is still returned,
// without a description.
HRESULT Refuse(HRESULT hr, const IID& iid, const std::wstring& description) {
    ICreateErrorInfo* create = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->SetGUID(iid);
        // SetSource and SetDescription take non-const text, hence the local copies.
        std::wstring source = L"ZuluNetDouble";
        std::wstring text = description;
        create->SetSource(source.data());
        create->SetDescription(text.data());
        IErrorInfo* info = nullptr;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
            // SetErrorInfo takes a reference of its own, so the local one is released here.
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }
    return hr;
}

void CalculateNetwork(IUnknown* network) {
    // dynamic_cast gives null for a null pointer or an object of another class, and then nothing
    // happens.
    if (auto* ours = dynamic_cast<Network*>(network); ours != nullptr) ours->Calculate();
}

std::wstring Text(BSTR text) {
    // The length comes from the string's own prefix, not from a terminator, so embedded null
    // characters are kept. A null BSTR has length 0 and gives an empty text.
    return std::wstring(text != nullptr ? text : L"", SysStringLen(text));
}

}  // namespace zulu_double

extern "C" {

__attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid,
                                                                 void** object) {
    if (clsid == ZuluComNetOcx::CLSID_ZCNNetwork)
        return platform::com::GetClassObject<Factory>(clsid, clsid, iid, object);
    return zulu_double::GetTaskClassObject(clsid, iid, object);
}

// The calls since the last reset, one a line.
__attribute__((visibility("default"))) const wchar_t* ZuluNetDoubleLog() {
    const std::lock_guard guard(g_logLock);
    // Each thread has its own copy, so the returned pointer stays valid after the lock is
    // released, until the same thread calls again or ends.
    static thread_local std::wstring copy;
    copy = g_log;
    return copy.c_str();
}

__attribute__((visibility("default"))) void ZuluNetDoubleResetLog() {
    const std::lock_guard guard(g_logLock);
    g_log.clear();
}

// References held on every object of the library that is still alive.
__attribute__((visibility("default"))) long ZuluNetDoubleReferences() {
    return zulu_double::References().load();
}
}
