#pragma once
// Records kept by value under keys dense from 0, with the part of a std::map's interface a
// graph's callers use. Key k lives in slot k % 64 of chunk k / 64: a look-up is two indexings,
// a walk in key order reads the chunks front to back, and dropping the records frees a block per
// 64 keys. Chunks never move, so a record stays where it is until erased, as a map's node does.
// The table of chunks reaches up to the largest key, so keys far apart cost room.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class KeyedRecords {
    struct Chunk;
    using Table = std::vector<std::unique_ptr<Chunk>>;

public:
    using key_type = std::uint64_t;
    using mapped_type = T;
    using value_type = std::pair<const key_type, T>;
    using size_type = std::size_t;

    // A record's key over the table of chunks, which it reads at each step: records added or
    // erased elsewhere during a walk leave it valid, as they leave a map's iterators.
    template <bool kConst>
    class Walk {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KeyedRecords::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<kConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<kConst, const value_type*, value_type*>;

        Walk() = default;
        // A walk over records open to change reads them as well.
        operator Walk<true>() const requires(!kConst) { return {m_table, m_key}; }

        reference operator*() const {
            return (*m_table)[m_key / kChunkSize]->slots[m_key % kChunkSize].value;
        }
        pointer operator->() const { return &**this; }
        Walk& operator++() {
            const size_type index = m_key / kChunkSize;
            const std::uint64_t later =
                (*m_table)[index]->used & (~std::uint64_t{1} << m_key % kChunkSize);
            m_key = later != 0 ? index * kChunkSize + std::countr_zero(later)
                               : FirstFrom(*m_table, index + 1);
            return *this;
        }
        Walk operator++(int) {
            Walk before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Walk& other) const { return m_key == other.m_key; }

    private:
        friend class KeyedRecords;
        template <bool>
        friend class Walk;

        Walk(const Table* table, key_type key) : m_table(table), m_key(key) {}

        const Table* m_table = nullptr;
        key_type m_key = kEnd;
    };
    using iterator = Walk<false>;
    using const_iterator = Walk<true>;

    KeyedRecords() = default;
    KeyedRecords(const KeyedRecords& other) { CopyFrom(other); }
    KeyedRecords(KeyedRecords&& other) noexcept
        : m_chunks(std::move(other.m_chunks)), m_size(std::exchange(other.m_size, 0)) {
        other.m_chunks.clear();
    }
    KeyedRecords& operator=(const KeyedRecords& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    KeyedRecords& operator=(KeyedRecords&& other) noexcept {
        if (this != &other) {
            clear();
            m_chunks = std::move(other.m_chunks);
            other.m_chunks.clear();
            m_size = std::exchange(other.m_size, 0);
        }
        return *this;
    }
    ~KeyedRecords() { clear(); }

    size_type size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    iterator begin() { return {&m_chunks, FirstFrom(m_chunks, 0)}; }
    iterator end() { return {&m_chunks, kEnd}; }
    const_iterator begin() const { return {&m_chunks, FirstFrom(m_chunks, 0)}; }
    const_iterator end() const { return {&m_chunks, kEnd}; }

    bool contains(key_type key) const { return Find(key) != nullptr; }
    size_type count(key_type key) const { return contains(key) ? 1 : 0; }
    iterator find(key_type key) { return {&m_chunks, contains(key) ? key : kEnd}; }
    const_iterator find(key_type key) const { return {&m_chunks, contains(key) ? key : kEnd}; }
    T& at(key_type key) { return const_cast<T&>(std::as_const(*this).at(key)); }
    const T& at(key_type key) const {
        const value_type* found = Find(key);
        if (found == nullptr) throw std::out_of_range("KeyedRecords::at");
        return found->second;
    }

    // Makes the record of the arguments unless the key is taken.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(key_type key, Args&&... args) {
        const size_type index = key / kChunkSize;
        if (index >= m_chunks.size()) m_chunks.resize(index + 1);
        std::unique_ptr<Chunk>& chunk = m_chunks[index];
        // Left unwritten but for its marks: each record is written where it is made.
        if (chunk == nullptr) chunk = std::make_unique_for_overwrite<Chunk>();
        const unsigned slot = key % kChunkSize;
        const bool fresh = !chunk->Holds(slot);
        if (fresh) {
            std::construct_at(&chunk->slots[slot].value, std::piecewise_construct,
                              std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
            chunk->used |= Bit(slot);
            ++m_size;
        }
        return {iterator(&m_chunks, key), fresh};
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(key_type key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...);
    }

    size_type erase(key_type key) {
        if (Find(key) == nullptr) return 0;
        m_chunks[key / kChunkSize]->Destroy(key % kChunkSize);
        --m_size;
        return 1;
    }
    // The last records go first: their blocks, mostly made in key order, go back to the heap
    // latest first, as a map's teardown gives them.
    void clear() {
        while (!m_chunks.empty()) m_chunks.pop_back();
        m_size = 0;
    }

private:
    static constexpr size_type kChunkSize = 64;
    static constexpr key_type kEnd = ~key_type{0};

    static std::uint64_t Bit(unsigned slot) { return std::uint64_t{1} << slot; }

    // Room for 64 records, built only where a key is taken.
    struct Chunk {
        union Slot {
            Slot() {}
            ~Slot() {}
            value_type value;
        };

        Chunk() = default;
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;
        ~Chunk() {
            for (std::uint64_t left = used; left != 0;) {
                const unsigned slot = kChunkSize - 1 - std::countl_zero(left);
                std::destroy_at(&slots[slot].value);
                left &= ~Bit(slot);
            }
        }

        bool Holds(unsigned slot) const { return (used & Bit(slot)) != 0; }
        void Destroy(unsigned slot) {
            std::destroy_at(&slots[slot].value);
            used &= ~Bit(slot);
        }

        std::uint64_t used = 0;
        Slot slots[kChunkSize];
    };

    const value_type* Find(key_type key) const {
        const size_type index = key / kChunkSize;
        if (index >= m_chunks.size() || m_chunks[index] == nullptr) return nullptr;
        const Chunk& chunk = *m_chunks[index];
        const unsigned slot = key % kChunkSize;
        return chunk.Holds(slot) ? &chunk.slots[slot].value : nullptr;
    }
    // The least key taken in the chunks from the given one on; the end when none.
    static key_type FirstFrom(const Table& table, size_type index) {
        for (; index < table.size(); ++index)
            if (table[index] != nullptr && table[index]->used != 0)
                return index * kChunkSize + std::countr_zero(table[index]->used);
        return kEnd;
    }

    void CopyFrom(const KeyedRecords& other) {
        m_chunks.resize(other.m_chunks.size());
        for (const value_type& record : other) try_emplace(record.first, record.second);
    }

    Table m_chunks;
    size_type m_size = 0;
};
