// quellmars-assets: builds everything that the app loads from the sources in assets/.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "assets/fonts.h"
#include "assets/preview.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace qd::assets {
namespace {

namespace fs = std::filesystem;

// Each thread holds a sheet or a background at the highest resolution; more of them gain little.
constexpr unsigned kMostThreads = 8;

void build(const Sources& sources, const fs::path& output, unsigned threads) {
  std::vector<Job> jobs = textureJobs(sources, output);
  // The lambda refers to `output`, which outlives it because runAll does not return before its
  // workers have ended.
  jobs.emplace_back([&] { buildSounds(output / "sounds"); });
  runAll(jobs, threads);
  // Reached only when every job has succeeded, since runAll throws otherwise.
  copyAppFonts(output / "fonts");
  fs::copy(sources.data(), output / "data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// CLI11 writes into `options` during the parse, so the object has to live until then.
CLI::App* addPreviewCommand(CLI::App& app, PreviewOptions& options) {
  CLI::App* command = app.add_subcommand("preview", "Paint a few frames or pictures on one contact sheet");
  command->add_option("pattern", options.pattern, "A regular expression for their names")->required();
  command->add_option("-o,--output", options.file, "The picture to write");
  command->add_flag("--english", options.english, "The English set instead of the Russian one");
  command->add_option("--scale", options.scale, "2 for @2x, 4 for @4x")->check(CLI::PositiveNumber);
  command->add_option("--width", options.width, "Pixels in a row");
  command->add_option("--background", options.background, "As rrggbb");
  return command;
}

int run(int argc, char** argv) {
  Sources sources{"assets"};
  fs::path output;
  PreviewOptions preview;
  // hardware_concurrency() returns 0 when the number is unknown, and the clamp makes that 1; 16
  // becomes 8. The limit shapes only this default: `--jobs` may exceed it.
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);

  CLI::App app("Builds the art, sounds, fonts and data of Quellmars And Drossiks");
  // Subcommands inherit these defaults and the fallthrough when they are added, so both are set
  // first. Fallthrough lets `--source` and `--jobs` stand after the subcommand's name.
  app.option_defaults()->always_capture_default();
  app.require_subcommand(1)->fallthrough();
  app.add_option("--source", sources.folder, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("-j,--jobs", threads, "Threads to use")->check(CLI::PositiveNumber);
  app.add_subcommand("build", "Build everything")->add_option("folder", output, "Where to put it")->required();
  const CLI::App* previewCommand = addPreviewCommand(app, preview);
  // For a bad argument or `--help` the macro returns from run() with CLI11's exit code, and
  // nothing is built.
  CLI11_PARSE(app, argc, argv);

  usePackagedFontsOnly();
  // Exactly one subcommand is required, so if it was not preview, it was build.
  if (previewCommand->parsed()) writePreview(sources, preview, threads);
  else build(sources, output, threads);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qd::assets

int main(int argc, char** argv) {
  try {
    return qd::assets::run(argc, argv);
  } catch (const std::exception& error) {
    // Errors from worker threads arrive here too, because runAll rethrows them on the calling
    // thread.
    fmt::print(stderr, "quellmars-assets: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
