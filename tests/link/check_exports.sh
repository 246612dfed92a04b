#!/usr/bin/env bash
# The shared library must define exactly the 129 plain MPI entry points, the
# 125 source-information ones, the pass-through entry points of the MPI
# version it was built against and the two switch functions, no more and no
# fewer.  The expected names are listed here by hand, not read from the
# library's own tables, so that a row lost from a table is caught.
# Usage: check_exports.sh LIBRARY MPI_MAJOR MPI_MINOR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 LIBRARY MPI_MAJOR MPI_MINOR"; exit 2; }
lib=$1
mpi_version=$(( $2 * 100 + $3 ))
actual=$(nm -D --defined-only "$lib" | awk '$2=="T"{print $3}' | grep -E '^(MPI_|teplax_)' | sort)

plain="Abort Address Allgather Allgatherv Allreduce Alltoall Alltoallv Attr_delete Attr_get Attr_put Barrier
Bcast Bsend Bsend_init Buffer_attach Buffer_detach Cancel Cart_coords Cart_create Cart_get Cart_map Cart_rank
Cart_shift Cart_sub Cartdim_get Comm_compare Comm_create Comm_dup Comm_free Comm_group Comm_rank
Comm_remote_group Comm_remote_size Comm_size Comm_split Comm_test_inter Dims_create Errhandler_create
Errhandler_free Errhandler_get Errhandler_set Error_class Error_string Finalize Gather Gatherv Get_count
Get_elements Get_processor_name Get_version Graph_create Graph_get Graph_map Graph_neighbors
Graph_neighbors_count Graphdims_get Group_compare Group_difference Group_excl Group_free Group_incl
Group_intersection Group_range_excl Group_range_incl Group_rank Group_size Group_translate_ranks Group_union
Ibsend Init Init_thread Initialized Intercomm_create Intercomm_merge Iprobe Irecv Irsend Isend Issend
Keyval_create Keyval_free Op_create Op_free Pack Pack_size Probe Recv Recv_init Reduce Reduce_scatter
Request_free Rsend Rsend_init Scan Scatter Scatterv Send Send_init Sendrecv Sendrecv_replace Ssend Ssend_init
Start Startall Test Test_cancelled Testall Testany Testsome Topo_test Type_commit Type_contiguous Type_extent
Type_free Type_hindexed Type_hvector Type_indexed Type_lb Type_size Type_struct Type_ub Type_vector Unpack
Wait Waitall Waitany Waitsome Wtick Wtime"
no_sourceinfo=" Group_range_excl Group_range_incl Wtime Wtick "

# The calls beyond MPI-1.2 that take a communicator, make a handle or may
# block on a message, window or file, each with the MPI version that
# brought it (MAJOR*100+MINOR).
passthrough="
200 Alltoallw Exscan Comm_set_attr Comm_get_attr Comm_delete_attr Comm_set_name Comm_get_name
200 Comm_create_errhandler Comm_set_errhandler Comm_get_errhandler Comm_call_errhandler Comm_c2f
200 Comm_spawn Comm_spawn_multiple Comm_accept Comm_connect Comm_join Comm_get_parent Comm_disconnect
200 Win_create Win_get_group File_open File_get_group
200 Type_create_hvector Type_create_hindexed Type_create_indexed_block Type_create_struct
200 Type_create_resized Type_create_subarray Type_create_darray Type_create_f90_real
200 Type_create_f90_complex Type_create_f90_integer Type_dup
202 Reduce_scatter_block Dist_graph_create Dist_graph_create_adjacent Dist_graph_neighbors_count
202 Dist_graph_neighbors
300 Improbe Mprobe Ibarrier Ibcast Igather Igatherv Iscatter Iscatterv Iallgather Iallgatherv
300 Ialltoall Ialltoallv Ialltoallw Ireduce Iallreduce Ireduce_scatter_block Ireduce_scatter Iscan
300 Iexscan Comm_dup_with_info Comm_idup Comm_create_group Comm_split_type Comm_set_info
300 Comm_get_info Neighbor_allgather Neighbor_allgatherv Neighbor_alltoall Neighbor_alltoallv
300 Neighbor_alltoallw Ineighbor_allgather Ineighbor_allgatherv Ineighbor_alltoall
300 Ineighbor_alltoallv Ineighbor_alltoallw Win_allocate Win_allocate_shared Win_create_dynamic
300 Type_create_hindexed_block
200 Type_get_contents File_get_view Type_match_size Win_create_errhandler File_create_errhandler
200 Win_get_errhandler File_get_errhandler Win_set_errhandler File_set_errhandler
200 Comm_create_keyval Type_create_keyval Win_create_keyval
200 Win_fence Win_start Win_complete Win_wait Win_lock Win_unlock Win_free
300 Mrecv Win_lock_all Win_unlock_all Win_flush Win_flush_all
200 File_close File_set_view File_set_size File_preallocate File_set_info File_set_atomicity
200 File_sync File_seek_shared File_read_all File_write_all File_read_at_all File_write_at_all
200 File_read_ordered File_write_ordered File_read_all_begin File_read_all_end
200 File_write_all_begin File_write_all_end File_read_at_all_begin File_read_at_all_end
200 File_write_at_all_begin File_write_at_all_end File_read_ordered_begin File_read_ordered_end
200 File_write_ordered_begin File_write_ordered_end
300 Imrecv Rput Rget Raccumulate Rget_accumulate
200 File_iread File_iwrite File_iread_at File_iwrite_at File_iread_shared File_iwrite_shared Grequest_start
301 File_iread_all File_iwrite_all File_iread_at_all File_iwrite_at_all"
passed=$(echo "$passthrough" | awk -v v="$mpi_version" 'NF && $1 <= v { for (i = 2; i <= NF; ++i) print $i }')
n_all=$(echo "$passthrough" | awk 'NF { n += NF - 1 } END { print n }')
[ "$n_all" -eq 144 ] || { echo "test list has $n_all pass-through names, not 144"; exit 1; }

expected=$( {
  for n in $plain; do
    echo "MPI_$n"
    case "$no_sourceinfo" in *" $n "*) ;; *) echo "MPI_SOURCEINFO_$n" ;; esac
  done
  for n in $passed; do echo "MPI_$n"; done
  echo teplax_get_state
  echo teplax_set_state
} | sort)

n_plain=$(echo $plain | wc -w)
n_si=$(echo "$expected" | grep -c '^MPI_SOURCEINFO_' || true)
[ "$n_plain" -eq 129 ] || { echo "test list has $n_plain plain names, not 129"; exit 1; }
[ "$n_si" -eq 125 ] || { echo "test list has $n_si source-information names, not 125"; exit 1; }

if [ "$actual" != "$expected" ]; then
  echo "exported entry points differ (< expected, > library):"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "$(echo "$expected" | wc -l) entry points exported as expected, $(echo "$passed" | wc -w) of them pass-through:"
echo $passed
