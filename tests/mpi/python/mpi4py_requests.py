"""An mpi4py program's requests under the checker, 2 clients: a
non-blocking send of a Python object, buffers sent and received with
MPI.Request.Waitall, a non-blocking barrier and reduction, a persistent
pair started three times and freed, and matched receives (mprobe, improbe
with irecv).  A correct program: nothing is judged wrong and nothing is
left.
@np 3
@preload
@exit 0
@no-findings
@reject Requests!
@expect-count 1 End of Logfile
@stdout rank 0: mpi4py requests ok
@stdout rank 1: mpi4py requests ok
"""
import array
from mpi4py import MPI
comm = MPI.COMM_WORLD
rank = comm.Get_rank()
other = 1 - rank
ok = True
# Python object messages, non-blocking.
r = comm.isend({"from": rank}, dest=other, tag=1)
got = comm.recv(source=other, tag=1)
r.wait()
ok &= got == {"from": other}
# Buffers, several requests, waitall and testall.
out = array.array("i", [rank] * 4)
inn = array.array("i", [-1] * 4)
reqs = [comm.Irecv([inn, 2, MPI.INT], source=other, tag=2), comm.Isend([out, 2, MPI.INT], dest=other, tag=2)]
MPI.Request.Waitall(reqs)
ok &= inn[0] == other
# Non-blocking collectives and a persistent pair.
b = comm.Ibarrier()
b.Wait()
s = array.array("i", [rank + 1])
t = array.array("i", [0])
a = comm.Iallreduce(s, t, op=MPI.SUM)
while not a.Test():
    pass
ok &= t[0] == 3
p = [comm.Send_init([out, 1, MPI.INT], dest=other, tag=3), comm.Recv_init([inn, 1, MPI.INT], source=other, tag=3)]
for _ in range(3):
    MPI.Prequest.Startall(p)
    MPI.Request.Waitall(p)
for q in p:
    q.Free()
# Matched probe and receive.
comm.send(rank, dest=other, tag=4)
m = comm.mprobe(source=other, tag=4)
ok &= m.recv() == other
comm.send(rank, dest=other, tag=5)
m = comm.improbe(source=other, tag=5)
while m is None:
    m = comm.improbe(source=other, tag=5)
rq = m.irecv()
ok &= rq.wait() == other
comm.Barrier()
if ok:
    print("rank %d: mpi4py requests ok" % rank, flush=True)
