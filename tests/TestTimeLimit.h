#pragma once
// A time limit of a test's own: while the object lives, a test that has not ended after the
// given seconds (a write that waits for ever, a child that does not end) is ended with a
// message and a failing status instead of hanging until the runner's limit.
#include <signal.h>
#include <unistd.h>

class TestTimeLimit {
public:
  explicit TestTimeLimit(unsigned seconds) {
    struct sigaction action {};
    action.sa_handler = &Expired;
    ::sigaction(SIGALRM, &action, &saved_);
    ::alarm(seconds);
  }
  ~TestTimeLimit() {
    ::alarm(0);
    ::sigaction(SIGALRM, &saved_, nullptr);
  }
  TestTimeLimit(const TestTimeLimit&) = delete;
  TestTimeLimit& operator=(const TestTimeLimit&) = delete;

private:
  static void Expired(int) {
    static const char message[] = "The test ran past its time limit.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
  }
  struct sigaction saved_ {};
};
