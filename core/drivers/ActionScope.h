#pragma once
// An object's action for the length of one driver operation; idle again on every way out.

namespace kest::core {

template <class Object>
class ActionScope {
public:
    ActionScope(Object& object, typename Object::Action action) : m_object(object) {
        m_object.SetAction(action);
    }
    ~ActionScope() { m_object.SetAction(Object::eNone); }
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    Object& m_object;
};

}  // namespace kest::core
