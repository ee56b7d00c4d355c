// The command line of the option tests: "odgadnij" and the arguments.
#pragma once

#include <string>
#include <vector>

#include "options.h"

// The arguments as one line, for a failure's message.
inline std::string args_line(const std::vector<const char *> &args)
{
    std::string line;
    for (const char *a : args)
        line += std::string(a) + " ";
    return line;
}

// The arguments after the program's name, read into o.
inline options_outcome parse_args(const std::vector<const char *> &args, game_options &o,
                                  std::string &error)
{
    std::vector<const char *> argv{"odgadnij"};
    argv.insert(argv.end(), args.begin(), args.end());
    return parse_options(static_cast<int>(argv.size()), argv.data(), o, error);
}
