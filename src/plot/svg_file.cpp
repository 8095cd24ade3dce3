#include "plot/svg_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "textio/outcome.hpp"

namespace kelva::plot {

namespace {

// The message of the error code, which unlike strerror may be asked for on any thread.
[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw IoFailure("cannot " + what + " " + path + ": " + std::generic_category().message(error));
}

// A file being written under a temporary name; removed unless it was renamed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& final_path) : final_(final_path) {
    const std::string base = final_path + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
    for (int attempt = 0;; ++attempt) {
      path_ = attempt == 0 ? base : base + "-" + std::to_string(attempt);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      if (errno != EEXIST || attempt == 100) fail("write", final_, errno);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }

  void write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
      if (put < 0) {
        if (errno == EINTR) continue;
        fail("write", final_, errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
  }

  void close_and_rename() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail("write", final_, errno);
    if (std::rename(path_.c_str(), final_.c_str()) != 0) fail("replace", final_, errno);
    renamed_ = true;
  }

 private:
  std::string final_;
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace

void write_file_replacing(const std::string& path, std::string_view bytes) {
  TemporaryFile file(path);
  file.write(bytes);
  file.close_and_rename();
}

}  // namespace kelva::plot
