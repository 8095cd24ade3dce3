#include "textio/files/whole_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>

#include "textio/files/descriptor_write.hpp"
#include "textio/files/signals.hpp"
#include "textio/text/path_names.hpp"

namespace kelva::textio {

namespace {

int link_file(const char* from, const char* to) { return ::link(from, to); }

int rename_without_replacing(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
  errno = ENOSYS;
  return -1;
#endif
}

detail::PlacingCalls calls{link_file, rename_without_replacing};

// The errors by which a file system turns down hard links, and a rename without replacing.
bool no_hard_links(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}
bool no_rename_without_replacing(int error) {
  return error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

// Numbers the temporary files of the program, so that its own never meet.
std::atomic<unsigned long> temporary_count{0};

// The program's own process number, asked once.
pid_t process_id() {
  static const pid_t id = ::getpid();
  return id;
}
constexpr int kCreateAttempts = 100;
constexpr const char* kTemporaryPrefix = ".kelva-";

// Takes a lock of the whole file for an open file description: F_WRLCK for the program that
// writes it (on a descriptor open for writing), F_RDLCK to find that nobody holds that one; 0 or
// the errno (EAGAIN or EACCES when another description holds a lock in the way).
int lock_whole_file(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) return errno;
  return 0;
}

// Writes all of `bytes` to `fd` and closes it, on every way; 0 or the errno of the first failure.
int write_and_close(int fd, std::string_view bytes) {
  int error = write_all(fd, bytes.data(), bytes.size());
  // EINTR from close: the descriptor is closed on Linux and the data handed over.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

// Where the file system has neither hard links nor a rename without replacing: `path` is
// created exclusively and written at once; watched from its creation, and removed again when
// the write fails.
WholeFileOutcome write_in_place(const std::string& path, std::string_view bytes) {
  using Step = WholeFileOutcome::Step;
  RemovedOnInterrupt watch;
  int fd = -1;
  {
    // `path` is watched only once it is this program's: an interrupt before the create must
    // not remove a file that stood there.
    const FileCreation creation;
    if (!creation.allowed()) return {Step::place, EINTR};
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {Step::place, errno};
    watch.watch(path);
  }
  if (const int error = write_and_close(fd, bytes); error != 0) {
    ::unlink(path.c_str());
    return {Step::write, error};
  }
  return {};
}

}  // namespace

namespace detail {

// A new file under a fresh hidden name in a folder, watched for an interrupt from before it
// exists; removed when this object ends, unless it was renamed away.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());  // before the watch ends
    if (lock_fd_ >= 0) ::close(lock_fd_);
  }

  /// Creates the file in `folder` ("" or ending in '/'); 0 or the errno.
  int create(const std::string& folder) {
    const std::string stem =
        folder + kTemporaryPrefix + std::to_string(static_cast<long>(process_id())) + "-";
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
      std::string name = stem + std::to_string(temporary_count++);
      if (name.size() >= PATH_MAX) return ENAMETOOLONG;
      // A name of this program's own: watching it before it exists removes no one else's file.
      int fd = -1;
      {
        const FileCreation creation;
        if (!creation.allowed()) return EINTR;
        if (!watch_.watch(name)) return EAGAIN;
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Locked at once, and held by a second descriptor until the file is gone from its
        // temporary name: the lock outlives the close of the written file.
        if (fd >= 0 && lock_whole_file(fd, F_WRLCK) == 0) {
          lock_fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        }
      }
      if (fd >= 0) {
        fd_ = fd;
        path_ = std::move(name);
        return 0;
      }
      const int error = errno;
      watch_.forget();
      if (error != EEXIST) return error;  // EEXIST: a file left by another program of this id
    }
    return EEXIST;
  }

  /// Writes `bytes` and closes the file; 0 or the errno.
  int write_and_close(std::string_view bytes) {
    const int fd = fd_;
    fd_ = -1;
    return textio::write_and_close(fd, bytes);
  }

  const char* path() const { return path_.c_str(); }
  /// The file is gone from its temporary name (renamed): nothing to remove.
  void renamed() {
    path_.clear();
    watch_.forget();
    if (lock_fd_ >= 0) ::close(lock_fd_);
    lock_fd_ = -1;
  }

 private:
  RemovedOnInterrupt watch_;
  std::string path_;
  int fd_ = -1;
  int lock_fd_ = -1;  // holds the lock of the file's description
};

}  // namespace detail

detail::PlacingCalls& detail::placing_calls() { return calls; }

