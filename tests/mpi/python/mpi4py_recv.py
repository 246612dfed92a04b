"""An mpi4py program loads the checker through LD_PRELOAD: comm.recv takes
a Python object with the matched probe and receive (MPI_Mprobe, MPI_Mrecv),
which pass through unchecked but count as blocking.  Two processes that
each receive first from the other are a deadlock, reported once and naming
MPI_Mprobe; a late sender is none.
@np 3
@preload
@case recv_from_each_other
@args each_other
@exit timeout
@seconds 8
@stderr-count 1 WARNING: all clients are pending! (Details see the LogFile)
@expect-count 1 Error global message with  Text: WARNING: all clients are pending!
@regex on node 0:\n(?: timestamp \d+: .*\n\n)* timestamp \d+: MPI_Mprobe\n\n\nLast calls
@regex on node 1:\n(?: timestamp \d+: .*\n\n)* timestamp \d+: MPI_Mprobe\n\n\n
@case late_sender
@args late_sender
@exit 0
@seconds 40
@no-findings
@reject all clients are pending
"""
import sys
import time

from mpi4py import MPI

comm = MPI.COMM_WORLD
rank = comm.Get_rank()
other = 1 - rank
if sys.argv[1] == "each_other":
    got = comm.recv(source=other, tag=7)
    comm.send({"from": rank}, dest=other, tag=7)
else:
    if rank == 1:
        time.sleep(3)
        comm.send({"from": rank, "data": list(range(10))}, dest=0, tag=8)
    elif comm.recv(source=1, tag=8)["data"] != list(range(10)):
        sys.exit(1)
