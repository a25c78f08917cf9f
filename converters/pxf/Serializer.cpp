#include "converters/pxf/Serializer.h"

#include <algorithm>

#include "converters/pxf/FileText.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/WholeFile.h"

namespace pxf {

namespace {

class RecordWriter {
public:
    bool Add(const CPXFBaseObject& object) {
        object.FillRecord(m_record);
        return m_text.Add(m_record);
    }

    template <class Kind>
    bool AddAll(const std::vector<Kind>& list) {
        return std::all_of(list.begin(), list.end(), [this](const Kind& o) { return Add(o); });
    }

    std::string TakeBytes() { return m_text.TakeBytes(); }

private:
    Record m_record;  // reused: each FillRecord empties it
    FileText m_text;
};

// False when the file's content cannot be written.
bool FileBytes(const CPXFModel& model, std::string& bytes) {
    RecordWriter writer;
    try {
        const bool written =
            writer.Add(model.GetDescription()) && writer.AddAll(model.GetPipeVec()) &&
            writer.AddAll(model.GetBendVec()) && writer.AddAll(model.GetTeeVec()) &&
            writer.AddAll(model.GetReducerVec()) && writer.AddAll(model.GetSupportVec()) &&
            writer.AddAll(model.GetValveVec()) && writer.AddAll(model.GetWellVec());
        if (!written) return false;
    } catch (const NonFiniteNumber&) {
        return false;
    }
    bytes = writer.TakeBytes();
    return true;
}

// Whether the target may be written as an open sharing reading and writing with others
// finds it: not held by a handle that refuses writers (the file layer refuses read-only
// targets itself). A file that does not exist yet may be written.
bool TargetTakesWriters(const std::wstring& path) {
    const HANDLE probe =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    CloseHandle(probe);
    return true;
}

}  // namespace

bool CPXFSerializer::Save(const std::wstring& path, const CPXFModel& model) {
    std::string bytes;
    if (!FileBytes(model, bytes) || !TargetTakesWriters(path)) return false;
    std::wstring error;
    return platform::ReplaceFile(platform::DiskPath(path), bytes, error);
}

bool WriteToPXF(const std::wstring& path, const CPXFModel& model) {
    return CPXFSerializer().Save(path, model);
}

}  // namespace pxf