StagedFile::StagedFile() = default;
StagedFile::StagedFile(StagedFile&&) noexcept = default;
StagedFile& StagedFile::operator=(StagedFile&&) noexcept = default;
StagedFile::~StagedFile() = default;

StagedFile StagedFile::stage(const std::string& path, std::string_view bytes,
                             WholeFileOutcome& outcome) {
  using Step = WholeFileOutcome::Step;
  outcome = {};
  StagedFile staged;
  staged.temporary_ = std::make_unique<detail::TemporaryFile>();
  int error = staged.temporary_->create(std::string(folder_part(path)));
  if (error == 0) error = staged.temporary_->write_and_close(bytes);
  if (error != 0) {
    outcome = {Step::write, error};
    return StagedFile();
  }
  staged.path_ = path;
  return staged;
}

WholeFileOutcome StagedFile::place(ReplaceMode mode, std::string_view bytes) {
  using Step = WholeFileOutcome::Step;
  if (!temporary_) return {Step::place, EINVAL};
  detail::TemporaryFile& temporary = *temporary_;
  if (mode == ReplaceMode::replace) {
    if (::rename(temporary.path(), path_.c_str()) != 0) return {Step::place, errno};
    temporary.renamed();
    temporary_.reset();
    return {};
  }
  // The complete file renamed to its name unless a file stands there (one call), else given a
  // second name, its temporary name then going with the object.
  if (calls.rename_without_replacing(temporary.path(), path_.c_str()) == 0) {
    temporary.renamed();
    temporary_.reset();
    return {};
  }
  if (const int error = errno; !no_rename_without_replacing(error)) return {Step::place, error};
  if (calls.link(temporary.path(), path_.c_str()) == 0) {
    temporary_.reset();
    return {};
  }
  if (const int error = errno; !no_hard_links(error)) return {Step::place, error};
  temporary_.reset();
  return write_in_place(path_, bytes);
}

WholeFileOutcome StagedFile::place_over(const FileIdentity& standing, std::string_view bytes) {
  using Step = WholeFileOutcome::Step;
  if (!temporary_) return {Step::place, EINVAL};
  FileIdentity now;
  if (const int error = identity_of(path_, now); error == ENOENT) {
    return place(ReplaceMode::never, bytes);
  } else if (error != 0) {
    return {Step::place, error};
  }
  if (!now.same_version(standing)) return {Step::place, EEXIST};
  if (::chmod(temporary_->path(), standing.mode & 07777) != 0) return {Step::place, errno};
  return place(ReplaceMode::replace, bytes);
}

WholeFileOutcome write_whole_file(const std::string& path, std::string_view bytes,
                                  ReplaceMode mode) {
  WholeFileOutcome outcome;
  StagedFile staged = StagedFile::stage(path, bytes, outcome);
  if (!outcome.ok()) return outcome;
  return staged.place(mode, bytes);
}

std::optional<std::string> make_folder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  if (!std::filesystem::is_directory(folder))
    return std::string("a file of that name is in the way");
  return std::nullopt;
}

int probe_folder(const std::string& folder) {
  detail::TemporaryFile probe;
  return probe.create(folder_prefix(folder));
}

namespace {

// Whether `name` is one this program gives its temporary files: ".kelva-PID-N".
bool is_temporary_name(const char* name) {
  const std::string_view text(name);
  const std::string_view prefix(kTemporaryPrefix);
  if (text.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = text.substr(prefix.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
  }
  return true;
}

// A file younger than this may be between its creation and its lock.
constexpr std::time_t kLeftOverAge = 2;

// Removes the temporary file `path` when it is left over; true when it was removed.
bool remove_if_left_over(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  bool removed = false;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      opened.st_mtime + kLeftOverAge < std::time(nullptr) && lock_whole_file(fd, F_RDLCK) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    removed = ::unlink(path.c_str()) == 0;
  }
  ::close(fd);
  return removed;
}

}  // namespace

std::vector<std::string> remove_left_over_temporary_files(const std::string& folder) {
  std::vector<std::string> removed;
  const std::string prefix = folder_prefix(folder);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return removed;
  while (const dirent* entry = ::readdir(dir)) {
    if (!is_temporary_name(entry->d_name)) continue;
    const std::string path = prefix + entry->d_name;
    if (remove_if_left_over(path)) removed.push_back(path);
  }
  ::closedir(dir);
  return removed;
}

}  // namespace kelva::textio
