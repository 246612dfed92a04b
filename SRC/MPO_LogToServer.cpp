#include "MPO_LogToServer.h"

#include "mpo-messenger.h"
#include "mpo_MsgObject.h"

namespace MPO {

int MPO_LogToServer::getMsg(MPO_MsgObject& msg) {
    our_channel.sendGroup(msg.getFamilyId(), msg.getId(), &msg, -1);
    if (msg.getMsgType() == MPO_MSG_TYPE_ERROR) {
        int acknowledgement = -1;
        our_channel.receiveId(acknowledgement, -1);
    }
    return 1;
}

}  // namespace MPO
