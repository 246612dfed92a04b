"""An mpi4py program started as one process, as `python3 script.py` starts
it, with the checker loaded through LD_PRELOAD: the import of mpi4py
initialises MPI, the only process would be the server, so nothing of the
script runs after it; that is said on stderr and the run ends with status
1, not as a run that found nothing.
@preload
@exit 1
@stderr-count 1 the last process of the job becomes the debug server. Nothing was run.
@no-file ran.txt
@no-file TeplaxLog.txt
@case without_mpirun
@direct
@case under_mpirun
@np 1
"""
from mpi4py import MPI

with open("ran.txt", "w") as ran:
    ran.write("rank %d of %d\n" % (MPI.COMM_WORLD.Get_rank(), MPI.COMM_WORLD.Get_size()))
