// Definitions and severities of the CUBE 2.0 model.
#include "Cube.h"

#include <stdexcept>
#include <utility>

namespace cube {

namespace {

// Index of the one region kept outside m_regions, the hidden caller of root call nodes. No list
// can be that long, so ownEntity rejects the region if it is ever passed in.
const std::size_t NOT_LISTED = static_cast<std::size_t>(-1);

// The document holds lines in 32 bits; wider values keep their low bits.
std::int32_t low32(std::int64_t value) {
    // Going through unsigned types makes the cut a plain modulo 2^32: 4294967301 (2^32 + 5)
    // becomes 5, and -1 stays -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace

Metric::Metric(std::size_t index, std::string name, std::string uom, std::string val, std::string url,
               std::string descr, const Metric* parent)
    : m_index(index),
      m_name(std::move(name)),
      m_uom(std::move(uom)),
      m_val(std::move(val)),
      m_url(std::move(url)),
      m_descr(std::move(descr)),
      m_parent(parent) {}

Region::Region(std::size_t index, std::string name, std::int32_t begin, std::int32_t end, std::string url,
               std::string descr, const Module* module)
    : m_index(index),
      m_name(std::move(name)),
      m_begin(begin),
      m_end(end),
      m_url(std::move(url)),
      m_descr(std::move(descr)),
      m_module(module) {}

Cube::Cube() {}

Cube::~Cube() {}

// Takes ownership of entity. Callers build it with owned.size() as its index just before the call,
// so index and position agree in both vectors. Growth moves only the pointers, so addresses
// already handed out stay valid.
template <class T>
T* Cube::add(Store<T>& store, T* entity) {
    store.owned.emplace_back(entity);
    store.view.push_back(entity);
    return entity;
}

template <class T>
T* Cube::ownEntity(const Store<T>& store, const T* entity, const char* what) {
    // The bounds test must come before the lookup. An entity of another model may carry an index
    // that is valid here, say 2, but slot 2 then holds a different address and the comparison
    // fails.
    if (entity == nullptr || entity->m_index >= store.owned.size() || store.owned[entity->m_index].get() != entity) {
        throw std::invalid_argument(std::string("cube::Cube: the ") + what + " is not an entity of this model");
    }
    // Returning the owned pointer gives the model write access to an entity that callers only hold
    // as const.
    return store.owned[entity->m_index].get();
}

// The map sorts by key, so attributes are listed in key order, not in the order they were defined.
void Cube::def_attr(std::string key, std::string value) { m_attrs[std::move(key)] = std::move(value); }

void Cube::def_mirror(std::string url) { m_mirrors.push_back(std::move(url)); }

const Metric* Cube::def_met(std::string name, std::string uom, std::string val, std::string url, std::string descr,
                            const Metric* parent) {
    // Checked before anything is created, so a rejected parent leaves the model unchanged.
    Metric* up = parent != nullptr ? ownEntity(m_metrics, parent, "parent metric") : nullptr;
    Metric* metric = add(m_metrics, new Metric(m_metrics.owned.size(), std::move(name), std::move(uom), std::move(val),
                                               std::move(url), std::move(descr), up));
    if (up != nullptr) {
        up->m_children.push_back(metric);
    } else {
        m_rootMetrics.push_back(metric);
    }
    return metric;
}

const Module* Cube::def_module(std::string name) {
    return add(m_modules, new Module(m_modules.owned.size(), std::move(name)));
}

const Region* Cube::def_region(std::string name, std::int64_t begin, std::int64_t end, std::string url,
                               std::string descr, const Module* module) {
    const Module* mod = ownEntity(m_modules, module, "module of a region");
    return add(m_regions, new Region(m_regions.owned.size(), std::move(name), low32(begin), low32(end),
                                     std::move(url), std::move(descr), mod));
}

const Cnode* Cube::def_cnode(const Region* callee, const Cnode* parent) {
    const Region* region = ownEntity(m_regions, callee, "callee region");
    Cnode* up = parent != nullptr ? ownEntity(m_cnodes, parent, "parent call node") : nullptr;

    // A child's call site is called from its parent's region but takes the
    // module of the region from which the parent itself is called, as the
    // CUBE 2.0 kit does, so that documents match the kit's for the same
    // definitions; root call nodes are called from one hidden region that
    // carries the first root's module.
    const Region* caller = nullptr;
    // A root call node's site takes the module of its own callee.
    const Module* module = region->m_module;
    if (up == nullptr) {
        // Made once, by the first root, and shared by later ones. With roots A (module 0) and B
        // (module 1), B's site has module 1, but a child of B gets module 0 from this region; a
        // grandchild gets module 1 from B's region.
        if (!m_rootCaller) {
            m_rootCaller.reset(new Region(NOT_LISTED, std::string(), 0, 0, std::string(), std::string(), module));
        }
        caller = m_rootCaller.get();
    } else {
        caller = up->get_callee();
        module = up->m_callsite->m_caller->m_module;
    }

    // Each call node adds exactly one call site, so both lists grow in step and a node's index
    // equals that of its site.
    const Callsite* site = add(m_callsites, new Callsite(m_callsites.owned.size(), -1, module, region, caller));
    Cnode* cnode = add(m_cnodes, new Cnode(m_cnodes.owned.size(), site, up));
    if (up != nullptr) {
        up->m_children.push_back(cnode);
    } else {
        m_rootCnodes.push_back(cnode);
    }
    return cnode;
}

const Machine* Cube::def_mach(std::string name) {
    return add(m_machines, new Machine(m_machines.owned.size(), std::move(name)));
}

const Node* Cube::def_node(std::string name, const Machine* machine) {
    // The machine is needed as non-const here, because the new node is appended to its list.
    Machine* mach = ownEntity(m_machines, machine, "machine of a node");
    Node* node = add(m_nodes, new Node(m_nodes.owned.size(), std::move(name), mach));
    mach->m_nodes.push_back(node);
    return node;
}

const Process* Cube::def_proc(std::string name, std::int32_t rank, const Node* node) {
    Node* owner = ownEntity(m_nodes, node, "node of a process");
    Process* process = add(m_processes, new Process(m_processes.owned.size(), std::move(name), rank, owner));
    owner->m_processes.push_back(process);
    return process;
}

const Thread* Cube::def_thrd(std::string name, std::int32_t rank, const Process* process) {
    Process* owner = ownEntity(m_processes, process, "process of a thread");
    Thread* thread = add(m_threads, new Thread(m_threads.owned.size(), std::move(name), rank, owner));
    owner->m_threads.push_back(thread);
    return thread;
}

// All three checks run before the maps are touched, so a rejected triple leaves no empty row
// behind. For a valid pair the row is created on first use.
Cube::SeverityRow& Cube::rowFor(const Metric* metric, const Cnode* cnode, const Thread* thread) {
    ownEntity(m_metrics, metric, "metric of a severity");
    ownEntity(m_cnodes, cnode, "call node of a severity");
    ownEntity(m_threads, thread, "thread of a severity");
    return m_severities[metric][cnode];
}

void Cube::add_sev(const Metric* metric, const Cnode* cnode, const Thread* thread, double value) {
    // A missing thread entry starts at 0.0, so adding 1.5 and then 2.0 gives 3.5.
    rowFor(metric, cnode, thread)[thread] += value;
}

void Cube::set_sev(const Metric* metric, const Cnode* cnode, const Thread* thread, double value) {
    rowFor(metric, cnode, thread)[thread] = value;
}

// Lookups neither validate nor insert: an entity of another model simply yields 0.0.
double Cube::get_sev(const Metric* metric, const Cnode* cnode, const Thread* thread) const {
    const SeverityRow* row = find_sev_row(metric, cnode);
    if (row == nullptr) return 0.0;
    auto it = row->find(thread);
    return it != row->end() ? it->second : 0.0;
}

const Cube::SeverityRow* Cube::find_sev_row(const Metric* metric, const Cnode* cnode) const {
    auto byMetric = m_severities.find(metric);
    if (byMetric == m_severities.end()) return nullptr;
    auto byCnode = byMetric->second.find(cnode);
    return byCnode != byMetric->second.end() ? &byCnode->second : nullptr;
}

// The map is ordered by call node address, so callers that need definition order must sort by
// get_index().
const std::map<const Cnode*, Cube::SeverityRow>* Cube::find_sev_matrix(const Metric* metric) const {
    auto byMetric = m_severities.find(metric);
    return byMetric != m_severities.end() ? &byMetric->second : nullptr;
}

}  // namespace cube
