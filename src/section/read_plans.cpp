#include "section/conversion.hpp"

#include "section/site_state.hpp"

namespace kelva::section {

ReadPlans read_plans(const Conversion& conversion) {
  using readers::Reader;
  ReadPlans plans;
  readers::ReadPlan* plan = &plans.data_file;
  for (const std::string& entry : conversion.types) {
    if (is_impedance_type(entry)) {
      std::string type = entry;
      if (!conversion.rhopha) {
        type[0] = 'Z';
        plan->push_back({Reader::complex, type, false});
      }
      type[0] = 'R';
      plan->push_back({Reader::rho_phase, type, !conversion.rhopha});
      continue;
    }
    // Once the TF data file is open, every read after is made of it.
    if (!conversion.tfinmt) plan = &plans.tf_file;
    plan->push_back({Reader::complex, entry, false});
  }
  return plans;
}

}  // namespace kelva::section
