// src/config: kelva.cfg as data: its 17 lines, the settings they hold, the check of its dates,
// the file read into the settings with what the run shows of each line, and the text of a new
// file. It asks nothing and shows nothing: the driver asks the questions of a new file and of a
// date that does not read. It uses usertext/messages and textio only.
#pragma once

#include "config/dates.hpp"
#include "config/file_text.hpp"
#include "config/lines.hpp"
#include "config/read.hpp"
#include "config/settings.hpp"
#include "config/text_warning.hpp"
