#include "MPO_LogToServer.h"

#include "mpo-messenger.h"
#include "mpo_MsgObject.h"

namespace MPO {

int MPO_LogToServer::getMsg(MPO_MsgObject& msg) {
    // An error is acknowledged once the server has written it.
    if (msg.getMsgType() == MPO_MSG_TYPE_ERROR)
        our_channel.sendGroupAndWait(msg.getFamilyId(), msg.getId(), &msg, -1);
    else
        our_channel.sendGroup(msg.getFamilyId(), msg.getId(), &msg, -1);
    return 1;
}

}  // namespace MPO
