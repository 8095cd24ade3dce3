/*
 * Reads the block of one station and type into the caller's arrays. mtread normalises both keys,
 * rewinds the file and finds the station; MtSearch::read_type then finds the type line, reads the
 * count and the periods and checks them. An averaged type is searched under its first component's
 * code, and form_averaged reads the remaining components and replaces that block with the average.
 */
#include "station/readers/mtread.hpp"

#include "station/readers/mt_search.hpp"
#include "station/readers/mtread_averaged.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/messages/text_traces.hpp"

namespace kelva::readers {

using messages::PrintLevel;

namespace {

using messages::FreeLine;

// An averaged code is read through its first component block.
Averaged select_type(messages::Sink& sink, std::string& type) {
  // The code is classified before it is overwritten: RAV becomes RXY and the other averaged codes
  // RXX, after which only the returned kind tells that an average was asked for.
  const Averaged kind = averaged_code(type);
  if (kind == Averaged::rav) {
    if (sink.at(PrintLevel::steps)) {
      sink.free(FreeLine() << "Reading in RXY & RYX to form Berdichevsky average");
    }
    type = first_component(kind);
  } else if (kind != Averaged::none) {
    if (sink.at(PrintLevel::steps)) {
      sink.free(FreeLine()
                << "Reading in total tensor to form Determinant average or Egger's eigenvalue");
    }
    type = first_component(kind);
  }
  return kind;
}

// Takes the type as the search holds it at the end, so a failure inside an average names the
// component in hand, not the averaged code.
ReadResult ended(MtSearch& search, ReadOutcome outcome, int count = 0) {
  return ReadResult{outcome, count, search.station(), search.type()};
}

}  // namespace

void mtread_entry(messages::Sink& sink, std::string_view fin, std::string& stat,
                  std::string& type) {
  stat = textio::fixed(stat, 6);
  type = textio::fixed(type, 3);
  messages::shiftup(sink, stat);
  messages::shiftup(sink, type);
  if (sink.at(PrintLevel::values)) {
    sink.free(FreeLine() << "MTREAD entered: fin  = " << textio::rstrip(fin));
    sink.free(FreeLine() << "                stat = " << stat);
    sink.free(FreeLine() << "                type = " << type);
  }
}

ReadResult MtSearch::read_type(const std::string& type, RhoPhaseBlock& b) {
  type_ = type;
  const Averaged kind = select_type(sink_, type_);
  if (!find_type(true)) return ended(*this, ReadOutcome::not_found);
  int nper = read_count();
  if (nper == 0) return ended(*this, ReadOutcome::read, 0);
  // Later components go into work blocks of MAX_AVERAGED periods, so a longer first block is
  // refused before b is filled, even when b could hold it.
  if (kind != Averaged::none && nper > MAX_AVERAGED) {
    report_too_many_for_average(sink_);
    return ended(*this, ReadOutcome::too_many_periods, nper);
  }
  if (!count_fits(sink_, nper, b.capacity(), false)) {
    return ended(*this, nper < 0 ? ReadOutcome::malformed : ReadOutcome::too_many_periods, nper);
  }
  const bool model = type_[0] == 'M';
  if (!read_periods(nper, model ? 3 : 9, true, b)) return ended(*this, ReadOutcome::malformed);
  if (!model && !passes_mtcheck(sink_, nper, b)) return ended(*this, ReadOutcome::malformed);
  if (kind != Averaged::none) {
    const ReadOutcome formed = form_averaged(*this, kind, nper, b);
    if (formed != ReadOutcome::read) return ended(*this, formed, nper);
  }
  if (sink_.at(PrintLevel::steps)) sink_.free(FreeLine() << "MTREAD: successful completion");
  return ended(*this, ReadOutcome::read, nper);
}

ReadResult mtread(messages::Sink& sink, textio::InputFile& file, std::string stat, std::string type,
                  RhoPhaseBlock& b) {
  mtread_entry(sink, "*", stat, type);
  file.rewind();
  MtSearch search(sink, file, stat);
  // Set before the station search so that a not_found result already carries the requested type.
  search.type() = type;
  if (!search.find_station()) return ended(search, ReadOutcome::not_found);
  return search.read_type(type, b);
}

}  // namespace kelva::readers
