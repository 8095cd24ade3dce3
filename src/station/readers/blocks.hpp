// src/station/readers: the readers of MT and TF data files and of the station header. They take
// the text of a file and return what they read; their messages and traces go to a message sink.
// They ask nothing, and know nothing of the console, the EDI file or the run; they use
// usertext/messages, compute and textio.
// The per-period arrays that the readers fill: nine for a resistivity/phase block, five for a
// complex block, and how a read ended. Capacities are fixed at construction; readers never store
// past them.
#pragma once

#include <string>
#include <vector>

#include "compute/missing.hpp"

namespace kelva::readers {

/// Most periods of one response held by the converter.
constexpr int MAXF = 200;
/// Most periods of a component block of an averaged type.
constexpr int MAX_AVERAGED = 100;
/// Marker of an absent value in everything read from data files.
using compute::MISSING;

/// period (s), rho (ohm-m), pha (deg), their bounds, and two carried values; index 0 is period 1.
struct RhoPhaseBlock {
  explicit RhoPhaseBlock(int capacity = MAXF)
      : period(capacity),
        rho(capacity),
        pha(capacity),
        rhomax(capacity),
        rhomin(capacity),
        phamax(capacity),
        phamin(capacity),
        aux1(capacity),
        aux2(capacity) {}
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

/// How the read of one block ended.
enum class ReadOutcome {
  read,              // the block was read; it may hold no period
  not_found,         // the station or the type is not in the file
  malformed,         // a value that does not read, an end of file inside the block, a negative
                     // count, a zero period, component blocks whose periods differ
  too_many_periods,  // the block holds more periods than the arrays (the count says how many)
};

/// What a read gives besides the block's values.
struct ReadResult {
  ReadOutcome outcome = ReadOutcome::not_found;
  /// read: the periods of the block; too_many_periods: the count of its count line.
  int count = 0;
  std::string station;  // the station looked for, 6 characters, upper-cased
  std::string type;     // the code of the block read (an averaged code itself), upper-cased;
                        // after a failure inside an averaged type, the component then in hand
  bool ok() const { return outcome == ReadOutcome::read; }
  /// The count as the readers' callers show it in their lines: -2 for a block not read.
  int shown_count() const { return ok() ? count : -2; }
};

}  // namespace kelva::readers
