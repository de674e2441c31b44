// Replays a fuzz target's corpus and crashes without libFuzzer: every file in the folders that are given, in
// the order of their names, goes to the target once. A crash or a sanitizer's report ends the program, so the
// test fails; a folder that does not exist holds nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i)
        for (const std::filesystem::path& file : filesIn(argv[i])) {
            std::ifstream stream(file, std::ios::binary);
            const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(stream), {}};
            std::cout << file.filename().string() << std::endl;
            (void)LLVMFuzzerTestOneInput(input.data(), input.size());
            ++count;
        }
    std::cout << count << " inputs replayed" << std::endl;
    return 0;
}
