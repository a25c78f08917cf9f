/*
 * Maps handle numbers to shared open files in one process-wide table. Adding, finding and removing
 * each take the table's mutex briefly, and callers then work on their own shared pointer outside
 * it.
 */
#include "platform/base/files/HandleTable.h"

#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<OpenFile>> files;
    // Multiples of four from 4 on, as Win32 hands them out: never null and
    // never INVALID_HANDLE_VALUE.
    std::uintptr_t lastHandle = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

std::uintptr_t Key(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

HANDLE AddOpenFile(std::shared_ptr<OpenFile> file) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    // Raised before use, so the first handle is 4 and the next 8; removed numbers are not given
    // out again.
    table.lastHandle += 4;
    table.files.emplace(table.lastHandle, std::move(file));
    return reinterpret_cast<HANDLE>(table.lastHandle);
}

std::shared_ptr<OpenFile> FindOpenFile(HANDLE handle) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    const auto found = table.files.find(Key(handle));
    return found != table.files.end() ? found->second : nullptr;
}

std::shared_ptr<OpenFile> RemoveOpenFile(HANDLE handle) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    const auto found = table.files.find(Key(handle));
    if (found == table.files.end()) return nullptr;
    // Moved out before the erase, so the OpenFile is not destroyed under the lock but when its
    // last holder lets go.
    std::shared_ptr<OpenFile> file = std::move(found->second);
    table.files.erase(found);
    return file;
}

}  // namespace platform
