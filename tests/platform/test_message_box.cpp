// The text a message box of the platform shows.
#include <gtest/gtest.h>

#include <utility>

#include "game_messages.h"
#include "platform.h"

// The message box shows Latin-1 only: Polish letters lose their marks there,
// Latin-1 ones (ó, and the asset message's characters) stay.
TEST(MessageBox, FoldsOnlyTheLettersLatinOneLacks)
{
    static const std::pair<const char *, const char *> cases[] = {
        {messages::NO_WORD_FILE, "Nie moge otworzyc pliku wyrazy.txt"},
        {"ĄĆĘŁŃŚŹŻ ąćęłńśźż", "ACELNSZZ acelnszz"},
        {"mógł", "mógl"},
        {messages::NO_ASSETS, messages::NO_ASSETS},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(message_box_text(c.first), c.second) << c.first;
}
