#pragma once
// A holder of a pointer that the platform allocated, released with the routine the
// platform gives for it. Copying moves the pointer, as the older auto pointers did, so a
// holder can be handed on by value.

namespace cmnSP {

template <class T, class FreeRoutine>
class CCustomAutoPtr {
public:
    CCustomAutoPtr(T* pointer, FreeRoutine routine) : m_free(routine), m_pointer(pointer) {}
    CCustomAutoPtr(CCustomAutoPtr& other) : m_free(other.m_free), m_pointer(other.Release()) {}
    ~CCustomAutoPtr() { Reset(nullptr); }

    CCustomAutoPtr& operator=(CCustomAutoPtr& other) {
        if (other.m_pointer != m_pointer) Reset(other.Release());
        return *this;
    }

    // The routine sees the held pointer even when it is null, as the platform's do.
    void Reset(T* pointer) {
        if (pointer == m_pointer) return;
        m_free(m_pointer);
        m_pointer = pointer;
    }
    T* Release() {
        T* held = m_pointer;
        m_pointer = nullptr;
        return held;
    }
    // For a platform call that writes a newly allocated pointer: what was held goes first.
    T** operator&() {
        Reset(nullptr);
        return &m_pointer;
    }
    operator T*() const { return m_pointer; }

private:
    FreeRoutine m_free;
    T* m_pointer;
};

}  // namespace cmnSP
