// The web page's check of its own list (the web edition exports these two,
// and only the page calls them): the report of the last check, and its status.
#include <string>

#include "list_commands.h"

static std::string page_report;

extern "C" int check_word_list_for_page(const char *path)
{
    return check_report(path, page_report);
}

extern "C" const char *checked_word_list_report() { return page_report.c_str(); }
