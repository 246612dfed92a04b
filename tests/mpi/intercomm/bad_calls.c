/* Intercommunicator calls with bad arguments, one scenario per case (the
 * program's argument), 4 clients.  Where the local communicator is
 * MPI_COMM_SELF every client is a local leader, paired with the client two
 * ranks away; every finding is made on every client that makes it, and
 * the real call still runs (errors return).
@np 5
@exit 0
@case remote_queries_on_intracommunicator
@args intra
@expect-count 4 ERROR: MPI_Comm_remote_size: Communicator is no inter-communicator !
@expect-count 4 ERROR: MPI_Comm_remote_group: Communicator is no inter-communicator !
@expect-count 4 ERROR: MPI_Intercomm_merge: Communicator is no inter-communicator !
@expect-count 12 Error from rank
@reject MPI_Comm_test_inter:
@stdout after intra
@case queries_on_comm_null
@args null
@expect-count 4 ERROR: MPI_Comm_remote_size: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Intercomm_merge: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Comm_test_inter: Communicator is MPI_COMM_NULL!
@expect-count 12 Error from rank
@reject no inter-communicator
@stdout after null
@case unknown_communicator
@args unknown
@expect-count 4 ERROR: MPI_Comm_remote_group :Communicator is not valid!
@expect-count 4 ERROR: MPI_Comm_test_inter : Communicator is not valid!
@expect-count 8 Error from rank
@reject no inter-communicator
@case local_leader_out_of_range
@args local_leader
@expect-count 4 ERROR: MPI_Intercomm_create: Local_leader out of local_comm!
@expect-count 4 ERROR: MPI_Intercomm_create: Local_leader is MPI_ANY_SOURCE! Not allowed in this call.
@expect-count 4 ERROR: MPI_Intercomm_create: Local_leader less than 0 !
@expect-count 12 Error from rank
@reject Remote_leader
@case remote_leader_out_of_range
@args remote_leader
@expect-count 4 ERROR: MPI_Intercomm_create: Remote_leader is out of peer_comm!
@expect-count 4 ERROR: MPI_Intercomm_create: Remote_leader is MPI_ANY_SOURCE! Not allowed in this call.
@expect-count 4 ERROR: MPI_Intercomm_create: Remote_leader less than 0 !
@expect-count 12 Error from rank
@reject Local_leader
@case peer_null_at_the_leader
@args peer_null
@expect-count 4 ERROR: MPI_Intercomm_createArgument peer_comm: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Intercomm_create: Local_leader does not belong to peer_comm!
@expect-count 8 Error from rank
@reject Remote_leader
@case peer_and_remote_leader_not_judged_elsewhere
@args elsewhere
@reject Error from rank
@reject Warning from rank
@stdout made 8
@case local_comm_is_intercommunicator
@args local_inter
@expect-count 4 ERROR: MPI_Intercomm_createArgument local_comm: Communicator is inter-communicator, but should be intra-communicator!
@expect-count 4 Error from rank
@case tags
@args tags
@expect-count 4 ERROR: MPI_Intercomm_create: Tag is MPI_ANY_TAG which is not allowed in this call!
@expect-count 4 ERROR: MPI_Intercomm_create: Tag = -2 less than 0!
@expect-count 8 ERROR: MPI_Intercomm_create: Remote_leader is out of peer_comm!
@expect-count 4 WARNING: MPI_Intercomm_create: Tag = 40000 greater than 32767 ! MPI only guarantees tags up to this.
@expect-count 4 THIS implementation allows tags up to 2147483647.
@expect-count 16 Error from rank
@expect-count 4 Warning from rank
@reject Tag = 32767
@stdout made 2
@case tags_errors_only
@args tags
@env TEPLAX_DEBUG_MODE=0
@expect-count 16 Error from rank
@reject Warning from rank
@case histories_of_both_communicators
@args history
@expect-count 4 WARNING: MPI_Intercomm_create: Tag = 40000 greater than 32767 !
@expect-count 4 Argument: local_comm
@expect-count 4 Argument: peer_comm
@regex Argument: local_comm\n\nInformation for Resource of type MPI_Comm:\ncreated at bad_calls.c line: 30\n.*?Argument: peer_comm\n\nInformation for Resource of type MPI_Comm:\ncreated at bad_calls.c line: 31\n
@expect-count 4 ERROR: MPI_Graphdims_get: Communicator has no graph structure ! 
@regex ERROR: MPI_Graphdims_get: Communicator has no graph structure ! \n\nArgument: comm\n\nInformation for Resource of type MPI_Comm:\ncreated at bad_calls.c line: 32\ndepends upon the following resources: \nbad_calls.c line: 30\nnot yet freed.
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    if (!strcmp(what, "history"))
        MPI_SOURCEINFO_Init(&argc, &argv, 1, "bad_calls.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Errhandler_set(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    const int partner = (rank + 2) % 4, left = rank < 2;
    MPI_Comm half, inter = MPI_COMM_NULL, other = MPI_COMM_NULL, merged;
    MPI_Group group;
    int n = -1, flag = -1;
    if (!strcmp(what, "history"))
        MPI_SOURCEINFO_Comm_split(MPI_COMM_WORLD, left, rank, &half, 30, "bad_calls.c");
    else
        MPI_Comm_split(MPI_COMM_WORLD, left, rank, &half);

    if (!strcmp(what, "intra")) {
        MPI_Comm_test_inter(MPI_COMM_WORLD, &flag);
        MPI_Comm_remote_size(MPI_COMM_WORLD, &n);
        MPI_Comm_remote_group(MPI_COMM_WORLD, &group);
        MPI_Intercomm_merge(MPI_COMM_WORLD, 0, &merged);
        if (rank == 0 && flag == 0) printf("after intra\n");
    } else if (!strcmp(what, "null")) {
        MPI_Comm_remote_size(MPI_COMM_NULL, &n);
        MPI_Intercomm_merge(MPI_COMM_NULL, 0, &merged);
        MPI_Comm_test_inter(MPI_COMM_NULL, &flag);
        if (rank == 0) printf("after null\n");
    } else if (!strcmp(what, "unknown")) {
        /* A live communicator the checker never saw. */
        MPI_Comm unseen;
        teplax_set_state(1);
        MPI_Comm_dup(MPI_COMM_SELF, &unseen);
        MPI_Comm_set_errhandler(unseen, MPI_ERRORS_RETURN);
        teplax_set_state(0);
        MPI_Comm_remote_group(unseen, &group);
        MPI_Comm_test_inter(unseen, &flag);
        teplax_set_state(1);
        MPI_Comm_free(&unseen);
        teplax_set_state(0);
    } else if (!strcmp(what, "local_leader")) {
        /* Every process of the local communicator refuses these at once. */
        const int remote = left ? 2 : 0;
        MPI_Intercomm_create(half, 2, MPI_COMM_WORLD, remote, 7, &inter);
        MPI_Intercomm_create(half, MPI_ANY_SOURCE, MPI_COMM_WORLD, remote, 7, &inter);
        MPI_Intercomm_create(half, -3, MPI_COMM_WORLD, remote, 7, &inter);
    } else if (!strcmp(what, "remote_leader")) {
        MPI_Intercomm_create(MPI_COMM_SELF, 0, MPI_COMM_WORLD, size, 7, &inter);
        MPI_Intercomm_create(MPI_COMM_SELF, 0, MPI_COMM_WORLD, MPI_ANY_SOURCE, 7, &inter);
        MPI_Intercomm_create(MPI_COMM_SELF, 0, MPI_COMM_WORLD, -3, 7, &inter);
    } else if (!strcmp(what, "peer_null")) {
        MPI_Intercomm_create(MPI_COMM_SELF, 0, MPI_COMM_NULL, partner, 7, &inter);
    } else if (!strcmp(what, "elsewhere")) {
        /* The leaders (world ranks 0 and 2) name each other; the others
         * pass what the MPI standard lets them pass. */
        const int leader = rank == 0 || rank == 2;
        MPI_Intercomm_create(half, 0, leader ? MPI_COMM_WORLD : MPI_COMM_NULL, leader ? 2 - rank : MPI_ANY_SOURCE, 7,
                             &inter);
        MPI_Comm_remote_size(inter, &n);
        MPI_Allreduce(MPI_IN_PLACE, &n, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD);
        if (rank == 0) printf("made %d\n", n);
        MPI_Comm_free(&inter);
    } else if (!strcmp(what, "local_inter")) {
        MPI_Intercomm_create(half, 0, MPI_COMM_WORLD, left ? 2 : 0, 7, &inter);
        MPI_Intercomm_create(inter, 0, MPI_COMM_WORLD, left ? 2 : 0, 8, &other);
        MPI_Comm_free(&inter);
    } else if (!strcmp(what, "tags")) {
        /* The library would take MPI_ANY_TAG and -2 and then fail in its
         * exchange between the leaders: a remote leader out of range makes
         * it refuse those calls at once. */
        const int tags[4] = {MPI_ANY_TAG, -2, 40000, 32767};
        int made = 0;
        for (int i = 0; i < 4; ++i) {
            MPI_Intercomm_create(MPI_COMM_SELF, 0, MPI_COMM_WORLD, tags[i] < 0 ? size : partner, tags[i], &inter);
            if (inter != MPI_COMM_NULL) {
                ++made;
                MPI_Comm_free(&inter);
            }
        }
        if (rank == 0) printf("made %d\n", made);
    } else if (!strcmp(what, "history")) {
        /* The new intercommunicator depends on the local communicator
         * (line 30), not on the peer (line 31). */
        MPI_Comm peer;
        int nodes, edges;
        MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &peer, 31, "bad_calls.c");
        MPI_SOURCEINFO_Intercomm_create(half, 0, peer, left ? 2 : 0, 40000, &inter, 32, "bad_calls.c");
        MPI_SOURCEINFO_Graphdims_get(inter, &nodes, &edges, 33, "bad_calls.c");
        MPI_Comm_free(&inter);
        MPI_Comm_free(&peer);
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Comm_free(&half);
    MPI_Finalize();
    return 0;
}
