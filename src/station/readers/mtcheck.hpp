// The check of a resistivity/phase block: periods in seconds and increasing, bad bounds marked.
#pragma once

#include "station/readers/blocks.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// Reverses a[0..n-1] in place (with its trace line at print level 1 or more).
void revers(messages::Sink& sink, int n, float* a);

/// How the check of a block ended.
enum class BlockCheck {
  passed,       // the block is in increasing periods, its unusable bounds marked missing
  zero_period,  // a period is 0: the block cannot be used
};

/// Checks and repairs the first `nper` periods of `b`.
BlockCheck mtcheck(messages::Sink& sink, int nper, RhoPhaseBlock& b);

}  // namespace kelva::readers
