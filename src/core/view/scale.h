#pragma once

namespace view {

// The units wavelengths are shown and entered in.
enum class Units { Nanometres, Angstroms };

// How the view's span is laid out over the columns.
enum class Scale { Linear, Log10, Ln };

// The logarithm of a log scale, kept by the settings while the scale is linear.
enum class LogBase { Log10, Ln };

}  // namespace view
