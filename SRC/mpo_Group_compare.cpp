/*
 * Checks both groups and records their usage before the real comparison.
 */
#include "mpo_Group_compare.h"

namespace MPO {

int MPO_Group_compare::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Group_compare(group1, group2, result);
}

}  // namespace MPO
