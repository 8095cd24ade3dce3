// Before the first site is converted: the EDI file names of the whole list, checked for files in
// the way and for folders in which they cannot be created, so that a run that cannot write them
// all fails before it writes any.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "driver/run_state.hpp"

namespace kelva::driver {

/// Gives every site its EDI file name (`fedi`), with --plot the run its pictures, and with
/// --replace or --update the file that stands under each name (`standing`), which alone is to
/// be replaced. Throws IoFailure, before any EDI file exists,
/// when a file the run writes is one of its inputs (check_outputs_are_not_inputs),
/// when any of them exists already or two sites give the same EDI file (the same data file
/// listed twice, s1 and s1.dat, s1.dat and s1.txt, s1.dat and ./s1.dat); the message names
/// them, the first ten of each kind and how many more.
void check_edi_names(RunState& run);

/// The EDI file name of a data file: `fin` with its type (the part of its base name from the
/// last period on, ".dat" or ".mt") replaced by ".edi"; a base name without a period, or whose
/// only period begins it, gets ".edi" added. The EDI file thus lies beside its data file, or
/// with an `output_folder` in it under the data file's base name ("edi/site01.edi" for
/// "raw/mt/site01.dat" in "edi").
std::string edi_name(std::string_view fin, std::string_view output_folder = {});

/// Makes the output folder of -o (and its parents) when it is missing, then makes sure that a
/// file can be created in the folder of every site's EDI file, by creating and removing one
/// file in each folder. Throws IoFailure naming the output folder that cannot be made, or the
/// first site's EDI file in a folder where a file cannot be created, with the system's reason.
void check_edi_folders(const RunState& run);

/// Removes the temporary files that a killed run left in the folders this run writes into (those
/// of the EDI files, and with --plot the pictures' folder) and no running program holds, and
/// gives the one warning line that names them; nothing when there were none.
std::optional<std::string> remove_left_over_files(const RunState& run);

/// With --plot: makes the survey's folder when it is missing, and throws IoFailure, before any
/// site is converted, when no file can be written into it or two sites would draw one picture,
/// naming them.
void check_picture_names(RunState& run);

}  // namespace kelva::driver
