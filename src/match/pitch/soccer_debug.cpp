/*
 * Registers the debug settings under their member names with the field system, and does nothing
 * else.
 */
#include "match/pitch/soccer_debug.h"

#include "engine/scene/fields.h"

namespace Tarvik {

void SoccerDebug::Describe(Fields<SoccerDebug>& fields) {
    fields.add("drawRegion", &SoccerDebug::drawRegion);
    fields.add("textmeshFontSize", &SoccerDebug::textmeshFontSize);
    fields.add("ballScale", &SoccerDebug::ballScale);
}

}  // namespace Tarvik
