#!/usr/bin/env bash
# The shared library must define exactly the 129 plain MPI entry points, the
# 125 source-information ones and the two switch functions, no more and no
# fewer.  The expected names are listed here by hand, not read from the
# library's own table, so that a row lost from the table is caught.
set -euo pipefail
lib=$1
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

expected=$( {
  for n in $plain; do
    echo "MPI_$n"
    case "$no_sourceinfo" in *" $n "*) ;; *) echo "MPI_SOURCEINFO_$n" ;; esac
  done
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
echo "256 entry points exported as expected"
