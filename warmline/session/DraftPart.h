#pragma once
// One thing a drawing session holds for a folder above it (a kind's collection, the
// navigator's tree of the drawing) without knowing its class: owned whole, with its entity
// reactor (none for a kind that has none) and the load steps every collection shares.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "warmline/session/ReactorBase.h"

namespace wl {

class CDraftPart {
public:
    CDraftPart() = default;

    template <class Held>
    static CDraftPart Of(std::unique_ptr<Held> held) {
        CDraftPart part;
        if constexpr (std::is_base_of_v<CKestBaseReactorWL, Held>) part.m_reactor = held.get();
        if constexpr (requires(Held & h) { h.Load(); }) {
            part.m_load = [](void* object) { return static_cast<Held*>(object)->Load(); };
            part.m_count = [](const void* object) {
                return static_cast<std::size_t>(static_cast<const Held*>(object)->GetCount());
            };
        }
        if constexpr (requires(Held & h) {
                          h.LoadedInDrawing();
                          h.DrawingLoaded();
                      }) {
            part.m_loadedInDrawing = [](void* object) {
                static_cast<Held*>(object)->LoadedInDrawing();
            };
            part.m_drawingLoaded = [](void* object) {
                static_cast<Held*>(object)->DrawingLoaded();
            };
        }
        part.m_object =
            Owned(held.release(), [](void* object) { delete static_cast<Held*>(object); });
        return part;
    }

    // The class the folder that made it gave it; the session names it, it need not know it.
    template <class Held>
    Held& As() const {
        return *static_cast<Held*>(m_object.get());
    }
    CKestBaseReactorWL* Reactor() const { return m_reactor; }

    bool Load() { return m_load != nullptr && m_load(m_object.get()); }
    // The drawing's open: this part has loaded, then every part has. A part may keep what the
    // parts loaded after it look up in between.
    void LoadedInDrawing() {
        if (m_loadedInDrawing != nullptr) m_loadedInDrawing(m_object.get());
    }
    void DrawingLoaded() {
        if (m_drawingLoaded != nullptr) m_drawingLoaded(m_object.get());
    }
    std::size_t GetCount() const { return m_count != nullptr ? m_count(m_object.get()) : 0; }
    bool ConnectAll() { return m_reactor == nullptr || m_reactor->ConnectAll(); }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    Owned m_object{nullptr, [](void*) {}};
    CKestBaseReactorWL* m_reactor = nullptr;
    bool (*m_load)(void*) = nullptr;
    std::size_t (*m_count)(const void*) = nullptr;
    void (*m_loadedInDrawing)(void*) = nullptr;
    void (*m_drawingLoaded)(void*) = nullptr;
};

}  // namespace wl
