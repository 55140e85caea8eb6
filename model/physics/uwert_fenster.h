// The U-value of a window from its frame and glazing, as the window editor's first U_w method
// gives it and a repaired window type takes it again.
#pragma once

// Method 1: the area-weighted mean of frame and glazing for a frame share f in per cent.
double UwAusRahmenUndGlas(double f, double U_f, double U_g);
