// The start-up failures every desktop edition must tell the player about, the
// Linux game on Xvfb and the Windows game under Wine alike: each edition's
// tests run this one table, each edition showing the message its own way.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_messages.h"
#include "harness.h"

namespace e2e
{

struct startup_failure {
    std::string name;
    file_spec words, assets;
    const char *message;
};

inline void PrintTo(const startup_failure &c, std::ostream *os) { *os << c.name; }

// The first bytes of the real asset pack: a pack cut short in copying.  Cut
// deep into its data, the library's loader crashes on it; the game's own
// check in a child process turns that into the message.
inline file_spec pack_cut_at(std::size_t bytes)
{
    return text(read_file(source_path("data/elementy.dat")).substr(0, bytes));
}

inline std::vector<startup_failure> startup_failures()
{
    return {
        {"NoAssetPack", text("pszczoła\n"), no_file(), messages::NO_ASSETS},
        {"AssetPackCutAfter1000Bytes", text("pszczoła\n"), pack_cut_at(1000), messages::NO_ASSETS},
        {"AssetPackCutAfter300000Bytes", text("pszczoła\n"), pack_cut_at(300000),
         messages::NO_ASSETS},
        {"NoWordList", no_file(), real_assets(), messages::NO_WORD_FILE},
        {"NoPlayableWord", text("kot pies\n"), real_assets(), messages::NO_PLAYABLE_WORD},
    };
}

// The case's name as the test's name.
inline std::string startup_failure_name(const ::testing::TestParamInfo<startup_failure> &info)
{
    return info.param.name;
}

} // namespace e2e
