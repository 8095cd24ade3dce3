#include "driver/inputs_kept.hpp"

#include <vector>

#include "driver/edi_names_check.hpp"
#include "driver/run_types.hpp"
#include "driver/site_questions.hpp"
#include "plot/input_guard.hpp"
#include "textio/files/file_identity.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/messages/name_list.hpp"

namespace kelva::driver {

namespace {

bool takes_tf_files_by_pattern(const RunState& run) {
  return run.tf_name_pattern && takes_tf_data_files(run.settings);
}

std::string tf_file_of(const RunState& run, const Site& site) {
  return tf_file_by_pattern(*run.tf_name_pattern, site.fin);
}

}  // namespace

std::optional<std::string> tf_file_named(const RunState& run, const Site& site) {
  if (!takes_tf_files_by_pattern(run)) return std::nullopt;
  return tf_file_of(run, site);
}

namespace {

std::vector<std::string> inputs_of(const RunState& run) {
  std::vector<std::string> inputs;
  for (const Site& site : run.sites) {
    inputs.push_back(site.fin);
    if (takes_tf_files_by_pattern(run)) inputs.push_back(tf_file_of(run, site));
  }
  inputs.push_back(run.config_file);
  return inputs;
}

// "1 EDI file would replace an input of the run (site01.edi)".
std::string over_inputs(const std::vector<std::string>& over, const char* one, const char* many) {
  messages::NameList names;
  for (const std::string& name : over) names.add(name);
  return (over.size() == 1 ? std::string("1 ") + one : std::to_string(over.size()) + " " + many) +
         " would replace an input of the run (" + names.text() + ")";
}

}  // namespace

void check_outputs_are_not_inputs(const RunState& run) {
  const std::vector<std::string> inputs = inputs_of(run);
  std::vector<std::string> edi_files;
  for (const Site& site : run.sites) edi_files.push_back(site.fedi);
  std::vector<std::string> parts;
  const std::vector<std::string> edi_over = plot::outputs_that_are_inputs(edi_files, inputs);
  if (!edi_over.empty()) parts.push_back(over_inputs(edi_over, "EDI file", "EDI files"));
  if (run.pictures) {
    const std::vector<std::string> pictures_over = run.pictures->pictures_over(inputs);
    if (!pictures_over.empty()) parts.push_back(over_inputs(pictures_over, "picture", "pictures"));
    if (!run.picture_folder.empty() && run.pictures->page_over(inputs)) {
      parts.push_back("the survey page would replace an input of the run (" + run.pictures->page() +
                      ")");
    }
  }
  if (parts.empty()) return;
  std::string message = "no EDI file was written";
  for (std::size_t i = 0; i < parts.size(); ++i) message += (i == 0 ? ": " : "; ") + parts[i];
  throw IoFailure(message);
}

void check_tf_files_are_not_listed(const RunState& run) {
  if (!takes_tf_files_by_pattern(run)) return;
  std::vector<std::string> data_files;
  for (const Site& site : run.sites) data_files.push_back(site.fin);
  std::vector<std::string> listed;  // "site01t.dat is the TF data file of site01.dat"
  for (const Site& site : run.sites) {
    const std::string tf = tf_file_of(run, site);
    for (const std::string& data_file : plot::outputs_that_are_inputs(data_files, {tf})) {
      if (data_file == site.fin) continue;  // its own data file: read twice, harmless
      listed.push_back(data_file + " is the TF data file of " + site.fin);
    }
  }
  if (listed.empty()) return;
  messages::NameList names("; ");
  for (const std::string& line : listed) names.add(line);
  throw IoFailure("no EDI file was written: " + names.text() +
                  " (--tf-name=" + *run.tf_name_pattern + "): give the MT data files alone");
}

bool is_output_of_the_run(const RunState& run, const std::string& path) {
  std::vector<std::string> outputs;
  for (const Site& site : run.sites) outputs.push_back(site.fedi);
  if (run.pictures) {
    for (std::size_t i = 0; i < run.pictures->size(); ++i) {
      for (std::string& file : run.pictures->files(i)) outputs.push_back(std::move(file));
    }
    if (!run.picture_folder.empty()) outputs.push_back(run.pictures->page());
  }
  for (const std::string& output : outputs) {
    if (output == path) return true;
  }
  return !plot::outputs_that_are_inputs(outputs, {path}).empty();
}

}  // namespace kelva::driver
