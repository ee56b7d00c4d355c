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

// A scratch directory (test_files.h's, removed with its owner); a test may
// work inside it for a while, and goes back where it was when it goes.
struct temp_dir {
    scratch_dir scratch;
    const std::string path = scratch.path();
    std::string previous_cwd; // where to go back to; empty when not entered

    temp_dir()
    {
        if (path.empty())
            ADD_FAILURE() << "cannot make a scratch directory";
    }
    ~temp_dir()
    {
        if (!previous_cwd.empty())
            std::filesystem::current_path(previous_cwd);
    }
};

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

// A test with a scratch directory of its own.
class WordFileTest : public testing::Test
{
protected:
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
