#pragma once
// The pattern every model object follows: a fixed kind and an implementation record of
// its own that holds all of its data.
//
// The members that touch the record's fields are instantiated only where the record is
// complete (the object's own source file), so a derived class defines its constructors
// and its copy assignment there.

#include <memory>
#include <utility>

#include "model/network/ModelInfo.h"

namespace wl {

template <class Impl, KestId::ObjType Kind>
class CModelRecord : public CModelInfo {
public:
    static constexpr KestId::ObjType kKind = Kind;

    bool AddToModel(const CTraceModel& model) override {
        SaveModel(model);
        return true;
    }

protected:
    CModelRecord() : CModelInfo(Kind), m_impl(std::make_shared<Impl>()) {}
    CModelRecord(const CModelRecord& other)
        : CModelInfo(other), m_impl(std::make_shared<Impl>(*other.m_impl)) {}
    // A moved-from object may only be assigned to or destroyed.
    CModelRecord(CModelRecord&& other) noexcept = default;
    ~CModelRecord() override = default;

    CModelRecord& operator=(const CModelRecord& other) {
        if (this == &other) return *this;
        if (m_impl)
            *m_impl = *other.m_impl;
        else
            m_impl = std::make_shared<Impl>(*other.m_impl);
        return *this;
    }
    CModelRecord& operator=(CModelRecord&& other) noexcept {
        CModelInfo::operator=(std::move(other));
        m_impl.swap(other.m_impl);
        return *this;
    }

    // The same object seen through a second handle: its data stay shared.
    CModelRecord(const CModelRecord& other, SameObject tag)
        : CModelInfo(other, tag), m_impl(other.m_impl) {}

    Impl& Data() { return *m_impl; }
    const Impl& Data() const { return *m_impl; }

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace wl
