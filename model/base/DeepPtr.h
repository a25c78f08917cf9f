#pragma once
// An owning pointer whose copies copy the object. The private records of the
// model's classes get their value semantics from it; it is never null.

#include <memory>
#include <utility>

namespace wl::BaseModel {

template <class T>
class DeepPtr {
public:
    DeepPtr() : m_object(std::make_unique<T>()) {}
    explicit DeepPtr(T object) : m_object(std::make_unique<T>(std::move(object))) {}
    DeepPtr(const DeepPtr& other) : m_object(std::make_unique<T>(*other.m_object)) {}
    DeepPtr& operator=(const DeepPtr& other) {
        if (this != &other) m_object = std::make_unique<T>(*other.m_object);
        return *this;
    }
    ~DeepPtr() = default;

    T& operator*() { return *m_object; }
    const T& operator*() const { return *m_object; }
    T* operator->() { return m_object.get(); }
    const T* operator->() const { return m_object.get(); }

private:
    std::unique_ptr<T> m_object;
};

}  // namespace wl::BaseModel
