/*
 * A call to convert_site returns at once and leaves its arguments untouched.
 */
#include "driver/mt_section.hpp"

namespace kelva::driver {

void convert_site(console::Console&, const RunState&, int, Site&, console::Unit&,
                  textio::OutputFile&, Pass3Carry&) {}

}  // namespace kelva::driver
