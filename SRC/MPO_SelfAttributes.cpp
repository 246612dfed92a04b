/*
 * Keeps the keys of the attributes set on MPI_COMM_SELF and deletes them in reverse order on
 * request. Setting and removing call the library first and change the list only on success, so a
 * refused call leaves the order as it was.
 */
#include "MPO_SelfAttributes.h"

#include <algorithm>
#include <vector>

#include "MPO_Errhandlers.h"
#include "mpo-world.h"

namespace MPO {

namespace {

// Made at its first use, so that nothing depends on the order in which
// static objects are built.
std::vector<int>& setKeys() {
    static std::vector<int> keys;
    return keys;
}

void forget(int keyval) {
    std::vector<int>& keys = setKeys();
    keys.erase(std::remove(keys.begin(), keys.end(), keyval), keys.end());
}

}  // namespace

int MPO_SelfAttributes::set(int (*real)(MPI_Comm, int, void*), MPI_Comm comm, int keyval, void* value) {
    const int result = real(mapWorld(comm), keyval, value);
    if (result == MPI_SUCCESS && comm == MPI_COMM_SELF) {
        // Dropping the key first keeps it in the list once, at its latest place: after 1, 2 and 1
        // again the list is 2, 1.
        forget(keyval);
        setKeys().push_back(keyval);
    }
    return result;
}

int MPO_SelfAttributes::remove(int (*real)(MPI_Comm, int), MPI_Comm comm, int keyval) {
    const int result = real(mapWorld(comm), keyval);
    if (result == MPI_SUCCESS && comm == MPI_COMM_SELF) forget(keyval);
    return result;
}

void MPO_SelfAttributes::deleteAll() {
    std::vector<int>& keys = setKeys();
    if (keys.empty()) return;
    MPI_Errhandler held = MPI_ERRHANDLER_NULL;
    PMPI_Comm_get_errhandler(MPI_COMM_SELF, &held);
    PMPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    while (!keys.empty()) {
        const int keyval = keys.back();
        // The key leaves the list before its delete callback runs, because the callback may set an
        // attribute and so append to this same list.
        keys.pop_back();
        PMPI_Comm_delete_attr(MPI_COMM_SELF, keyval);
    }
    if (held == MPI_ERRHANDLER_NULL) return;
    PMPI_Comm_set_errhandler(MPI_COMM_SELF, held);
    // The query took a reference of its own.
    if (!MPO_Errhandlers::isPredefined(held)) PMPI_Errhandler_free(&held);
}

}  // namespace MPO
