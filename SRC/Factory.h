// Map from a key to a maker of empty objects of one class; the debug server
// rebuilds every received call object through it.
#ifndef MPO_FACTORY_H
#define MPO_FACTORY_H

#include <cstddef>
#include <map>

namespace MPO {

template <class Key, class Base>
class Factory {
public:
    // Registers T under id; the last registration of an id wins.
    template <class T>
    void add(Key id) {
        m_makers[id] = &make<T>;
    }

    // A new, default-built object of the class registered under id, or null.
    Base* create(Key id) const {
        auto it = m_makers.find(id);
        return it == m_makers.end() ? nullptr : it->second();
    }

    bool has(Key id) const { return m_makers.count(id) != 0; }
    std::size_t size() const { return m_makers.size(); }

private:
    template <class T>
    static Base* make() {
        return new T();
    }

    std::map<Key, Base* (*)()> m_makers;
};

}  // namespace MPO

#endif
