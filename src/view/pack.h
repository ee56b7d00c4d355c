// The asset pack "elementy.dat": its entries, loading it safely, and handy
// accessors for its pictures and fonts.
#pragma once

#include <allegro.h>

// The pack's objects, taken by position.
enum asset_entry {
    ASSET_SHEET,         // bitmap: board, banner, gallows, star, end pictures
    ASSET_SND_NEW_ROUND, // a round starts
    ASSET_SND_HIT,       // a hidden place was revealed
    ASSET_SND_MISS,      // the typed letter stands nowhere in the word
    ASSET_SND_SOLVED,    // the word is solved
    ASSET_SND_TIME_OUT,  // the round's time ran out
    ASSET_SND_HANGED,    // the gallows is complete
    ASSET_SND_KEY,       // key click
    ASSET_FONT,          // every ordinary text
    ASSET_FONT_LARGE,    // the shown word and the typed letter
    ASSET_COUNT
};

constexpr const char *ASSET_FILE = "elementy.dat";

// The private first argument with which the game starts itself to try a pack.
constexpr const char *PACK_CHECK_ARGUMENT = "--check-asset-pack";

bool assets_usable(const DATAFILE *pack); // ten objects of the right types
bool pack_loads_safely(const char *path); // tried first in a child process
int check_pack_file(const char *path);    // the child's work: 0 when usable

// How far a pack is trusted: one the player may have damaged is tried first
// in a child process; the tests' own copy of the shipped pack is not.
enum pack_trust { PACK_TRIED_FIRST, PACK_TRUSTED };
bool open_asset_pack(const char *path, pack_trust trust); // false: not usable
void load_asset_pack();                                   // open elementy.dat or end the game
// Outside the bare game, and always on Windows (where an exe copied alone
// to the desktop is the common way to lose it), a missing elementy.dat ends
// the game before any window opens, with its name and the folder it was
// sought in.  The bare game elsewhere keeps its message from the window.
void require_asset_file();

const DATAFILE *asset_pack();   // the pack in use; nullptr before it is opened
void *asset(asset_entry entry); // one of its objects

BITMAP *sheet();    // the sprite sheet
FONT *game_font();  // every ordinary text
FONT *large_font(); // the shown word and the typed letter
