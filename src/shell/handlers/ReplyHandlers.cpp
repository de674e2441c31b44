#include "shell/handlers/ReplyHandlers.hpp"

#include "net/channel/MessageHandlerConfig.hpp"
#include "shell/handlers/BizHandler.hpp"
#include "shell/handlers/DailyBonusHandler.hpp"
#include "shell/handlers/HelloWorldHandler.hpp"
#include "shell/handlers/PaymentHandler.hpp"
#include "shell/handlers/UserHandler.hpp"

namespace ruvid::shell {

using namespace protocol;

void registerReplyHandlers(net::MessageHandlerConfig& config) {
    config.addHandler<ScUserSignIn>(UserHandler::handleScUserSignIn);
    config.addHandler<ScPaymentCreateOrder>(PaymentHandler::handleScPaymentCreateOrder);
    config.addHandler<ScPaymentVerifyReceipt>(PaymentHandler::handleScPaymentVerifyReceipt);
    config.addHandler<ScBizCharacterInfo>(BizHandler::handleScBizCharacterInfo);
    config.addHandler<ScBizSaveArchived>(BizHandler::handleScBizSaveArchived);
    config.addHandler<ScBizLoadArchived>(BizHandler::handleScBizLoadArchived);
    config.addHandler<ScDailyBonusInfo>(DailyBonusHandler::handleScDailyBonusInfo);
    config.addHandler<ScHelloWorld>(HelloWorldHandler::handleScHelloWorld);

    // Expected, but of no consequence.
    config.addHandler<ScUserSignUp>({});
    config.addHandler<ScUserSocialConnect>({});
}

} // namespace ruvid::shell
