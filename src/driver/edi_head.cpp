/*
 * Defines the writer with an empty body: nothing is read or written.
 */
#include "driver/edi_head.hpp"

namespace kelva::driver {

void write_head_info(const RunState&, const Site&, textio::InputFile&, textio::OutputFile&) {}

}  // namespace kelva::driver
