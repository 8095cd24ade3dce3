/*
 * Gathers the device and inode pairs of the inputs in a set, then keeps the outputs whose own pair
 * is in it.
 */
#include "plot/input_guard.hpp"

#include <set>
#include <utility>

#include "textio/files/file_identity.hpp"

namespace kelva::plot {

std::vector<std::string> outputs_that_are_inputs(const std::vector<std::string>& outputs,
                                                 const std::vector<std::string>& inputs) {
  std::set<std::pair<dev_t, ino_t>> read;
  textio::FileIdentity found;
  for (const std::string& input : inputs) {
    if (textio::identity_of(input, found) == 0) read.emplace(found.device, found.inode);
  }
  std::vector<std::string> over;
  if (read.empty()) return over;
  for (const std::string& output : outputs) {
    // An output that does not exist yet fails the lookup and is passed over; the status is tested
    // first because found is reused between calls.
    if (textio::identity_of(output, found) == 0 && read.count({found.device, found.inode}) != 0) {
      over.push_back(output);
    }
  }
  return over;
}

}  // namespace kelva::plot
