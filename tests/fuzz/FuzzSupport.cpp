#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace cartolo::fuzz {

const std::string &scratchFolder()
{
    // Never destroyed: the exit handler that removes the folder runs after
    // the destructors of statics made before it was registered.
    static const std::string *folder = [] {
        auto *pattern = new std::string((std::filesystem::temp_directory_path() / "cartolo-fuzz-XXXXXX").string());
        if (!mkdtemp(pattern->data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return pattern;
    }();
    return *folder;
}

std::string writeInput(const std::string &name, const uint8_t *data, size_t size)
{
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

} // namespace cartolo::fuzz
