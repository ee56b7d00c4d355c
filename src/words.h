// The word library: reading a word list, the rules of the words, the shown
// word and its reveals, the count and the random draw.  Plain C++ with no
// graphics, so that its tests and its fuzzer need no display library.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

// What the player is told when the list can never give a round; the texts
// name the list, wyrazy.txt unless the player chose another.
std::string no_word_file_message(const std::string &path);
std::string no_playable_word_message(const std::string &path);

// The reader's buffer: the most of the list held in memory at once.
constexpr std::size_t WORD_BUFFER_SIZE = 256 * 1024;

// Reads whitespace-separated words from a file with a large buffer.  It
// behaves exactly like formatted extraction of a std::string from an
// std::ifstream in the classic locale (whitespace: the six bytes 0x09-0x0D and
// 0x20), but much faster, and it never holds more than its buffer in memory.
struct word_reader {
    int fd = -1;
    bool eof = false;   // the end of the file was met
    bool fail = false;  // an extraction failed, or the file could not be read
    bool error = false; // reading the file failed: nothing read can be trusted
    unsigned char *buffer = nullptr;
    std::size_t start = 0;  // next unread byte of the buffer
    std::size_t end = 0;    // one past the last byte in the buffer
    long long offset = 0;   // file offset of buffer[0]
    long long word_at = -1; // file offset of the last word extracted
};

bool open_words(word_reader &reader, const char *path); // false: cannot open
bool read_word(word_reader &reader, std::string &word); // one extraction
int skip_words(word_reader &reader, int limit);         // extractions without a copy
bool seek_word(word_reader &reader, long long offset);  // read on from a word's offset
void close_words(word_reader &reader);

// The rules of the words.
bool is_lead_byte(unsigned char byte);     // first byte of a two-byte letter
bool is_accepted(const std::string &word); // at most one wide letter inside
bool is_playable(const std::string &word); // a round with it can be won

// The room a word has where it is shown, in the measure of its font: a word
// is played only when it and its shown form both fit.  Words of fewer than
// max_width / widest_letter letters always fit and are not measured.
struct word_room {
    int (*width)(const char *utf8); // nullptr: every word fits
    int widest_letter;
    int max_width;
};
void set_word_room(const word_room &room);
std::string make_shown_word(const std::string &word, int &wide_letters);

// The Polish letters beyond plain ASCII, each small and capital: the code
// point, the UTF-8 text (two bytes) and the plain letter it folds to.  A key
// types the small ones; a capital stands only at the start of a word.
struct polish_letter {
    int code;
    const char *utf8;
    char plain;
    bool lower;
};
inline constexpr polish_letter POLISH_LETTERS[] = {
    {0x105, "ą", 'a', true},  {0x104, "Ą", 'A', false}, {0x107, "ć", 'c', true},
    {0x106, "Ć", 'C', false}, {0x119, "ę", 'e', true},  {0x118, "Ę", 'E', false},
    {0x142, "ł", 'l', true},  {0x141, "Ł", 'L', false}, {0x144, "ń", 'n', true},
    {0x143, "Ń", 'N', false}, {0x0F3, "ó", 'o', true},  {0x0D3, "Ó", 'O', false},
    {0x15B, "ś", 's', true},  {0x15A, "Ś", 'S', false}, {0x17A, "ź", 'z', true},
    {0x179, "Ź", 'Z', false}, {0x17C, "ż", 'z', true},  {0x17B, "Ż", 'Z', false},
};

// The letter a key's code point types and the byte sought for it in a word;
// false when the key types no letter.
bool letter_for_key(int key_code, std::string &typed_letter, int &guess_byte);

// One pass of the reveal scan: the next hidden place of shown that holds
// guess in target, or -1.  The cursor carries the scan between reveals.
struct reveal_cursor {
    std::size_t k = 0;
    int leads_in_target = 0;
    int leads_in_shown = 0;
};
int next_reveal(const std::string &target, const std::string &shown, int guess,
                reveal_cursor &cursor, int &hit_count);

// Outcome of reading the list at start-up, and of a draw.
enum list_status { LIST_OK, LIST_UNREADABLE, LIST_NO_PLAYABLE_WORD };

// What a draw found: the word's number (1 to the count) when status is
// LIST_OK, how many numbers it had to draw, and whether every playable word
// had been played, so that the list started over.
struct word_draw {
    list_status status = LIST_OK;
    int number = 0;
    int attempts = 0;
    bool started_over = false;
};

// The words played since the list last started over.  A word is its text: a
// word that the list holds twice is played once, whichever of its numbers
// comes up, and then neither comes up again until the list starts over.  One
// entry per round played, never a copy of the list.
struct played_words {
    std::unordered_set<std::string> words; // played since the list started over
    std::string last;                      // the word of the last round: never
                                           // the first one after a start-over
};

list_status check_word_list(const char *path);                // can a round ever start?
int count_words_in(const char *path, std::string &last_word); // -1: unread
// A playable word among the first `count`, each number as likely as every
// other, as if no word had ever been played.
word_draw draw_playable_word(const char *path, int count, std::string &word);
// A playable word not played yet, each number of those as likely as every
// other, added to `played`.  When every playable word has been played, the
// memory is cleared and the list starts over with any word but the last one
// played (which a list of one playable word plays again).
word_draw draw_unplayed_word(const char *path, int count, played_words &played, std::string &word);
