/* The strict floor of a conversion's input and output, for tools/bench.sh: one process that
 * reads each input file once with read(2) and writes a fresh file of each output's size with
 * write(2). It takes a list file of lines "r PATH" (a file to read) and "w PATH SIZE" (a file
 * to create, which must not exist, and fill with SIZE bytes), and exits 1 on any failure. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kChunk = 64 * 1024 };
static char buffer[kChunk];

static int fail(const char* what, const char* path) {
  fprintf(stderr, "io_floor: %s %s: %s\n", what, path, strerror(errno));
  return 1;
}

static int read_whole(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("cannot open", path);
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return fail("cannot read", path);
    }
    if (got == 0) break;
  }
  close(fd);
  return 0;
}

static int write_fresh(const char* path, long long size) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail("cannot create", path);
  while (size > 0) {
    const size_t n = size < (long long)sizeof buffer ? (size_t)size : sizeof buffer;
    const ssize_t put = write(fd, buffer, n);
    if (put < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return fail("cannot write", path);
    }
    size -= put;
  }
  if (close(fd) != 0) return fail("cannot close", path);
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: io_floor LISTFILE\n");
    return 2;
  }
  FILE* list = fopen(argv[1], "r");
  if (list == NULL) return fail("cannot open", argv[1]);
  char line[4096];
  memset(buffer, 'x', sizeof buffer);
  while (fgets(line, sizeof line, list) != NULL) {
    line[strcspn(line, "\n")] = '\0';
    if (line[0] == 'r' && line[1] == ' ') {
      if (read_whole(line + 2) != 0) return 1;
    } else if (line[0] == 'w' && line[1] == ' ') {
      char* size = strrchr(line + 2, ' ');
      if (size == NULL) return 2;
      *size++ = '\0';
      if (write_fresh(line + 2, atoll(size)) != 0) return 1;
    } else if (line[0] != '\0') {
      fprintf(stderr, "io_floor: a line neither r nor w: %s\n", line);
      return 2;
    }
  }
  fclose(list);
  return 0;
}
