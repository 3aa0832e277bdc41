/*
 * Two telegrams match when they agree on parties and message and are due less than 0.25 s apart;
 * extraInfo plays no part.
 */
#include "match/entities/telegram.h"

#include <cmath>

namespace Tarvik {

bool Telegram::Equals(const Telegram& other) const {
    return sender == other.sender && receiver == other.receiver && message == other.message &&
           std::abs(dispatchTime - other.dispatchTime) < smallestDelay;
}

int Telegram::CompareTo(const Telegram& other) const {
    // Ordering has no such tolerance: telegrams due at 10.0 and 10.1 can be Equals yet compare as
    // -1.
    if (dispatchTime == other.dispatchTime) return 0;
    return dispatchTime < other.dispatchTime ? -1 : 1;
}

}  // namespace Tarvik
