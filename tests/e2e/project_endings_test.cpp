// A survey laid out as a project: the data files in a folder that is only read, the EDI files in
// a folder of their own (-o), runs that resume with --update after an interrupt or after a file
// of the survey changed, and the page of every site of the list.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"
#include "child_process.hpp"
#include "station_files.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const fs::path kExamples = fs::path(KELVA_SOURCE_DIR) / "examples";

long long changed_ns(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
}

// Sets the time of the last change of `path` to `ns`.
void set_changed(const fs::path& path, long long ns) {
  const timespec times[2] = {{0, UTIME_OMIT}, {ns / 1'000'000'000LL, ns % 1'000'000'000LL}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0)) << path;
}

// The names after "Wrote " in `out`, in order.
Names wrote(const std::string& out) {
  Names names;
  for (const std::string& line : lines_of(out)) {
    if (line.rfind(" Wrote ", 0) != 0) continue;
    std::string name = line.substr(7);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    names.push_back(name);
  }
  return names;
}

// The files of `folder` with the extension `type`, by name: their bytes.
std::map<std::string, std::string> files_of(const fs::path& folder, const std::string& type) {
  std::map<std::string, std::string> files;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.path().extension() != type) continue;
    files[item.path().filename().string()] = read_file(item.path());
  }
  return files;
}

class Project : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelva-project-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    if (HasFailure()) {
      std::cerr << "the runs are kept in " << root_.string() << "\n";
    } else {
      for (const auto& item : fs::recursive_directory_iterator(root_)) {
        if (!item.is_directory()) continue;
        fs::permissions(item.path(), fs::perms::owner_all, fs::perm_options::add);
      }
      fs::remove_all(root_);
    }
  }

  // A survey of `sites` sites in `folder`: kelva.cfg and S00001.dat ...; those of `without`
  // have no data.
  void make_survey(const fs::path& folder, int sites, int periods,
                   const std::vector<int>& without = {}) {
    fs::create_directories(folder);
    std::ofstream(folder / "kelva.cfg") << kSurveyConfig;
    for (int i = 1; i <= sites; ++i) {
      const bool holds = std::find(without.begin(), without.end(), i) == without.end();
      std::ofstream(folder / (station_of(i) + ".dat")) << data_file(station_of(i), periods, holds);
    }
  }

  static ChildOptions options(const fs::path& work, const Names& options, int sites) {
    ChildOptions o;
    o.work = work;
    o.arguments = {"-q"};
    o.arguments.insert(o.arguments.end(), options.begin(), options.end());
    for (int i = 1; i <= sites; ++i) o.arguments.push_back(station_of(i) + ".dat");
    return o;
  }

  static ChildResult run(const fs::path& work, const Names& args, int sites) {
    Child child(options(work, args, sites));
    return child.finish();
  }

  fs::path root_;
};

