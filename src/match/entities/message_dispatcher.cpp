/*
 * Delivers telegrams to entities looked up by id. One without a delay reaches its receiver inside
 * the dispatch call. A delayed one waits in a queue sorted by due time until a call of
 * DispatchDelayedMessages finds it due, so that method has to be called regularly.
 */
#include "match/entities/message_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "match/entities/entity_manager.h"
#include "match/entities/moving_entity.h"

namespace Tarvik {

MessageDispatcher& MessageDispatcher::sharedInstance() {
    static MessageDispatcher dispatcher;
    return dispatcher;
}

void MessageDispatcher::DispatchMessage(float delay, std::int32_t sender, std::int32_t receiver, SoccerMessage msg,
                                        Telegram::ExtraInfo extraInfo) {
    if (!EntityManager::sharedInstance().GetEntity(receiver)) return;
    if (delay <= 0)
        discharge({sender, receiver, msg, 0, extraInfo});
    else
        pushTelegram({sender, receiver, msg, Time::now() + delay, extraInfo});
}

void MessageDispatcher::DispatchDelayedMessages() {
    // Only the front needs testing, as the queue is sorted. A telegram due exactly now waits for a
    // later call.
    while (!messageQueue_.empty() && Time::now() > messageQueue_.front().dispatchTime) {
        // Off the queue first: the receiver may answer with telegrams of his own.
        const Telegram due = messageQueue_.front();
        messageQueue_.pop_front();
        discharge(due);
    }
}

void MessageDispatcher::pushTelegram(const Telegram& telegram) {
    if (std::ranges::any_of(messageQueue_, [&](const Telegram& queued) { return queued.Equals(telegram); })) return;
    // The upper bound places a telegram behind those due at the same time, so they go out in the
    // order they were sent.
    messageQueue_.insert(std::ranges::upper_bound(messageQueue_, telegram.dispatchTime, {}, &Telegram::dispatchTime),
                         telegram);
}

void MessageDispatcher::discharge(const Telegram& telegram) {
    // Looked up again, because the receiver may have been removed while the telegram waited.
    if (MovingEntity* receiver = EntityManager::sharedInstance().GetEntity(telegram.receiver))
        receiver->HandleMessage(telegram);
}

void sendOrder(const GameEntity& receiver, SoccerMessage msg, Telegram::ExtraInfo extraInfo) {
    MessageDispatcher::sharedInstance().DispatchMessage(0, MessageDispatcher::kNoSender, receiver.id(), msg, extraInfo);
}

}  // namespace Tarvik
