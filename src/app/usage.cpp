/*
 * Lets CLI11 sort help from complaint, then folds its various error codes into the program's
 * single bad-usage status.
 */
#include "app/usage.h"

#include <iostream>
#include <sstream>

#include "engine/core/text.h"

namespace Tarvik {

int exitForParseError(const CLI::App& app, const CLI::ParseError& error) {
    std::ostringstream complaint;
    const int status = app.exit(error, std::cout, complaint);
    std::cerr << Engine::printable(complaint.str());
    return status == 0 ? 0 : kExitBadUsage;
}

}  // namespace Tarvik
