#pragma once

// Decimal rounding and linear interpolation for the calculations of the model.

// x rounded to n decimal places; n may be 0 or negative (tens, hundreds, ...). Halves round
// towards plus infinity. The scaling runs by repeated multiplication, each step rounded to
// double, so that a value shown as equal to its limit also compares equal.
double qks_round(double x, int n);

// The value at x of the straight line through (x0, y0) and (x1, y1); 0 when x0 equals x1.
// No clamping: outside [x0, x1] the line is extended.
double LineareInterpolation(double x, double x0, double x1, double y0, double y1);
