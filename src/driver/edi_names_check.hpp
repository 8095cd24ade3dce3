// Before pass 1: the EDI file names of the whole list, checked for files in the way, so that a
// run that cannot write them all creates none.
#pragma once

#include "driver/run_state.hpp"

namespace kelva::driver {

/// Gives every site its EDI file name (`fedi`). Throws IoFailure, before any EDI file exists,
/// when any of them exists already or two sites give the same EDI file (the same data file
/// listed twice, s1 and s1.dat, s1.dat and s1.txt, s1.dat and ./s1.dat); the message names
/// them, the first ten of each kind and how many more.
void check_edi_names(RunState& run);

}  // namespace kelva::driver
