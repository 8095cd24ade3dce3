/*
 * Puts the type and its period count into one fixed sentence for the sink.
 */
#include "station/readers/type_located.hpp"

#include <string>

#include "textio/text/general_notation.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

using messages::PrintLevel;

void show_type_located(messages::Sink& sink, std::string_view type, int nper) {
  if (!sink.at(PrintLevel::steps)) return;
  // Two columns hold -9 to 99, so 13 is shown as it is and 100 becomes "**".
  const std::string count = (nper >= -9 && nper <= 99) ? textio::format_i(nper, 2) : "**";
  std::string line = " Type ";
  line += type;
  line += " located with nper = ";
  line += count;
  sink.line(line);
}

}  // namespace kelva::readers
