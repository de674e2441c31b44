/*
 * Gathers the handlers by subject, one executor struct each, and adds them all to one
 * configuration. `addHandler` is given nothing but the function, so the message that a handler
 * answers follows from its parameter type. A new handler needs a line in its executor, and a new
 * executor a place in the list of `registerReplyHandlers`.
 */
#include "shell/handlers/ReplyHandlers.hpp"

#include "net/channel/MessageHandlerConfig.hpp"
#include "shell/handlers/BizHandler.hpp"
#include "shell/handlers/DailyBonusHandler.hpp"
#include "shell/handlers/HelloWorldHandler.hpp"
#include "shell/handlers/PaymentHandler.hpp"
#include "shell/handlers/UserHandler.hpp"

namespace ruvid::shell {

using net::MessageHandlerConfig;

namespace {

struct HelloWorldExecutor {
    static void registerHandler(MessageHandlerConfig& config) {
        config.addHandler(HelloWorldHandler::handleScHelloWorld);
    }
};

struct BizExecutor {
    static void registerHandler(MessageHandlerConfig& config) {
        config.addHandler(BizHandler::handleScBizCharacterInfo);
        config.addHandler(BizHandler::handleScBizSaveArchived);
        config.addHandler(BizHandler::handleScBizLoadArchived);
    }
};

struct UserExecutor {
    static void registerHandler(MessageHandlerConfig& config) {
        config.addHandler(UserHandler::handleScUserSignUp);
        config.addHandler(UserHandler::handleScUserSignIn);
        config.addHandler(UserHandler::handleScUserSocialConnect);
    }
};

struct PaymentExecutor {
    static void registerHandler(MessageHandlerConfig& config) {
        config.addHandler(PaymentHandler::handleScPaymentCreateOrder);
        config.addHandler(PaymentHandler::handleScPaymentVerifyReceipt);
    }
};

struct DailyBonusExecutor {
    static void registerHandler(MessageHandlerConfig& config) {
        config.addHandler(DailyBonusHandler::handleScDailyBonusInfo);
    }
};

// The fold over the comma operator calls the executors strictly from left to right:
// `runInOrder<BizExecutor, UserExecutor>` adds the three Biz handlers, then the three User ones.
template <net::MessageHandlerConfigExecutor... Executors>
void runInOrder(MessageHandlerConfig& config) {
    (Executors::registerHandler(config), ...);
}

} // namespace

void registerReplyHandlers(MessageHandlerConfig& config) {
    runInOrder<HelloWorldExecutor, BizExecutor, UserExecutor, PaymentExecutor, DailyBonusExecutor>(config);
}

} // namespace ruvid::shell
