// tarnwick-convert on lines long enough to pass through many batches of
// its composing threads, and through more batches than it holds at once:
// every function comes out once and in the input's order, on one
// processor as on many, and a fault far down keeps all that came before.
#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "convert/run_convert.h"

namespace {

// A listing as the iso writer writes it: labels 1 to count, 1 to 50 pairs
// each (counts and values vary from function to function).
std::string long_listing(int count, int long_function = 0) {
  std::string text;
  for (int f = 1; f <= count; ++f) {
    text += std::to_string(f) + "\n";
    const int pairs = f == long_function ? 51 : 1 + (f * 7) % 50;
    for (int k = 0; k < pairs; ++k) {
      text +=
          std::to_string(k * 40 + f % 13) + "   " + std::to_string(1500 + k * 30 + f % 17) + "\n";
    }
    text += "\n";
  }
  return text;
}

// Holds this process (and so the converters it starts) to its first
// processor while it lives.
struct one_processor {
  cpu_set_t before{};
  bool held = false;
  one_processor() {
    if (sched_getaffinity(0, sizeof before, &before) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &before)) {
        CPU_SET(cpu, &one);
        break;
      }
    }
    held = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~one_processor() {
    if (held) sched_setaffinity(0, sizeof before, &before);
  }
};

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

void expect_every_format_goes_round(const std::string& listing) {
  const scratch_folder scratch;
  const std::string input = scratch.path + "/line.vel";
  write_whole(input, listing);
  const convert_run same = run_convert({input});
  EXPECT_EQ(same.exit_status, 0) << same.err;
  EXPECT_TRUE(same.out == listing) << "the listing does not come back as it was";
  for (const char* to : {"define", "su", "columns"}) {
    const std::string middle = scratch.path + "/middle";
    const convert_run there = run_convert({"--to", to, "-o", middle, input});
    ASSERT_EQ(there.exit_status, 0) << to << ": " << there.err;
    const convert_run back = run_convert({middle});
    EXPECT_EQ(back.exit_status, 0) << to << ": " << back.err;
    EXPECT_TRUE(back.out == listing) << to << ": the listing does not come back as it was";
    if (std::string(to) == "columns") {
      EXPECT_EQ(count_of(read_whole(middle), "cdp,time_ms,velocity\n"), 1);
    }
  }
}

TEST(ConvertBatches, ALongLineGoesRoundWholeAndInOrder) {
  expect_every_format_goes_round(long_listing(7000));
}

TEST(ConvertBatches, ALongLineGoesRoundWholeOnOneProcessor) {
  const one_processor hold;
  ASSERT_TRUE(hold.held);
  expect_every_format_goes_round(long_listing(7000));
}

TEST(ConvertBatches, AFaultFarDownKeepsEveryFunctionBeforeIt) {
  const std::string listing = long_listing(7000, 6000);
  const std::string before = long_listing(5999);
  const scratch_folder scratch;
  const std::string input = scratch.path + "/line.vel";
  write_whole(input, listing);
  for (const char* to : {"iso", "define"}) {
    const convert_run run = run_convert({"--to", to, input});
    EXPECT_EQ(run.exit_status, 4) << to;
    const convert_run expected = run_convert({"--to", to}, before);
    EXPECT_TRUE(run.out == expected.out) << to << ": not the functions before the fault";
    const std::string line = std::to_string(count_of(before, "\n") + 1);
    EXPECT_EQ(run.err, "tarnwick-convert: " + input + ":" + line +
                           ": CDP 6000: 51 pairs; a function holds at most 50\n")
        << to;
  }
}

}  // namespace
