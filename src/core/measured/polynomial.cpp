#include "core/measured/polynomial.h"

#include <algorithm>
#include <cmath>

namespace measured {

bool IsMonotonic(const Polynomial& p, double count) {
    const double last = std::max(count - 1.0, 0.0);
    double low = std::min(p.Slope(0.0), p.Slope(last));
    double high = std::max(p.Slope(0.0), p.Slope(last));
    // The slope is a parabola; its vertex is its only other extreme.
    if (p.C[3] != 0.0) {
        const double vertex = -p.C[2] / (3.0 * p.C[3]);
        if (vertex > 0.0 && vertex < last) {
            low = std::min(low, p.Slope(vertex));
            high = std::max(high, p.Slope(vertex));
        }
    }
    return std::isfinite(low) && std::isfinite(high) && (low > 0.0 || high < 0.0);
}

}  // namespace measured
