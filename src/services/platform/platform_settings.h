/// What a deployment tells the native layer's services.
#pragma once

#include <string>

namespace Tarvik::PlatformSettings {

inline std::string GameKey = "0000000000000000";  // for the publisher's SDK; never logged, and hidden from the scripts

// The official community: its app, the link into that app, and the page for those who have not installed it.
inline std::string CommunityPackage = "com.tarvik.community";
inline std::string CommunityDeepLink = "tarvikcommunity://pemarin";
inline std::string CommunityWebPage = "http://127.0.0.1:6150/community";

}  // namespace Tarvik::PlatformSettings
