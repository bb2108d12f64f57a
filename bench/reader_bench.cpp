// Reading a large velocity file in which no function lies in the CDP range
// (so the whole file is scanned), beside a plain count of its lines in
// 132-character pieces, in the same run; the ratio of the two is printed.
// The same functions written as HANDVEL cards are read too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "data/line_source.h"
#include "data/source_file.h"
#include "data/velocity_reader.h"

namespace {

constexpr int bench_functions = 20000;
constexpr int bench_pairs = 40;

std::string& bench_file() {
  static std::string name;
  return name;
}

std::string& card_file() {
  static std::string name;
  return name;
}

// Labels 1001 and up: all beyond the default range 1 to 500.
bool write_bench_file(const std::string& name) {
  std::FILE* out = std::fopen(name.c_str(), "w");
  if (out == nullptr) return false;
  for (int f = 0; f < bench_functions; ++f) {
    std::fprintf(out, "%d\n", 1001 + f);
    for (int k = 0; k < bench_pairs; ++k) {
      std::fprintf(out, "%d   %d\n", 100 * k + f % 7, 1500 + 25 * k + f % 300);
    }
    std::fputs("\n", out);
  }
  return std::fclose(out) == 0;
}

// The same functions as cards of four pairs a line.
bool write_card_file(const std::string& name) {
  std::FILE* out = std::fopen(name.c_str(), "w");
  if (out == nullptr) return false;
  for (int f = 0; f < bench_functions; ++f) {
    std::fprintf(out, "HANDVEL %d", 1001 + f);
    for (int k = 0; k < bench_pairs; ++k) {
      std::fprintf(out, "%s%d\t%d", k % 4 == 0 ? "\n" : "\t", 100 * k + f % 7,
                   1500 + 25 * k + f % 300);
    }
    std::fputs("\n", out);
  }
  return std::fclose(out) == 0;
}

// The file opened and read as a pass reads it, without the report of a pass
// that loads nothing (which reads the file again to say why).
status_code open_and_read(run_settings& settings, function_table& table) {
  source_file file = open_source_file(settings.source_file.data());
  if (!file) return status_nothing;
  line_source source = file_line_source(file.get());
  return read_velocity_stream(source, settings, table);
}

void read_whole(benchmark::State& state, const std::string& name) {
  run_settings settings;
  set_text(settings.source_file, name);
  static function_table table;
  for (auto _ : state) {
    status_code status = open_and_read(settings, table);
    if (status != 0 || settings.function_count != 0) state.SkipWithError("a function was loaded");
    benchmark::DoNotOptimize(settings);
  }
}

void read_whole_file(benchmark::State& state) {
  read_whole(state, bench_file());
}
BENCHMARK(read_whole_file)->Unit(benchmark::kMillisecond)->Repetitions(7);

void read_whole_card_file(benchmark::State& state) {
  read_whole(state, card_file());
}
BENCHMARK(read_whole_card_file)->Unit(benchmark::kMillisecond)->Repetitions(7);

void plain_line_count(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* in = std::fopen(bench_file().c_str(), "r");
    if (in == nullptr) {
      state.SkipWithError("cannot open the file");
      break;
    }
    char line[line_piece_capacity + 1];
    long lines = 0;
    while (std::fgets(line, sizeof line, in) != nullptr) ++lines;
    std::fclose(in);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(plain_line_count)->Unit(benchmark::kMillisecond)->Repetitions(7);

// Keeps the shortest time per iteration of each benchmark over its
// repetitions (the least disturbed by other load) for the ratio.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      double time = run.GetAdjustedRealTime();
      auto [entry, added] = shortest.emplace(run.run_name.function_name, time);
      if (!added && time < entry->second) entry->second = time;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> shortest;
};

}  // namespace

int main(int argc, char** argv) {
  char dir[] = "/tmp/tarnwick-reader-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  bench_file() = std::string(dir) + "/large.iso";
  card_file() = std::string(dir) + "/large.def";
  if (!write_bench_file(bench_file()) || !write_card_file(card_file())) return 1;
  benchmark::Initialize(&argc, argv);
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double reader = reporter.shortest["read_whole_file"];
  double count = reporter.shortest["plain_line_count"];
  if (reader > 0.0 && count > 0.0) {
    std::printf("shortest times: reader %.2f ms, plain line count %.2f ms, ratio %.2f\n", reader,
                count, reader / count);
  }
  double cards = reporter.shortest["read_whole_card_file"];
  if (cards > 0.0)
    std::printf("shortest time: reader of the same functions as cards %.2f ms\n", cards);
  std::remove(bench_file().c_str());
  std::remove(card_file().c_str());
  rmdir(dir);
  benchmark::Shutdown();
  return 0;
}
