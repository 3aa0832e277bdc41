/// The encodings of addresses and forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/transfer.h"

namespace Engine {

/// Percent-encodes every byte but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
/// A percent sign without two hexadecimal digits stays as it is, and so does a plus sign.
std::string urlDecode(std::string_view text);

/// "name=value&name=value", encoded: the body of a form, or a query.
std::string encodeForm(const WebFields& fields);

/// The path that a "file://" address or an absolute path names; nothing for any other address.
std::optional<std::string> localPathOf(std::string_view address);

}  // namespace Engine
