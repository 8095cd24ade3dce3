/*
 * Defines the writer with an empty body, so the output file is left untouched.
 */
#include "driver/edi_definemeas.hpp"

namespace kelva::driver {

void write_definemeas(console::Console&, int, const Site&, textio::OutputFile&) {}

}  // namespace kelva::driver
