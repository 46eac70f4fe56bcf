#pragma once
// Runs a step that must return at once even with a FIFO in the way. Should it
// block, the test fails and the FIFO is opened for writing, which lets the
// blocked open return, so the test run itself never hangs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

namespace astrel::testing {

template <typename Step>
void ExpectNoHang(const std::string& fifo, Step&& step) {
  auto done = std::async(std::launch::async, std::forward<Step>(step));
  if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "blocked on " << fifo;
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    done.wait();
    if (fd >= 0) ::close(fd);
  }
  done.get();
}

}  // namespace astrel::testing
