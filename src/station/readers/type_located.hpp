// The line both readers show when they have found a block and read its count.
#pragma once

#include <string_view>

#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// At print level 1 or more, the fixed line " Type " + type + " located with nper = " and the
/// count in two columns (two asterisks when it does not fit).
void show_type_located(messages::Sink& sink, std::string_view type, int nper);

}  // namespace kelva::readers
