#pragma once
// A tree node's content: a section (kind 0) or a union (kind 1), owned and deep-copied, never
// shared. The cellar holds its sections and unions so, a template their styles.

#include <memory>
#include <utility>

template <class Section, class Union>
class KindItem {
public:
    static constexpr int kSection = 0;
    static constexpr int kUnion = 1;

    // An empty union.
    KindItem() : m_kind(kUnion), m_union(MakeUnion()) {}
    explicit KindItem(std::unique_ptr<Section> section)
        : m_kind(kSection), m_section(std::move(section)) {}
    explicit KindItem(std::unique_ptr<Union> unionOf)
        : m_kind(kUnion), m_union(std::move(unionOf)) {}
    KindItem(const KindItem& other) : m_kind(other.m_kind) { CopyObject(other); }
    KindItem& operator=(const KindItem& other) {
        if (this == &other) return *this;
        m_kind = other.m_kind;
        m_section.reset();
        m_union.reset();
        CopyObject(other);
        return *this;
    }
    KindItem(KindItem&&) noexcept = default;
    KindItem& operator=(KindItem&&) noexcept = default;

    int Kind() const { return m_kind; }
    bool IsSection() const { return m_kind == kSection; }
    bool IsUnion() const { return m_kind == kUnion; }
    Section* GetSection() const { return m_section.get(); }
    Union* GetUnion() const { return m_union.get(); }
    // The object whatever its kind, for identity.
    const void* Object() const {
        return IsSection() ? static_cast<const void*>(m_section.get()) : m_union.get();
    }
    bool IsSame(const KindItem& other) const {
        return m_kind == other.m_kind && Object() == other.Object();
    }

    void ResetSection(std::unique_ptr<Section> section) { m_section = std::move(section); }
    void ResetUnion(std::unique_ptr<Union> unionOf) { m_union = std::move(unionOf); }
    std::unique_ptr<Section> ReleaseSection() { return std::move(m_section); }

private:
    // A class whose bare union needs its factory (the cellar's union) names it.
    static std::unique_ptr<Union> MakeUnion() {
        if constexpr (requires { Union::CreateEmptyUnion(); }) {
            return std::make_unique<Union>(Union::CreateEmptyUnion());
        } else {
            return std::make_unique<Union>();
        }
    }

    void CopyObject(const KindItem& other) {
        if (other.m_section) m_section = std::make_unique<Section>(*other.m_section);
        if (other.m_union) m_union = std::make_unique<Union>(*other.m_union);
    }

    int m_kind;
    std::unique_ptr<Section> m_section;
    std::unique_ptr<Union> m_union;
};
