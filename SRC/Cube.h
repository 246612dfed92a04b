// In-memory CUBE 2.0 performance-data model behind the CUBE log: a metric
// tree, a program tree (modules, regions, call sites, call nodes), a system
// tree (machines, nodes, processes, threads) and a sparse table of severities
// per (metric, call node, thread). It only grows: nothing is merged, renamed
// or removed, and the same name defined twice gives two entities.
#ifndef CUBE_CUBE_H
#define CUBE_CUBE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace cube {

class Cube;

// The entities are made and owned by a Cube only; they carry no ids, since the
// writer numbers them afresh at every write. Each knows its place in its
// model's list, which lets the model tell its own entities from strangers.

class Metric {
public:
    // Its place in the model's list of its kind (definition order).
    std::size_t get_index() const { return m_index; }
    const std::string& get_name() const { return m_name; }
    const std::string& get_uom() const { return m_uom; }
    const std::string& get_val() const { return m_val; }
    const std::string& get_url() const { return m_url; }
    const std::string& get_descr() const { return m_descr; }
    const Metric* get_parent() const { return m_parent; }
    const std::vector<const Metric*>& get_children() const { return m_children; }

private:
    friend class Cube;
    Metric(std::size_t index, std::string name, std::string uom, std::string val, std::string url, std::string descr,
           const Metric* parent);

    std::size_t m_index;
    std::string m_name;
    std::string m_uom;
    std::string m_val;
    std::string m_url;
    std::string m_descr;
    const Metric* m_parent;
    std::vector<const Metric*> m_children;
};

class Module {
public:
    // Its place in the model's list of its kind (definition order).
    std::size_t get_index() const { return m_index; }
    const std::string& get_name() const { return m_name; }

private:
    friend class Cube;
    Module(std::size_t index, std::string name) : m_index(index), m_name(std::move(name)) {}

    std::size_t m_index;
    std::string m_name;
};

class Region {
public:
    // Its place in the model's list of its kind (definition order).
    std::size_t get_index() const { return m_index; }
    const std::string& get_name() const { return m_name; }
    std::int32_t get_begin() const { return m_begin; }
    std::int32_t get_end() const { return m_end; }
    const std::string& get_url() const { return m_url; }
    const std::string& get_descr() const { return m_descr; }
    const Module* get_mod() const { return m_module; }

private:
    friend class Cube;
    Region(std::size_t index, std::string name, std::int32_t begin, std::int32_t end, std::string url,
           std::string descr, const Module* module);

    std::size_t m_index;
    std::string m_name;
    std::int32_t m_begin;
    std::int32_t m_end;
    std::string m_url;
    std::string m_descr;
    const Module* m_module;
};

class Callsite {
public:
    // Its place in the model's list of its kind (definition order).
    std::size_t get_index() const { return m_index; }
    std::int32_t get_line() const { return m_line; }
    const Module* get_mod() const { return m_module; }
    const Region* get_callee() const { return m_callee; }
    const Region* get_caller() const { return m_caller; }

private:
    friend class Cube;
    Callsite(std::size_t index, std::int32_t line, const Module* module, const Region* callee, const Region* caller)
        : m_index(index), m_line(line), m_module(module), m_callee(callee), m_caller(caller) {}

    std::size_t m_index;
    std::int32_t m_line;
    const Module* m_module;
    const Region* m_callee;
    const Region* m_caller;
};

class Cnode {
public:
    // Its place in the model's list of its kind (definition order).
    std::size_t get_index() const { return m_index; }
    const Callsite* get_callsite() const { return m_callsite; }
    const Region* get_callee() const { return m_callsite->get_callee(); }
    const Cnode* get_parent() const { return m_parent; }
    const std::vector<const Cnode*>& get_children() const { return m_children; }

private:
    friend class Cube;
    Cnode(std::size_t index, const Callsite* callsite, const Cnode* parent)
        : m_index(index), m_callsite(callsite), m_parent(parent) {}

    std::size_t m_index;
    const Callsite* m_callsite;
    const Cnode* m_parent;
    std::vector<const Cnode*> m_children;
};

class Thread;
class Process;
class Node;

class Machine {
public:
    const std::string& get_name() const { return m_name; }
    const std::vector<const Node*>& get_nodes() const { return m_nodes; }

private:
    friend class Cube;
    Machine(std::size_t index, std::string name) : m_index(index), m_name(std::move(name)) {}

    std::size_t m_index;
    std::string m_name;
    std::vector<const Node*> m_nodes;
};

class Node {
public:
    const std::string& get_name() const { return m_name; }
    const Machine* get_machine() const { return m_machine; }
    const std::vector<const Process*>& get_processes() const { return m_processes; }

private:
    friend class Cube;
    Node(std::size_t index, std::string name, const Machine* machine)
        : m_index(index), m_name(std::move(name)), m_machine(machine) {}

    std::size_t m_index;
    std::string m_name;
    const Machine* m_machine;
    std::vector<const Process*> m_processes;
};

class Process {
public:
    const std::string& get_name() const { return m_name; }
    std::int32_t get_rank() const { return m_rank; }
    const Node* get_node() const { return m_node; }
    const std::vector<const Thread*>& get_threads() const { return m_threads; }

private:
    friend class Cube;
    Process(std::size_t index, std::string name, std::int32_t rank, const Node* node)
        : m_index(index), m_name(std::move(name)), m_rank(rank), m_node(node) {}

