// src/readers: the readers of MT and TF data files and of the station header. They use console,
// textio and compute, and know nothing of the EDI file or the run.
// The per-period arrays that the readers fill: nine for a resistivity/phase block, five for a
// complex block. Their capacity is fixed at construction; readers never store past it.
#pragma once

#include <vector>

namespace kelva::readers {

/// Most periods of one response held by the converter.
constexpr int MAXF = 200;
/// Most periods of a component block of an averaged type.
constexpr int MAX_AVERAGED = 100;
/// Marker of an absent value in everything read from data files.
constexpr float MISSING = -999.0f;

/// period (s), rho (ohm-m), pha (deg), their bounds, and two carried values; index 0 is period 1.
struct RhoPhaseBlock {
  explicit RhoPhaseBlock(int capacity = MAXF)
      : period(capacity), rho(capacity), pha(capacity), rhomax(capacity), rhomin(capacity),
        phamax(capacity), phamin(capacity), aux1(capacity), aux2(capacity) {}
  int capacity() const { return static_cast<int>(period.size()); }
  std::vector<float> period, rho, pha, rhomax, rhomin, phamax, phamin, aux1, aux2;
};

/// period (s), real and imaginary part, error and weight; index 0 is period 1.
struct ComplexBlock {
  explicit ComplexBlock(int capacity = MAXF)
      : period(capacity), re(capacity), im(capacity), err(capacity), wt(capacity) {}
  int capacity() const { return static_cast<int>(period.size()); }
  std::vector<float> period, re, im, err, wt;
};

}  // namespace kelva::readers
