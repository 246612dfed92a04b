// The predefined handles of one kind in the order in which start-up named
// them.  Every process names them in the same order, while the handles
// themselves are addresses that differ from process to process: a
// predefined handle crosses the channel as its place in this order.
#ifndef MPO_PREDEFINEDORDER_H
#define MPO_PREDEFINEDORDER_H

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace MPO {

template <class Handle>
class MPO_PredefinedOrder {
public:
    // A handle named twice keeps its first place.
    void add(Handle handle) {
        if (m_places.emplace(handle, static_cast<int32_t>(m_handles.size())).second) m_handles.push_back(handle);
    }
    // The handle's place, or -1 for a handle start-up did not name.
    int32_t placeOf(Handle handle) const {
        auto it = m_places.find(handle);
        return it == m_places.end() ? -1 : it->second;
    }
    // The handle at a place; false for a place that holds none.
    bool handleAt(int32_t place, Handle& handle) const {
        if (place < 0 || static_cast<size_t>(place) >= m_handles.size()) return false;
        handle = m_handles[static_cast<size_t>(place)];
        return true;
    }
    void clear() {
        m_handles.clear();
        m_places.clear();
    }

private:
    std::vector<Handle> m_handles;
    std::unordered_map<Handle, int32_t> m_places;
};

}  // namespace MPO

#endif
