// The sprite sheets with their frame tables, and the loose pictures, in both languages and every resolution.
#pragma once

#include <filesystem>
#include <vector>

#include "assets/jobs.h"
#include "assets/sources.h"

namespace qd::assets {

// One job for each picture file under `output`, the slowest first.
std::vector<Job> textureJobs(const Sources& sources, const std::filesystem::path& output);

}  // namespace qd::assets
