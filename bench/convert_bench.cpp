// tarnwick-convert on a listing of 10^6 functions (about 100 MB): to
// HANDVEL cards and to an SU par file, side by side with cat copying the
// same file to the same place; and on a listing whose cards are four
// times its size, for the memory. Each run is the real program started as a
// shell starts it; the counters give the file size and the largest
// resident memory of the child (ru_maxrss).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int function_count = 1000000;

std::string folder() {
  static std::string made = [] {
    std::string pattern = "/tmp/tarnwick-convert-bench-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
  return made;
}

// The listing: labels 1 to 10^6, 8 pairs each, as the iso writer writes them.
const std::string& listing() {
  static std::string name = [] {
    std::string path = folder() + "/line.vel";
    std::FILE* out = std::fopen(path.c_str(), "w");
    for (int f = 1; f <= function_count; ++f) {
      std::fprintf(out, "%d\n", f);
      for (int k = 0; k < 8; ++k)
        std::fprintf(out, "%d   %d\n", 400 * k + f % 97, 1500 + 250 * k + f % 89);
      std::fputs("\n", out);
    }
    std::fclose(out);
    return path;
  }();
  return name;
}

// A listing whose values "%.0f" writes with 39 digits (labels 1 to 400000,
// every other function with such values): the text is four times the
// input, so memory is shown to stay flat where the output outgrows it.
const std::string& wide_listing() {
  static std::string name = [] {
    std::string path = folder() + "/wide.vel";
    std::FILE* out = std::fopen(path.c_str(), "w");
    for (int f = 1; f <= 400000; ++f) {
      std::fprintf(out, "%d\n", f);
      for (int k = 0; k < 4; ++k) std::fputs(f % 2 != 0 ? "3e38 3.4e38\n" : "5 1500\n", out);
      std::fputs("\n", out);
    }
    std::fclose(out);
    return path;
  }();
  return name;
}

// Runs argv with standard output to out; returns the child's largest
// resident memory in KiB, or -1 when it failed.
long run(const std::vector<std::string>& args, const std::string& out) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) _exit(127);
    dup2(fd, STDOUT_FILENO);
    std::vector<char*> argv;
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

void run_bench(benchmark::State& state, const std::vector<std::string>& args,
               const std::string& input = listing()) {
  struct stat info {};
  stat(input.c_str(), &info);
  const std::string out = folder() + "/out";
  long rss = 0;
  for (auto _ : state) {
    rss = run(args, out);
    if (rss < 0) state.SkipWithError("the program failed");
  }
  state.counters["MB"] = static_cast<double>(info.st_size) / 1e6;
  state.counters["max_rss_KiB"] = static_cast<double>(rss);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * info.st_size);
}

void cat_copy(benchmark::State& state) {
  run_bench(state, {"cat", listing()});
}
BENCHMARK(cat_copy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void convert_to_cards(benchmark::State& state) {
  run_bench(state, {TARNWICK_CONVERT_BIN, "--to", "define", listing()});
}
BENCHMARK(convert_to_cards)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void convert_to_su_par(benchmark::State& state) {
  run_bench(state, {TARNWICK_CONVERT_BIN, "--to", "su", listing()});
}
BENCHMARK(convert_to_su_par)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void check_line(benchmark::State& state) {
  run_bench(state, {TARNWICK_CONVERT_BIN, "--check", listing()});
}
BENCHMARK(check_line)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void convert_wide_values_to_cards(benchmark::State& state) {
  run_bench(state, {TARNWICK_CONVERT_BIN, "--to", "define", wide_listing()}, wide_listing());
}
BENCHMARK(convert_wide_values_to_cards)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  unlink(listing().c_str());
  unlink(wide_listing().c_str());
  unlink((folder() + "/out").c_str());
  rmdir(folder().c_str());
  return 0;
}
