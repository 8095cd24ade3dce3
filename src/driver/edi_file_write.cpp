#include "driver/edi_file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "textio/descriptor_write.hpp"
#include "textio/outcome.hpp"
#include "textio/signals.hpp"

namespace kelva::driver {

namespace {

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void fail(const std::string& name, int error) {
  throw IoFailure(error == EEXIST ? "EDI file " + name + " exists already; it is left as it is"
                                  : "cannot write EDI file " + name + ": " + std::strerror(error));
}

}  // namespace

void write_edi_file(const std::string& name, std::string_view text) {
  const std::string base =
      folder_of(name) + "/.kelva-" + std::to_string(static_cast<long>(::getpid()));
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = base + "-" + std::to_string(attempt) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) fail(name, errno);
  }
  textio::remove_on_interrupt(temp);
  int error = textio::write_all(fd, text.data(), text.size());
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::link(temp.c_str(), name.c_str()) != 0) error = errno;
  ::unlink(temp.c_str());
  textio::remove_on_interrupt("");
  if (error != 0) fail(name, error);
}

}  // namespace kelva::driver
