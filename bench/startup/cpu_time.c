// cpu_time: runs one command and prints the CPU time it used, user plus system, in microseconds.
//
//   cpu_time PROGRAM [ARGS...]
//
// The command's standard input, output and error go to /dev/null, so a terminal's speed never
// enters the figure. The time is the kernel's account of the child alone (wait4's rusage), exact
// to the microsecond in the sum, unlike /usr/bin/time's hundredths. Exit code: the command's (or
// 127 when it could not be started, 128+N when signal N ended it).
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: cpu_time PROGRAM [ARGS...]\n");
    return 2;
  }
  pid_t pid = fork();
  if (pid < 0) {
    perror("cpu_time: fork");
    return 127;
  }
  if (pid == 0) {
    int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0) {
      dup2(null_fd, 0);
      dup2(null_fd, 1);
      dup2(null_fd, 2);
    }
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) < 0) {
    perror("cpu_time: wait4");
    return 127;
  }
  const long long user_us = (long long)usage.ru_utime.tv_sec * 1000000 + usage.ru_utime.tv_usec;
  const long long sys_us = (long long)usage.ru_stime.tv_sec * 1000000 + usage.ru_stime.tv_usec;
  printf("%lld\n", user_us + sys_us);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}
