#pragma once

// Shared by the fuzz targets: the loaders read files, so each input is
// written to a file in a private folder first.

#include <cstddef>
#include <cstdint>
#include <string>

namespace cartolo::fuzz {

// A folder of this process's own, made on first use and removed at exit.
const std::string &scratchFolder();

// Writes the input to scratchFolder()/name, replacing what was there, and
// returns the path. Aborts when the file cannot be written: a fuzz run that
// silently tests nothing would look like a clean one.
std::string writeInput(const std::string &name, const uint8_t *data, size_t size);

} // namespace cartolo::fuzz
