/*
 * Typed lookups in a text map, all built on Find, which tells a missing key from a stored value.
 * The result says only that the key was there, not that its text was well formed.
 */
#include "warmline/trace-cuts/CutParams.h"

#include <algorithm>
#include <cwchar>

#include "common/text/NumberText.h"
#include "warmline/trace-cuts/TraceCutDevice.h"
#include "warmline/trace-cuts/TraceCutNet.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

// The stored text, or null.
const CString* Find(const CString& key, const TextMap& parameters) {
    // The pointer leads into the map itself and holds only while that entry exists.
    const auto found = parameters.find(key);
    return found == parameters.end() ? nullptr : &found->second;
}

}  // namespace

bool ReadRealParam(double& value, const CString& key, const TextMap& parameters) {
    const CString* text = Find(key, parameters);
    if (text != nullptr) value = ReadReal(*text);
    return text != nullptr;
}

bool ReadTextParam(CString& value, const CString& key, const TextMap& parameters) {
    const CString* text = Find(key, parameters);
    if (text != nullptr) value = *text;
    return text != nullptr;
}

bool ReadIntParam(int& value, const CString& key, const TextMap& parameters) {
    const CString* text = Find(key, parameters);
    // wcstol stops at the first character that is no digit: corrected text "12.7" gives 12, and
    // text without a leading number gives 0, still with true.
    if (text != nullptr)
        value = static_cast<int>(
            std::wcstol(cmnCommonFuncs::CorrectDataStr(*text).GetString(), nullptr, 10));
    return text != nullptr;
}

bool ReadBoolParam(bool& value, const CString& key, const TextMap& parameters) {
    const CString* text = Find(key, parameters);
    if (text != nullptr) value = cmnCommonFuncs::CorrectDataStr(*text) == L"true";
    return text != nullptr;
}

bool DevicesPipeHasInsulation(const std::vector<TraceCutDevice>& devices) {
    const auto pipe = std::ranges::find_if(devices, [](const TraceCutDevice& device) {
        return device.purpose == kPipePurpose && device.name == kPipePurpose;
    });
    // The key's presence alone decides; its value is not looked at. A list without a pipe gives
    // false.
    return pipe != devices.end() && pipe->parameters.contains(L"si, мм");
}

}  // namespace wl
