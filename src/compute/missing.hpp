// The mark of an absent value in the data files, and in the responses computed from them.
#pragma once

namespace kelva::compute {

/// A value that a data file does not give, or that cannot be computed from those it gives.
inline constexpr float MISSING = -999.0f;

}  // namespace kelva::compute
