// kelva-plot: draws the apparent resistivity, phase and tipper of EDI files as SVG pictures.
#include <getopt.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "plot/batch.hpp"

namespace {

constexpr const char* kProgram = "kelva-plot";
constexpr const char* kVersion = "v2.7";  // the version of KELVA it comes with
constexpr int kMostJobs = 64;

// As many workers as processors, up to 4.
int default_jobs() {
  const unsigned processors = std::thread::hardware_concurrency();
  return processors == 0 ? 1 : processors < 4 ? static_cast<int>(processors) : 4;
}

void usage(std::ostream& out) {
  out << "Usage: kelva-plot [-o DIR] [-j JOBS] EDIFILE...\n"
         "Draws the apparent resistivity, the phase and the tipper of each EDI file against\n"
         "period as an SVG picture: NAME.svg beside NAME.edi, or in DIR. A picture of that\n"
         "name is replaced.\n"
         "\n"
         "  -o, --output DIR  write the pictures into DIR (made when missing)\n"
         "  -j, --jobs JOBS   plot JOBS files at a time (1 to 64; by default as many as there\n"
         "                    are processors, up to 4)\n"
         "  -h, --help        show this text and exit\n"
         "  -V, --version     show the version and exit\n"
         "\n"
         "Exit status: 0 when every file was plotted; 2 when the command line is wrong or a\n"
         "file could not be plotted (one line on standard error for each, in the order of\n"
         "the files; the others are still plotted).\n";
}

int usage_error(const std::string& message) {
  std::cerr << kProgram << ": " << message << "\nTry 'kelva-plot --help' for more information.\n";
  return 2;
}

bool read_jobs(const std::string& text, int& jobs) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  jobs = std::stoi(text);
  return jobs >= 1 && jobs <= kMostJobs;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const option options[] = {{"output", required_argument, nullptr, 'o'},
                            {"jobs", required_argument, nullptr, 'j'},
                            {"help", no_argument, nullptr, 'h'},
                            {"version", no_argument, nullptr, 'V'},
                            {nullptr, 0, nullptr, 0}};
  std::string folder;
  int jobs = default_jobs();
  opterr = 0;
  for (;;) {
    const int c = getopt_long(argc, argv, ":o:j:hV", options, nullptr);
    if (c == -1) break;
    switch (c) {
      case 'o':
        folder = optarg;
        if (folder.empty()) return usage_error("option -o needs a folder");
        break;
      case 'j':
        if (!read_jobs(optarg, jobs)) {
          return usage_error(std::string("option -j needs a number of files from 1 to 64, not '") +
                             optarg + "'");
        }
        break;
      case 'h':
        usage(std::cout);
        return 0;
      case 'V':
        std::cout << kProgram << ' ' << kVersion << '\n';
        return 0;
      case ':':
        return usage_error(std::string("option ") + argv[optind - 1] +
                           (optopt == 'o' ? " needs a folder" : " needs a number of files"));
      default:
        return usage_error(std::string("unknown option ") + argv[optind - 1]);
    }
  }
  if (optind == argc) return usage_error("no EDI file given");

  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
      std::cerr << kProgram << ": cannot make folder " << folder << ": "
                << (error ? error.message() : "a file of that name is in the way") << '\n';
      return 2;
    }
  }

  int status = 0;
  const std::vector<std::string> files(argv + optind, argv + argc);
  kelva::plot::plot_files(files, folder, jobs, [&](const kelva::plot::FileOutcome& outcome) {
    if (outcome.result == kelva::plot::FileOutcome::plotted) return;
    std::cerr << kProgram << ": " << outcome.message << '\n';
    if (outcome.result == kelva::plot::FileOutcome::internal_error) {
      status = 3;
    } else if (status == 0) {
      status = 2;
    }
  });
  return status;
}
