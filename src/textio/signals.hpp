// The signals of a run. A broken pipe and a file-size limit make the write fail instead of
// ending the program, so they are reported like any failed write. An interrupt (SIGINT,
// SIGTERM, SIGHUP) writes a line prepared beforehand on standard error, removes the file under
// construction, if any, and ends the program by the signal, so that its status is the signal's
// usual one (128 + its number in a shell).
#pragma once

#include <string_view>

namespace kelva::textio {

/// Ignores SIGPIPE and SIGXFSZ: such writes fail with EPIPE and EFBIG.
void ignore_write_signals();

/// Handles SIGINT, SIGTERM and SIGHUP, each unless it is ignored already (as for a program
/// started in the background or under nohup).
void handle_interrupts();

/// The line (with its line end) that an interrupt writes on standard error; a longer one is cut
/// at 4 KB. It is copied into static storage, so that the handler needs no memory of its own.
void set_interrupt_line(std::string_view line);

/// The file that an interrupt removes; an empty path: none.
void remove_on_interrupt(std::string_view path);

}  // namespace kelva::textio
