#pragma once

#include <cstdint>
#include <deque>

#include "match/entities/telegram.h"

namespace Tarvik {

class GameEntity;

/// Hands telegrams to registered entities. Without a delay the receiver has reacted when the call returns.
class MessageDispatcher {
public:
    /// Stands as the sender of orders that come from a team, a state or a tree.
    static constexpr std::int32_t kNoSender = 1;

    static MessageDispatcher& sharedInstance();

    /// A telegram for an id that names no living, registered entity is dropped.
    void DispatchMessage(float delay, std::int32_t sender, std::int32_t receiver, SoccerMessage msg,
                         Telegram::ExtraInfo extraInfo = {});
    void DispatchDelayedMessages();

private:
    void pushTelegram(const Telegram& telegram);
    static void discharge(const Telegram& telegram);

    std::deque<Telegram> messageQueue_;  // earliest first
};

/// Sends an order that takes effect at once and comes from nobody in particular.
void sendOrder(const GameEntity& receiver, SoccerMessage msg, Telegram::ExtraInfo extraInfo = {});

}  // namespace Tarvik
