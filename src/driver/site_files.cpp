/*
 * Stages a site's EDI file and hands the drawing of its picture to a worker pool. The EDI text is
 * either made from the run's values and written, or, for a file that is up to date, read back from
 * disk. Both ways end in a job that draws from the shared text, with its future left in the
 * StagedSite.
 */
#include "driver/site_files.hpp"

#include "driver/edi_file_write.hpp"
#include "driver/up_to_date.hpp"
#include "edi/write/edi_file.hpp"

namespace kelva::driver {

namespace {

edi::HeadTexts head_texts(const config::Settings& s) {
  // Given by position, so the order must stay that of the fields of edi::HeadTexts.
  return {s.acqby.value(),   s.adate.value(), s.fileby.value(), s.filedate.value(),
          s.country.value(), s.state.value(), s.area.value()};
}

}  // namespace

std::string edi_text_of(const RunState& run, std::size_t index,
                        const ediblocks::MtSection* section) {
  const Site& site = run.sites[index];
  return edi::edi_file_text({head_texts(run.settings),
                             site.station,
                             {run.version, run.start_time, site.fin, &site.info_lines},
                             &site.measurements,
                             section});
}

StagedSite write_site_files(const RunState& run, std::size_t index,
                            const ediblocks::MtSection* section, const plot::RunPictures* pictures,
                            textio::WorkerPool& pool) {
  StagedSite staged;
  staged.text = std::make_shared<const std::string>(edi_text_of(run, index, section));
  const std::string name(run.sites[index].fedi);
  staged.edi_failure = stage_edi_file(name, *staged.text, staged.edi);
  if (!staged.edi_failure && pictures != nullptr) {
    // The job holds its own share of the text, but `pictures` only as a bare pointer, so that
    // object must outlive the job.
    staged.picture = pool.run_ahead(
        [pictures, index, text = staged.text] { return pictures->stage(index, *text); });
  }
  return staged;
}

StagedSite up_to_date_site_files(const RunState& run, std::size_t index,
                                 const plot::RunPictures* pictures, textio::WorkerPool& pool) {
  StagedSite staged;
  // The future is left without a state here, so a caller must test valid() before get().
  if (pictures == nullptr) return staged;
  auto text = std::make_shared<std::string>();
  staged.edi_failure = read_edi_file(run.sites[index].fedi, *text);
  if (staged.edi_failure) return staged;
  staged.text = text;
  staged.picture =
      pool.run_ahead([pictures, index, text] { return pictures->stage(index, *text); });
  return staged;
}

}  // namespace kelva::driver
