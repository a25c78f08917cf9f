#pragma once
// A value that copies share until one of them writes, the value and its count of holders one
// block behind one pointer. The count is a plain one, not an atomic: the tracing's records are
// made, copied and let go on the host's one thread, tens of thousands of times a build.

#include <cstddef>
#include <utility>

namespace tracing {

template <class T>
class SharedValue {
public:
    // Holds no value.
    SharedValue() = default;
    explicit SharedValue(T value) : m_block(new Block{1, std::move(value)}) {}
    SharedValue(const SharedValue& other) noexcept : m_block(other.m_block) {
        if (m_block != nullptr) ++m_block->holders;
    }
    // The one moved from holds no value.
    SharedValue(SharedValue&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    // Taken by value, so that assigning a copy of itself is safe.
    SharedValue& operator=(SharedValue other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~SharedValue() { Release(); }

    // Null while it holds no value.
    const T* Get() const { return m_block != nullptr ? &m_block->value : nullptr; }
    explicit operator bool() const { return m_block != nullptr; }
    // Whether both copies hold the one value, not only equal ones; two that hold none do.
    bool SharesWith(const SharedValue& other) const { return m_block == other.m_block; }

    // The value to change, this copy's own: copied first while others share it, a default one
    // while it holds none. The reference is for the write at hand: a copy made while it is held
    // would share the changes.
    T& Edit() {
        if (m_block == nullptr) {
            m_block = new Block{1, T()};
        } else if (m_block->holders > 1) {
            Block* own = new Block{1, m_block->value};
            Release();
            m_block = own;
        }
        return m_block->value;
    }

private:
    struct Block {
        std::size_t holders;
        T value;
    };

    void Release() noexcept {
        if (m_block != nullptr && --m_block->holders == 0) delete m_block;
    }

    Block* m_block = nullptr;  // null while it holds no value
};

}  // namespace tracing
