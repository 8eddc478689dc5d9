/*
 * Builds one warning line in the stream, with the wording fitted to one or several bands; a plan
 * without such bands leaves the stream untouched.
 */
#include "BandWarnings.h"

#include "engine/FMinAboveFMax.h"

namespace tarnwick {

void WarnOfBandsWithFMinAboveFMax(const TBands& bands, std::ostream& err) {
    const std::vector<std::size_t> indices = BandsWithFMinAboveFMax(bands);
    if (indices.empty())
        return;
    err << "tarnwick-cli: warning: FMin is above FMax in band";
    if (indices.size() > 1)
        err << 's';
    // Changes after the first name, so two bands come out as "A", "B" with no comma at either end.
    const char* separator = " ";
    for (const std::size_t i : indices) {
        err << separator << '"' << bands[i].Name << '"';
        separator = ", ";
    }
    err << ": no receive spur is found inside " << (indices.size() > 1 ? "them" : "it") << '\n';
}

} // namespace tarnwick
