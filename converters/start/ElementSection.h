#pragma once
// The section pattern: a section keeps copies of the appended elements, at fixed addresses in
// a linked list, and lists their keys in the kind's writing order, element after element.

#include <cstddef>
#include <list>
#include <utility>

#include "converters/start/StartBaseObject.h"

namespace start {

template <class Element>
class TElementSect : public CStartBaseObject {
public:
    TElementSect() : CStartBaseObject(Element::Kind().Type()) {}
    TElementSect(const TElementSect& other)
        : CStartBaseObject(other), m_elements(other.m_elements) {
        ListOwnKeys();
    }
    TElementSect(TElementSect&& other) : CStartBaseObject(other) { TakeFrom(other); }
    TElementSect& operator=(const TElementSect& other) {
        if (this != &other) {
            CStartBaseObject::operator=(other);
            m_elements = other.m_elements;
            ListOwnKeys();
        }
        return *this;
    }
    TElementSect& operator=(TElementSect&& other) {
        if (this != &other) {
            CStartBaseObject::operator=(other);
            TakeFrom(other);
        }
        return *this;
    }
    ~TElementSect() override = default;

    bool Init() override {
        AddVersionNames(Element::Kind().SectionNames());
        return true;
    }

    // Constant time: one copy and its key pointers.
    bool Append(const Element& element) {
        m_elements.push_back(element);
        m_elements.back().AppendWriteOrder(KeyList());
        return true;
    }
    // As above, the element's keys moved in.
    bool Append(Element&& element) {
        m_elements.push_back(std::move(element));
        m_elements.back().AppendWriteOrder(KeyList());
        return true;
    }

    // Room in the key list for `count` more elements.
    void Reserve(std::size_t count) {
        KeyList().reserve(KeyList().size() + count * Element::Kind().WriteOrder().size());
    }

    const std::list<Element>& GetList() const { return m_elements; }
    // The elements to change in place: they stay where they are, so the key list holds.
    std::list<Element>& GetList4M() { return m_elements; }

private:
    void ListOwnKeys() {
        KeyList().clear();
        for (const Element& element : m_elements) element.AppendWriteOrder(KeyList());
    }
    // Splicing keeps the elements where they are, so their key pointers stay valid.
    void TakeFrom(TElementSect& other) {
        m_elements = std::move(other.m_elements);
        other.m_elements.clear();
        KeyList() = std::move(other.KeyList());
        other.KeyList().clear();
    }

    std::list<Element> m_elements;
};

}  // namespace start
