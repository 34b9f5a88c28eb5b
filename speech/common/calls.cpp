/*
 * Looks up one value in a comma-separated list, where the first item with the name wins.
 */
#include "common/calls.h"

#include <sstream>

namespace vormeli::speech {

std::string ParameterValue(const char* parameters, std::string_view name) {
    std::istringstream items(parameters != nullptr ? parameters : "");
    for (std::string item; std::getline(items, item, ',');) {
        // Removes blanks inside the value too: " language = en_us" becomes "language=en_us" and
        // yields "en_us".
        std::erase(item, ' ');
        const size_t equals = item.find('=');
        if (equals != std::string::npos && item.substr(0, equals) == name) {
            return item.substr(equals + 1);
        }
    }
    return {};
}

}  // namespace vormeli::speech
