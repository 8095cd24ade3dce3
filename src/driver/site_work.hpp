// One site of pass 3, from its data file to the value of its MT section, on a worker: the data
// file opened and read, the site converted. A site whose conversion needs a question is left
// for the run's own thread, which converts it again, from the same reads, in its turn. Its
// files are made and written afterwards, by a job of their own (site_files).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "driver/run_state.hpp"
#include "driver/site_commits.hpp"
#include "section/section.hpp"
#include "station/readers/data_file.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/console/iofile.hpp"
#include "usertext/messages/transcript.hpp"

namespace kelva::driver {

/// What the work of a site takes of the run, which stays as it is while sites are at work.
struct SiteContext {
  SiteContext(const RunState& run, messages::PrintLevel print_level);
  const RunState& run;
  section::Conversion conversion;
  section::ReadPlans plans;
  messages::PrintLevel print_level;
  console::NameRefusal tf_refusal;  // a TF data file name that the run writes
};

/// How far a worker came with a site, and what it leaves for the run's thread.
struct SiteWork {
  enum class State {
    done,           // converted: what its files are made of in `output`
    needs_answers,  // read, and to be converted where questions may be asked: its conversion
                    // asks one
    stopped,        // a stop of its reading or conversion, after its lines
    failed,         // a failure of its reading or conversion, after its lines
  };
  State state = State::done;
  messages::Transcript lines;  // not yet shown
  std::string stop_cause;
  std::optional<IoFailure> failure;
  // done:
  SiteOutput output;
  // needs_answers: the data file, still open (a TF data file answered NULL is read from it),
  // and its reads.
  std::unique_ptr<textio::InputFile> data;
  readers::DataFile read;
};

/// Whether the conversion of site `index` could ask a question: with TF data files not named by
/// --tf-name, or a station header without azimuth. Such a site is read and converted in its
/// turn, after the sites before it, since the answers come in their order.
bool could_ask(const RunState& run, std::size_t index);

/// Opens and reads the data file of site `index` (from 0), on any thread: needs_answers with the
/// file and its reads, or stopped or failed.
SiteWork read_site(const SiteContext& context, std::size_t index);

/// The work of site `index` on a worker: read_site, then the conversion and the EDI file's text.
SiteWork work_on_site(const SiteContext& context, std::size_t index);

/// The site put together from its conversion, whose section it takes, and what it is short of.
SiteOutput output_of(const SiteContext& context, std::size_t index,
                     section::ConvertedSite& converted, const readers::DataFile& read,
                     messages::Transcript lines);

}  // namespace kelva::driver
