#pragma once
// The section pattern: a section keeps copies of the appended elements, at fixed addresses in
// a linked list, and writes their keys in the kind's writing order, element after element, as
// they are when written: an element changed in place after it was appended writes its change.
// The list's nodes, and the key values of the elements made in place, lie in one store of the
// section's (KeyStore.h).

#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "converters/start/KeyStore.h"
#include "converters/start/KindElement.h"
#include "converters/start/StartBaseObject.h"

namespace start {

// A kind that holds nothing but its keys: no members of its own.
template <class Element>
inline constexpr bool kKeysAlone = std::is_base_of_v<CKindElement, Element> &&
                                   sizeof(Element) == sizeof(CKindElement);

// The list's allocator over the section's store. An element whose destruction would only give
// memory back to the store (CKindElement::FreedWithStore) is left to go with it, as the C++
// object model allows, instead of being destroyed key by key; a kind with members of its own
// is always destroyed. So a kind's destructor must do nothing of its own.
template <class T>
class ElementAllocator : public StoreAllocator<T> {
public:
    ElementAllocator() = default;
    template <class U>
    ElementAllocator(const ElementAllocator<U>& other) noexcept : StoreAllocator<T>(other) {}
    ElementAllocator select_on_container_copy_construction() const { return {}; }

    template <class U>
    void destroy(U* element) noexcept {
        if constexpr (kKeysAlone<U>) {
            if (element->FreedWithStore(*this->SharedPool())) return;
        }
        element->~U();
    }
};

template <class Element>
using ElementList = std::list<Element, ElementAllocator<Element>>;

template <class Element>
class TElementSect : public CStartBaseObject {
public:
    TElementSect() : CStartBaseObject(Element::Kind().Type()), m_store(StoreOfList()) {}
    // A copy's elements lie apart from the source's store, which may go first or be filled on
    // another thread.
    TElementSect(const TElementSect& other)
        : CStartBaseObject(other), m_elements(other.m_elements), m_store(StoreOfList()) {}
    TElementSect& operator=(const TElementSect& other) {
        if (this != &other) {
            CStartBaseObject::operator=(other);
            m_elements = other.m_elements;
        }
        return *this;
    }
    TElementSect(TElementSect&&) = default;
    TElementSect& operator=(TElementSect&&) = default;

    bool Init() override {
        AddVersionNames(Element::Kind().SectionNames());
        return true;
    }

    // The copy's values lie in the section's store, as those of an element made in place, with
    // the keys the last element has made (CKindElement::InStore); a copy that fails leaves the
    // list as it was.
    bool Append(const Element& element) {
        if constexpr (kKeysAlone<Element>) {
            static_assert(std::is_constructible_v<Element, const Element&, CKindElement::InStore>,
                          "a kind of keys alone takes over the constructors of CKindElement");
            const Element* previous = m_elements.empty() ? nullptr : &m_elements.back();
            m_elements.emplace_back(element, CKindElement::InStore{*m_store, previous});
        } else {
            Element& copy = AppendNew();
            try {
                copy = element;
            } catch (...) {
                m_elements.pop_back();
                throw;
            }
        }
        return true;
    }
    bool Append(Element&& element) {
        m_elements.push_back(std::move(element));
        return true;
    }

    // A copy of `prototype` that elements appended over it share (AppendOver); kept for as long
    // as the section's store.
    const Element& ShareKeysOf(const Element& prototype) {
        return m_store->Keep(std::make_shared<const Element>(prototype));
    }
    // An element at the end over keys from ShareKeysOf of this section: it writes them, and
    // makes its own only of those it reaches (CKindElement::OverShared).
    Element& AppendOver(const Element& shared) {
        static_assert(
            kKeysAlone<Element> && std::is_constructible_v<Element, CKindElement::OverShared>,
            "only a kind of keys alone shares them");
        const Element* previous = m_elements.empty() ? nullptr : &m_elements.back();
        return m_elements.emplace_back(CKindElement::OverShared{*m_store, shared, previous});
    }

    // A fresh element at the end, to be filled where it stays.
    Element& AppendNew() {
        Element& element = m_elements.emplace_back();
        element.KeepKeysIn(*m_store);
        return element;
    }

    const ElementList<Element>& GetList() const { return m_elements; }
    // The elements to change in place; not to be spliced into another section's list.
    ElementList<Element>& GetList4M() { return m_elements; }

    // Every key of every element, in writing order.
    void GetItems(std::vector<const CStartTag*>& items) const override {
        items.clear();
        for (const Element& element : m_elements) element.AppendWriteOrder(items);
    }
    bool SaveKeys(const CStartVersion& target, CIniEntries& section) const override {
        for (const Element& element : m_elements) {
            if (!element.VisitWritten(
                    [&](const CStartTag& key) { return key.Save(section, target); }))
                return false;
        }
        return true;
    }
    // Flattened, as the list walk of the base is: a save writes every key through here.
    [[gnu::flatten]] void WriteKeys(const CStartVersion& target, CIniWriter& writer,
                                    KeyNameLines& names) const override {
        std::wstring scratch;
        VisitElements(
            [&](const Element& element) { element.WriteKeys(writer, names, target, scratch); });
    }

private:
    // The elements lie apart in the list; the values of the next and the node after it are asked
    // for while one is written.
    template <class Visit>
    void VisitElements(Visit visit) const {
        for (auto at = m_elements.begin(); at != m_elements.end(); ++at) {
            if (auto next = std::next(at); next != m_elements.end()) {
                next->PrefetchKeys();
                if (auto after = std::next(next); after != m_elements.end())
                    __builtin_prefetch(&*after);
            }
            visit(*at);
        }
    }

    KeyStore* StoreOfList() const { return m_elements.get_allocator().SharedPool().get(); }

    ElementList<Element> m_elements;
    // The list's store, found once: an allocator is handed out only as a copy. A move takes it
    // with the list's allocator; a copy assignment keeps both.
    KeyStore* m_store;
};

}  // namespace start
