#include "ReferenceFormat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace tarnwick::reference {

std::string FormatThreeDecimals(double value) {
    // 1080 fractional digits hold every double's binary fraction exactly, so glibc prints the
    // exact value and the rounding below sees the true digits.
    std::vector<char> buffer(1500);
    std::snprintf(buffer.data(), buffer.size(), "%.1080f", std::fabs(value));
    std::string exact(buffer.data());
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, 3);
    const bool roundUp = exact[point + 4] >= '5';
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    std::string text = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (std::signbit(value) && !allZero)
        text.insert(text.begin(), '-');
    return text;
}

} // namespace tarnwick::reference
