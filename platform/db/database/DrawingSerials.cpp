#include "platform/db/database/DrawingSerials.h"

#include <unordered_map>

namespace platform::db {

namespace {

struct Serials {
    std::unordered_map<const AcDbDatabase*, std::uint64_t> given;
    std::uint64_t next = 1;
    // The drawing asked last and its number: one drawing is asked many times in a row.
    const AcDbDatabase* lastAsked = nullptr;
    std::uint64_t lastSerial = 0;
};

// Never destroyed: a drawing deleted while the process ends still tells it.
Serials& Known() {
    static auto* serials = new Serials;
    return *serials;
}

}  // namespace

std::uint64_t DrawingSerial(const AcDbDatabase& database) {
    Serials& serials = Known();
    if (serials.lastAsked == &database) return serials.lastSerial;
    const auto [found, added] = serials.given.try_emplace(&database, serials.next);
    if (added) ++serials.next;
    serials.lastAsked = &database;
    serials.lastSerial = found->second;
    return serials.lastSerial;
}

void ForgetDrawingSerial(const AcDbDatabase& database) {
    Serials& serials = Known();
    if (serials.lastAsked == &database) serials.lastAsked = nullptr;
    serials.given.erase(&database);
}

}  // namespace platform::db
