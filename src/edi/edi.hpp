// src/edi: the writers of an EDI file's blocks (head and information, measurement definitions
// with positions and identifiers, value blocks) and the site an EDI file describes. They know the
// layout of the file and nothing of the run: they may use config, compute, console and textio,
// never section or driver.
#pragma once

#include "edi/blocks.hpp"
#include "edi/definemeas.hpp"
#include "edi/head.hpp"
#include "edi/site.hpp"
#include "edi/site_names.hpp"
