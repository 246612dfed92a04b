"""An mpi4py program under the checker, 2 clients: the collectives of
Python objects (which cache a duplicate of the communicator as an
attribute and free it in the attribute's delete callback), a collective on
a buffer, and communicators made and freed.  A correct program: nothing is
judged wrong and nothing is left.
@np 3
@preload
@exit 0
@no-findings
@expect-count 1 End of Logfile
@reject all clients are pending
@stdout rank 0: mpi4py ok
@stdout rank 1: mpi4py ok
"""
import array

from mpi4py import MPI

comm = MPI.COMM_WORLD
rank = comm.Get_rank()
size = comm.Get_size()
ok = size == 2

settings = comm.bcast({"steps": 3, "name": "run"} if rank == 0 else None, root=0)
ok &= settings == {"steps": 3, "name": "run"}
ok &= comm.allreduce(rank + 1) == 3
ok &= comm.allreduce([rank], op=MPI.SUM) == [0, 1]
ok &= sorted(comm.allgather(("rank", rank))) == [("rank", 0), ("rank", 1)]

mine = array.array("i", [rank + 1, 10 * (rank + 1)])
total = array.array("i", [0, 0])
comm.Allreduce(mine, total, op=MPI.SUM)
ok &= list(total) == [3, 30]

dup = comm.Dup()
half = dup.Split(color=rank % 2, key=rank)
ok &= half.Get_size() == 1
ok &= half.allreduce(rank) == rank
ok &= dup.bcast("from 1" if rank == 1 else None, root=1) == "from 1"
half.Free()
dup.Free()

if ok:
    print("rank %d: mpi4py ok" % rank, flush=True)
