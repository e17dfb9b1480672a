/*
 * Answers commands from standard input, one line each, until the input or the game ends.
 */
#include <csignal>
#include <iostream>

#include "engine/scene/Director.h"
#include "tests/driver/Driver.h"

int main(int argc, char** argv) try {
  using namespace mirthvale;
  // A write beyond the file size limit then fails with an error instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  Options options;
  if (const auto status = parseOptions(Program::Driver, argc, argv, options)) return *status;

  Driver driver(options);
  for (std::string line; !director().hasEnded() && std::getline(std::cin, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // `endl` flushes, without which the other side would wait for its answer in vain.
    std::cout << driver.answer(line) << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "mirthvale-drive: " << error.what() << '\n';
  return 1;
}
