// The check of a resistivity/phase block: periods in seconds and increasing, bad bounds marked.
#pragma once

#include "messages/sink.hpp"
#include "readers/blocks.hpp"

namespace kelva::readers {

/// Reverses a[0..n-1] in place (with its trace line at print level 1 or more).
void revers(messages::Sink& sink, int n, float* a);

/// Checks and repairs the first `nper` periods of `b`. Returns 0 when it passed, 1 on a zero
/// period (then nper is -2).
int mtcheck(messages::Sink& sink, int& nper, RhoPhaseBlock& b);

}  // namespace kelva::readers
