// The end of a program whose memory ran out: a failure of the system's resources like a full
// disk, so one line on standard error and exit status 2. The line stands in static storage and
// is written with write(2), so that it needs no memory itself; std::terminate writes it too
// when memory ran out where nothing could catch it: in the construction of a static object
// before main, or when the exception itself could not be made.
#pragma once

namespace kelva::textio {

/// The exit status of a program whose memory ran out, that of an input/output failure.
inline constexpr int kOutOfMemoryStatus = 2;

/// Takes `line` (a text of static storage ending in its line end, "kelva-plot: not enough
/// memory to go on\n") as the program's line for memory that ran out, and has std::terminate
/// write it and end the program with kOutOfMemoryStatus when that is why it was called: a
/// std::bad_alloc that nothing caught, or no exception while not even a small block of memory
/// can be had. Any other call of std::terminate goes on as before. Call it before anything is
/// made, from a constructor function of the program.
void set_out_of_memory_line(const char* line) noexcept;

/// Writes the line on standard error; returns kOutOfMemoryStatus.
int out_of_memory() noexcept;

}  // namespace kelva::textio
