// A channel that carries nothing, for tests that build a debug server only
// for its texts or its log.
#ifndef TEPLAX_TEST_NO_CHANNEL_H
#define TEPLAX_TEST_NO_CHANNEL_H

#include "mpo-messenger.h"

class NoChannel : public MPO::Messenger {
public:
    int poll(int&) override { return 0; }
    int sendId(int, int) override { return 0; }
    int receiveId(int&, int) override { return 0; }
    int sendGroup(int, int, const MPO::MPO_Object*, int) override { return 0; }
    int receiveGroup(MPO::MPO_ChannelGroup&) override { return 0; }
};

#endif
