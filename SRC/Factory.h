// Map from a key to a maker of empty objects of one class; the debug server
// rebuilds every received call object through it.
#ifndef MPO_FACTORY_H
#define MPO_FACTORY_H

#include <map>
#include <memory>

namespace MPO {

template <class Key, class Base>
class Factory {
public:
    class Factory_helper_base {
    public:
        virtual ~Factory_helper_base() {}
        virtual Base* createObject() const = 0;
    };

    template <class T>
    class Factory_helper : public Factory_helper_base {
    public:
        ~Factory_helper() override {}
        Base* createObject() const override { return new T(); }
    };

    // Registers T under the id that a default-built T reports; the last
    // registration of an id wins.
    template <class T>
    void add() {
        T temporary;
        m_helpers[temporary.getId()].reset(new Factory_helper<T>());
    }

    // A new object of the class registered under id, or null.
    Base* create(Key id) const {
        auto it = m_helpers.find(id);
        return it == m_helpers.end() ? nullptr : it->second->createObject();
    }

    bool has(Key id) const { return m_helpers.count(id) != 0; }
    size_t size() const { return m_helpers.size(); }

private:
    std::map<Key, std::unique_ptr<Factory_helper_base>> m_helpers;
};

}  // namespace MPO

#endif
