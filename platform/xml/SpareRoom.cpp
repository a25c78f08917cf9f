/*
 * Hands buffers from one tree to a later one on the same thread by swapping, so a thread's Room
 * holds one string, one node vector and one attribute vector at a time. KeepRoom puts a larger
 * buffer in, TakeRoom and TakeRoomToOverwrite bring it out, and in each swap the smaller buffer
 * stays behind in the Room. Threads share none of this, so there is no locking.
 */
#include "platform/xml/SpareRoom.h"

namespace platform::xml {

namespace {

// The most a thread keeps of each kind of buffer, in bytes.
constexpr std::size_t kMostKept = std::size_t{8} << 20;

// Set once the thread's room is gone, for trees that outlive it (statics end after it).
thread_local bool t_roomGone = false;

struct Room {
    Room() = default;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room() { t_roomGone = true; }

    std::string& Of(const std::string&) { return chars; }
    std::vector<MarkupNode>& Of(const std::vector<MarkupNode>&) { return nodes; }
    std::vector<MarkupAttribute>& Of(const std::vector<MarkupAttribute>&) { return attributes; }

    std::string chars;
    std::vector<MarkupNode> nodes;
    std::vector<MarkupAttribute> attributes;
};

Room* ThreadRoom() {
    // Tested before `room` is named: after its destructor has run it must not be touched, while
    // the flag, a plain bool, can still be read.
    if (t_roomGone) return nullptr;
    thread_local Room room;
    return &room;
}

template <class Buffer>
void Keep(Buffer& buffer) {
    Room* const room = ThreadRoom();
    if (room == nullptr) return;
    Buffer& kept = room->Of(buffer);
    if (buffer.capacity() <= kept.capacity() ||
        buffer.capacity() * sizeof(typename Buffer::value_type) > kMostKept)
        return;
    kept.swap(buffer);
}

template <class Buffer>
void Take(Buffer& buffer, std::size_t wanted) {
    Room* const room = ThreadRoom();
    if (room == nullptr) return;
    Buffer& kept = room->Of(buffer);
    if (kept.capacity() < wanted || kept.capacity() <= buffer.capacity()) return;
    // This cannot reallocate, as kept's capacity exceeds buffer's and so its size. After the swap
    // `kept` holds the old elements; clear drops them but not their room.
    kept.assign(buffer.begin(), buffer.end());
    kept.swap(buffer);
    kept.clear();
}

}  // namespace

void KeepRoom(std::string& buffer) { Keep(buffer); }

void TakeRoomToOverwrite(std::string& buffer) {
    Room* const room = ThreadRoom();
    if (room != nullptr && room->chars.capacity() > buffer.capacity()) room->chars.swap(buffer);
}
void KeepRoom(std::vector<MarkupNode>& buffer) { Keep(buffer); }
void KeepRoom(std::vector<MarkupAttribute>& buffer) { Keep(buffer); }

void TakeRoom(std::vector<MarkupNode>& buffer, std::size_t wanted) { Take(buffer, wanted); }
void TakeRoom(std::vector<MarkupAttribute>& buffer, std::size_t wanted) { Take(buffer, wanted); }

}  // namespace platform::xml
