#pragma once

// Numbers handed to the host as ints.
namespace qor {

// Truncates toward zero as a host int; values beyond the int range are clamped and NaN is 0,
// so a degenerate screen size cannot make an undefined conversion.
int toHostInt(double value);
// A design length times a pixel ratio as host pixels: truncated like toHostInt, except that a
// value within a thousandth of a pixel below a whole pixel counts as that pixel (960 units at
// 1.6875 pixels a unit are 1620 pixels, not the 1619.9998 of the float canvas height).
int toDevicePixels(double value);

} // namespace qor
