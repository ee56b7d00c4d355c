// The voice of the dictation mode (--dictation): the shipped words, said by
// a voice recorded when the game was built (glos.dat beside the game), read
// here and played as the game's other sounds are.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A voice file in memory: the index of its words and their stream.
class voice_book
{
public:
    // False when the bytes are not a whole voice file (damaged or cut short).
    bool read(std::string bytes);
    bool has(const std::string &word) const { return index_.count(word) != 0; }
    std::size_t words() const { return index_.size(); }
    // The word's samples (VOICE_RATE, mono); false when the stream does not
    // give them whole.
    bool decode(const std::string &word, std::vector<std::int16_t> &pcm) const;

private:
    bool parse(const std::string &bytes);
    std::string stream_;
    std::map<std::string, std::pair<int, int>> index_; // first sample, samples
};

// The game's voice, in the dictation mode only.
void open_voice(); // glos.dat, or a Polish line on stderr and no voice
// At the round's start: the word is said once the new-round sound is over.
// Returns the Polish line the board shows when it cannot be said (no voice
// for the word, no usable voice file), or "" when it is said.
std::string say_round_word(const std::string &word);
void say_word_again();    // F4: the round's word once more, from its start
void forget_round_word(); // the round is over
