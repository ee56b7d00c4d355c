// Scratch folders and word-list files for the tests of the word library and
// of the round start.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_files.h"

// ---------------------------------------------------------------------------
// Scratch directories for word lists.
// ---------------------------------------------------------------------------

// A scratch directory; a test may work inside it for a while.
struct temp_dir {
    std::string path;
    std::string previous_cwd; // where to go back to; empty when not entered
};

// A new empty directory under the system's temporary directory.
inline temp_dir make_temp_dir()
{
    const std::string path = make_scratch_dir();
    if (path.empty())
        ADD_FAILURE() << "cannot make a scratch directory";
    return temp_dir{path, ""};
}

// Write a file of exactly these bytes into the directory; return its path.
inline std::string put_file(const temp_dir &dir, const std::string &name, const std::string &bytes)
{
    std::string path = dir.path + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Work inside the directory, as the game works in its own.
inline void enter_dir(temp_dir &dir)
{
    dir.previous_cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path);
}

// Go back where the test started and remove the directory.
inline void remove_temp_dir(temp_dir &dir)
{
    if (!dir.previous_cwd.empty())
        std::filesystem::current_path(dir.previous_cwd);
    std::filesystem::remove_all(dir.path);
}

// A test with a scratch directory of its own.
class WordFileTest : public testing::Test
{
protected:
    void SetUp() override { dir = make_temp_dir(); }
    void TearDown() override { remove_temp_dir(dir); }
    std::string put(const std::string &bytes) { return put_file(dir, "wyrazy.txt", bytes); }
    temp_dir dir;
};

// Playable at 1, 4, 6 and 8; the file ends in whitespace.
inline const std::vector<std::string> DRAW_LIST = {"kotek", "kot",    "mąka", "pszczoła",
                                                   "12345", "ćwierć", "łąka", "Łowicz"};

// The words one a line, with a final line feed.
inline std::string lines_of(const std::vector<std::string> &words)
{
    std::string bytes;
    for (const std::string &w : words)
        bytes += w + "\n";
    return bytes;
}