    std::size_t m_index;
    std::string m_name;
    std::int32_t m_rank;
    const Node* m_node;
    std::vector<const Thread*> m_threads;
};

class Thread {
public:
    // Its place in the model's list of its kind (definition order).
    std::size_t get_index() const { return m_index; }
    const std::string& get_name() const { return m_name; }
    std::int32_t get_rank() const { return m_rank; }
    const Process* get_process() const { return m_process; }

private:
    friend class Cube;
    Thread(std::size_t index, std::string name, std::int32_t rank, const Process* process)
        : m_index(index), m_name(std::move(name)), m_rank(rank), m_process(process) {}

    std::size_t m_index;
    std::string m_name;
    std::int32_t m_rank;
    const Process* m_process;
};

// The model. Every definition returns a pointer that stays valid as long as
// the model lives; passing a pointer that this model did not return (or null
// where an entity is required) throws std::invalid_argument instead of
// silently tying two models together.
class Cube {
public:
    // The severities of one (metric, call node) pair by thread; a thread
    // missing from it was never set.
    using SeverityRow = std::map<const Thread*, double>;

    Cube();
    ~Cube();
    Cube(const Cube&) = delete;
    Cube& operator=(const Cube&) = delete;
    Cube(Cube&&) = default;
    Cube& operator=(Cube&&) = default;

    // A key that exists already gets the new value.
    void def_attr(std::string key, std::string value);
    void def_mirror(std::string url);

    // A null parent makes a root metric.
    const Metric* def_met(std::string name, std::string uom, std::string val, std::string url, std::string descr,
                          const Metric* parent);
    const Module* def_module(std::string name);
    // The lines are kept in 32 bits, as the document holds them.
    const Region* def_region(std::string name, std::int64_t begin, std::int64_t end, std::string url,
                             std::string descr, const Module* module);
    // Also defines the call node's own call site (line -1); a null parent
    // makes a root call node.
    const Cnode* def_cnode(const Region* callee, const Cnode* parent);
    const Machine* def_mach(std::string name);
    const Node* def_node(std::string name, const Machine* machine);
    const Process* def_proc(std::string name, std::int32_t rank, const Node* node);
    const Thread* def_thrd(std::string name, std::int32_t rank, const Process* process);

    // A triple never set counts as 0.
    void add_sev(const Metric* metric, const Cnode* cnode, const Thread* thread, double value);
    void set_sev(const Metric* metric, const Cnode* cnode, const Thread* thread, double value);
    double get_sev(const Metric* metric, const Cnode* cnode, const Thread* thread) const;
    // Null when no severity of the pair was ever set.
    const SeverityRow* find_sev_row(const Metric* metric, const Cnode* cnode) const;
    // The severities of one metric by call node; null when none was set.
    const std::map<const Cnode*, SeverityRow>* find_sev_matrix(const Metric* metric) const;

    // Every list keeps definition order.
    const std::map<std::string, std::string>& get_attrs() const { return m_attrs; }
    const std::vector<std::string>& get_mirrors() const { return m_mirrors; }
    const std::vector<const Metric*>& get_root_metrics() const { return m_rootMetrics; }
    const std::vector<const Metric*>& get_metrics() const { return m_metrics.view; }
    const std::vector<const Module*>& get_modules() const { return m_modules.view; }
    const std::vector<const Region*>& get_regions() const { return m_regions.view; }
    const std::vector<const Callsite*>& get_callsites() const { return m_callsites.view; }
    const std::vector<const Cnode*>& get_root_cnodes() const { return m_rootCnodes; }
    const std::vector<const Cnode*>& get_cnodes() const { return m_cnodes.view; }
    const std::vector<const Machine*>& get_machines() const { return m_machines.view; }
    const std::vector<const Thread*>& get_threads() const { return m_threads.view; }

private:
    // The owning list of one kind together with the read-only view handed out.
    template <class T>
    struct Store {
        std::vector<std::unique_ptr<T>> owned;
        std::vector<const T*> view;
    };

    template <class T>
    static T* add(Store<T>& store, T* entity);
    template <class T>
    static T* ownEntity(const Store<T>& store, const T* entity, const char* what);
    SeverityRow& rowFor(const Metric* metric, const Cnode* cnode, const Thread* thread);

    std::map<std::string, std::string> m_attrs;
    std::vector<std::string> m_mirrors;
    Store<Metric> m_metrics;
    std::vector<const Metric*> m_rootMetrics;
    Store<Module> m_modules;
    Store<Region> m_regions;
    Store<Callsite> m_callsites;
    Store<Cnode> m_cnodes;
    std::vector<const Cnode*> m_rootCnodes;
    // The region from which root call nodes are called; never written.
    std::unique_ptr<Region> m_rootCaller;
    Store<Machine> m_machines;
    Store<Node> m_nodes;
    Store<Process> m_processes;
    Store<Thread> m_threads;
    std::map<const Metric*, std::map<const Cnode*, SeverityRow>> m_severities;
};

// Writes the whole model as one CUBE 2.0 XML document (CubeWriter.cpp). The
// model is left unchanged; the stream's precision is left at 12.
std::ostream& operator<<(std::ostream& os, const Cube& cube);

}  // namespace cube

#endif