// The example survey as a project: raw/mt and raw/tf only read, by a user who may not write
// there; -o edi gives the EDI files of a run inside a writable copy, from the project's folder
// and from raw/mt itself, where the settings and the TF data files are named from.
TEST_F(Project, AReadOnlyDataFolderConvertsIntoTheOutputFolder) {
  const fs::path project = root_ / "project", copy = root_ / "copy";
  for (const fs::path& folder : {project, copy}) {
    fs::create_directories(folder / "raw" / "mt");
    fs::create_directories(folder / "raw" / "tf");
    fs::create_directories(folder / "config");
    fs::copy_file(kExamples / "kelva.cfg", folder / "config" / "kelva.cfg");
    for (const std::string site : {"site01", "site02", "site03"}) {
      fs::copy_file(kExamples / (site + ".dat"), folder / "raw" / "mt" / (site + ".dat"));
      fs::copy_file(kExamples / (site + "t.dat"), folder / "raw" / "tf" / (site + "t.dat"));
    }
  }
  const Names sites{"raw/mt/site01.dat", "raw/mt/site02.dat", "raw/mt/site03.dat"};
  const Names common{"-q", "-c", "config/kelva.cfg", "--tf-name=%d/../tf/%t.dat"};

  // The writable copy, converted beside its data files.
  ChildOptions in_copy;
  in_copy.work = copy;
  in_copy.arguments = common;
  in_copy.arguments.insert(in_copy.arguments.end(), sites.begin(), sites.end());
  const ChildResult beside = Child(in_copy).finish();
  ASSERT_EQ(0, beside.status) << beside.err;

  // The project: root's run goes as an unprivileged user, who may write into the project's
  // folder alone; another user's run takes the folder's write bits away.
  const bool as_root = ::geteuid() == 0;
  const uid_t user = 65534;
  if (as_root) {
    ASSERT_EQ(0, ::chown(project.c_str(), user, user));
  }
  for (const fs::path& folder : {project / "raw" / "mt", project / "raw" / "tf", project / "raw"}) {
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ChildOptions readonly = in_copy;
  readonly.work = project;
  readonly.user = user;
  // A copy of the program, which needs no other file: the user may not reach the build folder
  // (one under /root, say).
  readonly.program = (root_ / "kelva").string();
  fs::copy_file(KELVA_EXE, readonly.program);
  const ChildResult refused = Child(readonly).finish();
  EXPECT_EQ(2, refused.status);
  EXPECT_EQ("kelva: cannot create EDI file raw/mt/site01.edi: Permission denied\n", refused.err);

  readonly.arguments.insert(readonly.arguments.begin() + 1, {"-o", "edi"});
  const ChildResult into = Child(readonly).finish();
  ASSERT_EQ(0, into.status) << into.err;
  EXPECT_EQ("", into.err);
  EXPECT_EQ((Names{"edi/site01.edi", "edi/site02.edi", "edi/site03.edi"}), wrote(into.out));

  // From raw/mt, the settings and the output folder named from there.
  ChildOptions from_data = readonly;
  from_data.work = project / "raw" / "mt";
  from_data.arguments = {"-q",
                         "-c",
                         "../../config/kelva.cfg",
                         "--tf-name=%d/../tf/%t.dat",
                         "-o",
                         "../../edi2",
                         "site01.dat",
                         "site02.dat",
                         "site03.dat"};
  const ChildResult from_there = Child(from_data).finish();
  ASSERT_EQ(0, from_there.status) << from_there.err;

  const auto expected = files_of(copy / "raw" / "mt", ".edi");
  ASSERT_EQ(3u, expected.size());
  EXPECT_EQ(3u, files_of(project / "edi", ".edi").size());
  for (const auto& [name, bytes] : expected) {
    EXPECT_EQ(without_date(bytes), without_date(read_file(project / "edi" / name))) << name;
    const std::string there = read_file(project / "edi2" / name);
    EXPECT_EQ(without_date(bytes, false), without_date(there, false)) << name;
    EXPECT_NE(without_date(bytes), without_date(there)) << name << " names its data file as given";
  }
  // Nothing was written where the data files stand.
  for (const fs::path& folder : {project / "raw" / "mt", project / "raw" / "tf"}) {
    EXPECT_EQ(3, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << folder;
  }
}

// A run into -o edi interrupted again and again, each time resumed with --update, ends with the
// EDI files of a run that was never interrupted, and each resumption converts only the sites
// missing.
TEST_F(Project, UpdateAfterInterruptsGivesTheFilesOfAWholeRun) {
  constexpr int kSites = 400;
  const fs::path whole = root_ / "whole", work = root_ / "work", edi = work / "edi";
  // One site at a time, so that the run lasts long enough to be interrupted where wanted.
  const Names update{"-j1", "-o", "edi", "--update"};
  make_survey(whole, kSites, 120);
  make_survey(work, kSites, 120);
  const ChildResult reference = run(whole, {}, kSites);
  ASSERT_EQ(0, reference.status) << reference.err;

  std::random_device device;
  const unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  int interrupted = 0;
  for (int round = 0; round < 4; ++round) {
    const auto before =
        fs::exists(edi) ? files_of(edi, ".edi") : std::map<std::string, std::string>();
    if (static_cast<int>(before.size()) >= kSites - 20) break;
    // The site after whose line the interrupt comes: one of the first quarter of those missing.
    std::uniform_int_distribution<int> pick(1, (kSites - static_cast<int>(before.size())) / 4);
    const int target = pick(random);
    int missing_seen = 0, at = 0;
    for (int i = 1; i <= kSites && at == 0; ++i) {
      if (before.count(station_of(i) + ".edi") == 0 && ++missing_seen == target) at = i;
    }
    if (at == 0) at = kSites / 2;
    Child child(options(work, update, kSites));
    const bool reached = child.wait_for_output("Wrote edi/" + station_of(at) + ".edi");
    child.signal(SIGINT);
    const ChildResult r = child.finish();
    const auto after = files_of(edi, ".edi");
    // What stood before is untouched; what is new is complete.
    for (const auto& [name, bytes] : before) EXPECT_EQ(bytes, after.at(name)) << name;
    for (const std::string& name : wrote(r.out)) EXPECT_EQ(1u, after.count(name.substr(4))) << name;
    EXPECT_EQ(after.size(), before.size() + wrote(r.out).size());
    if (reached && r.status == 130) ++interrupted;
    EXPECT_TRUE(r.status == 130 || r.status == 0) << r.status << " " << r.err;
  }
  EXPECT_GE(interrupted, 2);  // several times, though a run may end before its interrupt

  const auto before = files_of(edi, ".edi");
  Names missing;
  std::map<std::string, long long> times;
  for (int i = 1; i <= kSites; ++i) {
    const std::string name = station_of(i) + ".edi";
    if (before.count(name) == 0) missing.push_back("edi/" + name);
    times[name] = changed_ns(edi / name);
  }
  const ChildResult last = run(work, update, kSites);
  ASSERT_EQ(0, last.status) << last.err;
  EXPECT_EQ(missing, wrote(last.out));
  EXPECT_NE(std::string::npos,
            last.out.find(" Up to date and kept: " + std::to_string(before.size()) + " of " +
                          std::to_string(kSites) + " EDI files\n"));
  for (const auto& [name, bytes] : before) EXPECT_EQ(times[name], changed_ns(edi / name)) << name;
  const auto done = files_of(edi, ".edi");
  // Nothing but the EDI files is left in the output folder, no temporary file of an interrupt.
  EXPECT_EQ(static_cast<long>(kSites),
            std::distance(fs::directory_iterator(edi), fs::directory_iterator()));
  const auto expected = files_of(whole, ".edi");
  ASSERT_EQ(expected.size(), done.size());
  for (const auto& [name, bytes] : expected) {
    EXPECT_EQ(without_date(bytes), without_date(done.at(name))) << name;
  }
}

// What --update converts again: the site whose data file changed after its EDI file, to the
// nanosecond; every site after the settings file changed; nothing when nothing changed.
TEST_F(Project, UpdateConvertsWhatChanged) {
  constexpr int kSites = 12;
  const fs::path work = root_ / "survey";
  make_survey(work, kSites, 8);
  const Names edi_out{"-o", "edi"};
  ASSERT_EQ(0, run(work, edi_out, kSites).status);
  Names update = edi_out;
  update.push_back("--update");

  const ChildResult unchanged = run(work, update, kSites);
  EXPECT_EQ(0, unchanged.status) << unchanged.err;
  EXPECT_EQ(Names{}, wrote(unchanged.out));
  EXPECT_NE(std::string::npos, unchanged.out.find(" Up to date and kept: 12 of 12 EDI files\n"));

  const fs::path edited = work / (station_of(5) + ".dat");
  set_changed(edited, changed_ns(work / "edi" / (station_of(5) + ".edi")) + 1);
  const std::string kept_before = read_file(work / "edi" / (station_of(4) + ".edi"));
  const ChildResult one = run(work, update, kSites);
  EXPECT_EQ(0, one.status) << one.err;
  EXPECT_EQ(Names{"edi/" + station_of(5) + ".edi"}, wrote(one.out));
  EXPECT_NE(std::string::npos, one.out.find(" Up to date and kept: 11 of 12 EDI files\n"));
  EXPECT_EQ(kept_before, read_file(work / "edi" / (station_of(4) + ".edi")));

  long long newest = 0;
  for (int i = 1; i <= kSites; ++i) {
    newest = std::max(newest, changed_ns(work / "edi" / (station_of(i) + ".edi")));
  }
  set_changed(work / "kelva.cfg", newest + 1);
  const ChildResult all = run(work, update, kSites);
  EXPECT_EQ(0, all.status) << all.err;
  EXPECT_EQ(static_cast<std::size_t>(kSites), wrote(all.out).size());
  EXPECT_NE(std::string::npos, all.out.find(" Up to date and kept: 0 of 12 EDI files\n"));

  // A list in another order puts the sites in other places: their identifiers change.
  ChildOptions reversed = options(work, update, 0);
  reversed.arguments.push_back(station_of(2) + ".dat");
  reversed.arguments.push_back(station_of(1) + ".dat");
  for (int i = 3; i <= kSites; ++i) reversed.arguments.push_back(station_of(i) + ".dat");
  const ChildResult moved = Child(reversed).finish();
  EXPECT_EQ(0, moved.status) << moved.err;
  EXPECT_EQ((Names{"edi/" + station_of(2) + ".edi", "edi/" + station_of(1) + ".edi"}),
            wrote(moved.out));
}

// --update with --survey: the pictures of the sites converted and those missing are drawn, and
// the page, of every site of the list, is the page of a whole run; a site without data is
// converted again, is on the page with its reason, and leaves the run's status 1.
TEST_F(Project, UpdateWithSurveyGivesThePageOfEverySite) {
  constexpr int kSites = 9;
  const fs::path whole = root_ / "whole", work = root_ / "work";
  make_survey(whole, kSites, 8, {7});
  make_survey(work, kSites, 8, {7});
  const Names survey{"--survey", "pages"};
  const ChildResult reference = run(whole, survey, kSites);
  ASSERT_EQ(1, reference.status) << reference.err;
  ASSERT_EQ(1, run(work, survey, kSites).status);

  set_changed(work / (station_of(2) + ".dat"), changed_ns(work / (station_of(2) + ".edi")) + 1);
  fs::remove(work / "pages" / (station_of(5) + ".svg"));
  Names update = survey;
  update.push_back("--update");
  const ChildResult r = run(work, update, kSites);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("kelva: 1 EDI file holds no data (S00007.edi: station S00007 is not in S00007.dat)\n",
            r.err);
  EXPECT_EQ((Names{"S00002.edi", "pages/S00002.svg", "pages/S00005.svg", "S00007.edi",
                   "pages/index.html"}),
            wrote(r.out));
  EXPECT_NE(std::string::npos, r.out.find(" Up to date and kept: 7 of 9 EDI files\n"));
  const std::string page = read_file(work / "pages" / "index.html");
  EXPECT_EQ(read_file(whole / "pages" / "index.html"), page);
  EXPECT_NE(std::string::npos, page.find("<h1>Survey of 8 sites</h1>"));
  EXPECT_NE(std::string::npos,
            page.find("<li>S00007.edi: no picture: it holds no MT section (station S00007 is "
                      "not in S00007.dat)</li>"));
  for (const char* name : {"S00001.svg", "S00005.svg", "S00009.svg"}) {
    EXPECT_EQ(read_file(whole / "pages" / name), read_file(work / "pages" / name)) << name;
  }
}

}  // namespace
}  // namespace kelva::e2e
