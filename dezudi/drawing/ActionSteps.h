#pragma once
// What a pending action asks of a drawing entity, the same for frames and content objects:
// a create is followed by a store, which runs even when the create failed.

#include "dezudi/DezudiTypes.h"

namespace dezudi::drawing {

template <typename MakeStep, typename StoreStep, typename EraseStep>
bool CarryOut(Action action, MakeStep create, StoreStep store, EraseStep erase) {
    switch (action) {
        case None:
            return true;
        case Create: {
            const bool created = create();
            return store() && created;
        }
        case Update:
            return store();
        case Erase:
            return erase();
        default:
            return false;
    }
}

}  // namespace dezudi::drawing
