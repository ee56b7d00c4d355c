// Files for every kind of test: the source tree's, a file's bytes and its
// words, and scratch folders.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// Path of a file of the source tree, e.g. source_path("data/wyrazy.txt").
inline std::string source_path(const std::string &relative)
{
    return std::string(ODGADNIJ_SOURCE_DIR) + "/" + relative;
}

// The whole content of a file, or "" when it cannot be read.
inline std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The words of a file as the game splits them: formatted extraction in the
// classic locale, at any whitespace.
inline std::vector<std::string> words_in(const std::string &path)
{
    std::ifstream in;
    in.imbue(std::locale::classic());
    in.open(path, std::ios::binary);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The words of the game's own list, data/wyrazy.txt.
inline std::vector<std::string> shipped_words() { return words_in(source_path("data/wyrazy.txt")); }

// A new empty folder under the system's temporary folder; "" when none can
// be made.
inline std::string make_scratch_dir(const std::string &prefix = "odgadnij")
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

// A scratch folder, removed with everything in it when its owner goes.
class scratch_dir
{
public:
    explicit scratch_dir(const std::string &prefix = "odgadnij") : path_(make_scratch_dir(prefix))
    {
    }
    ~scratch_dir()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    scratch_dir(const scratch_dir &) = delete;
    scratch_dir &operator=(const scratch_dir &) = delete;

    const std::string &path() const { return path_; } // "": none could be made

private:
    std::string path_;
};
