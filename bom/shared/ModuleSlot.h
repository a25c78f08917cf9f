#pragma once
// A pointer the host hands the module after loading it and takes back before unloading it.
// The module never owns what it points to and fetches it at each use.

template <class T>
class ModuleSlot {
public:
    void Set(T* held) { m_held = held; }
    T* Take() {
        T* const held = m_held;
        m_held = nullptr;
        return held;
    }
    T* Get() const { return m_held; }

private:
    T* m_held = nullptr;
};
