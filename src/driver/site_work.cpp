/*
 * Takes one site from its data file to a SiteOutput, recording in a SiteWork how far it came.
 * work_on_site calls read_site, converts the reads with questions that throw when an answer is
 * needed, and has output_of put the result together. A site that needs an answer keeps its open
 * file and its reads, so it can be converted again without reading them anew. The context is only
 * read here, and is shared between sites.
 */
#include "driver/site_work.hpp"

#include <limits>
#include <memory>

#include "driver/inputs_kept.hpp"
#include "driver/run_types.hpp"
#include "driver/site_questions.hpp"
#include "driver/up_to_date.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::driver {

namespace {

section::Conversion conversion_of(const RunState& run) {
  const config::Settings& s = run.settings;
  return {s.rhopha, s.discard, s.gbdata, s.tfinmt, run.types};
}

// Why a site's conversion found no response type: the station is not in its data file, or has
// none of the run's types there.
std::string why_no_data(const readers::DataFile& data, const section::ConvertedSite& converted,
                        const Site& site) {
  const std::string file(site.fin);
  const std::string name(textio::rstrip(converted.shown_station));
  if (!data.holds_station) return "station " + name + " is not in " + file;
  return "station " + name + " has no block of the response types in " + file;
}

}  // namespace

// `plans` is computed from the member `conversion`, so `conversion` must stay declared before it:
// members are initialised in the order of their declaration. The run's outputs are gathered once,
// and copies of `tf_refusal` share them.
SiteContext::SiteContext(const RunState& r, messages::PrintLevel level)
    : run(r),
      conversion(conversion_of(r)),
      plans(section::read_plans(conversion)),
      print_level(level),
      tf_refusal([outputs = std::make_shared<const RunOutputs>(r)](const std::string& path) {
        return outputs->holds(path) ? textio::kWrittenByTheRun : 0;
      }) {}

SiteOutput output_of(const SiteContext& context, std::size_t index,
                     section::ConvertedSite& converted, const readers::DataFile& read,
                     messages::Transcript lines) {
  const RunState& run = context.run;
  const Site& site = run.sites[index];
  SiteOutput out;
  out.index = index;
  out.edi_name = site.fedi;
  if (converted.section) {
    // The section is moved out of `converted`, so from here on the tests look at `out.section`.
    out.section = std::make_shared<const ediblocks::MtSection>(std::move(*converted.section));
  }
  out.lines = std::move(lines);
  if (!out.section) {
    // At most one of the two reasons is set. A section without impedances whose station is in the
    // site's own data file gets neither, and so does not count as short of data.
    out.no_data = why_no_data(read, converted, site);
  } else if (!converted.has_impedances && !read.holds_station) {
    // Tippers from its TF data file alone: the site's own data file does not hold it.
    out.no_impedances = "station " + std::string(textio::rstrip(converted.shown_station)) +
                        " is not in " + site.fin;
  }
  out.standing = site.standing;
  // A site short of its data never replaces the file that stood, unless --update finds that
  // file as short: then the new one is the file a full run writes.
  const bool short_of_data = !out.no_data.empty() || !out.no_impedances.empty();
  // edi_file_holds is reached only for a short site with a standing file under --update; the tests
  // before it cut the others off. Without --update such a site keeps its standing file.
  out.keeps_standing = site.standing && short_of_data &&
                       (!run.update || edi_file_holds(out.edi_name, out.no_data.empty()));
  return out;
}

bool could_ask(const RunState& run, std::size_t index) {
  // A pattern settles the TF question only: a site without a given azimuth still counts as one
  // that could ask.
  return (takes_tf_data_files(run.settings) && !run.tf_name_pattern) ||
         !run.sites[index].azimuth_given;
}

SiteWork read_site(const SiteContext& context, std::size_t index) {
  const Site& site = context.run.sites[index];
  SiteWork work;
  // The state of a successful read is set in advance; only a stop or a failure below changes it.
  work.state = SiteWork::State::needs_answers;
  work.lines.print_level = context.print_level;
  try {
    work.data = std::make_unique<textio::InputFile>();
    work.data->read_at_open(std::numeric_limits<std::size_t>::max());  // the reads take it all
    const console::KnownOpen open = console::open_known(work.lines, site.fin, *work.data);
    if (open.end == console::OpenEnd::stopped) {
      work.state = SiteWork::State::stopped;
      work.stop_cause =
          "cannot open data file " + site.fin + " again: " + textio::open_error_text(open.status);
      return work;
    }
    // Added after the open, so a site stopped there has no station line.
    work.lines.free(messages::FreeLine() << ">>>>>>>> station ----------->" << site.station);
    work.read = readers::read_data_file(*work.data, site.station, context.plans.data_file,
                                        context.print_level);
  } catch (const IoFailure& e) {
    work.state = SiteWork::State::failed;
    work.failure = e;
  }
  return work;
}

SiteWork work_on_site(const SiteContext& context, std::size_t index) {
  const RunState& run = context.run;
  const Site& site = run.sites[index];
  SiteWork work = read_site(context, index);
  if (work.state != SiteWork::State::needs_answers) return work;
  try {
    WorkerQuestions questions(run, context.tf_refusal, work.data->name(), context.print_level);
    // Sites are indexed from 0 but numbered from 1 for the conversion: index 0 is site 1.
    const int number = static_cast<int>(index) + 1;
    section::ConvertedSite converted;
    try {
      converted = section::convert_site(
          context.conversion, {number, site.station, context.print_level}, work.read, questions);
    } catch (const AnswerNeeded&) {
      // The state is still needs_answers, and the lines of this broken-off conversion are not
      // added, so converting the site again does not show them twice.
      return work;
    }
    // Added before the end is looked at, so a stopped or failed site still shows what its
    // conversion had to say.
    work.lines.add(converted.lines);
    if (converted.end == section::SiteEnd::stopped) {
      work.state = SiteWork::State::stopped;
      work.stop_cause = converted.stop_cause;
      return work;
    }
    if (converted.end == section::SiteEnd::failed) {
      work.state = SiteWork::State::failed;
      work.failure = converted.failure;
      return work;
    }
    work.output = output_of(context, index, converted, work.read, std::move(work.lines));
    // Set only once the output is complete; an IoFailure thrown while it is put together makes the
    // site failed instead.
    work.state = SiteWork::State::done;
  } catch (const IoFailure& e) {
    work.state = SiteWork::State::failed;
    work.failure = e;
    return work;
  }
  // Only a finished site lets go of its file and reads. The returns above keep them, as a site
  // that needs answers is converted from them later.
  work.data.reset();
  work.read = readers::DataFile();
  return work;
}

}  // namespace kelva::driver
