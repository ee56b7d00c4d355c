// The asset pack: its ten objects, checked before the game relies on them.
#include "pack.h"

#include <cstdlib>
#include <string>

#include "display.h"
#include "failure.h"
#include "options.h"
#include "platform.h"

// The object type each of the first ten entries of the pack must have.
static const int ASSET_TYPES[ASSET_COUNT] = {
    DAT_BITMAP, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE,
    DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE, DAT_FONT,   DAT_FONT,
};

static DATAFILE *pack = nullptr; // the pack in use, loaded once

bool assets_usable(const DATAFILE *pack)
{
    if (!pack)
        return false;
    for (int i = 0; i < ASSET_COUNT; i++) {
        if (pack[i].type == DAT_END || pack[i].type != ASSET_TYPES[i] || !pack[i].dat)
            return false;
    }
    return true;
}

int check_pack_file(const char *path)
{
    int error = 0;
    if (install_allegro(SYSTEM_NONE, &error, atexit) != 0)
        return 2;
    // The library's loader crashes on some damaged packs (a truncated one
    // among them): in the checking child that crash is the pack's rejection.
    exit_on_crash(1);
    set_color_depth(COLOR_DEPTH);
    // _Exit: what the loader leaves behind is the process's, not a leak.
    std::_Exit(assets_usable(load_datafile(path)) ? 0 : 1);
}

// A crash of the loader then ends in the asset-pack message, not in a crash
// of the game.
bool pack_loads_safely(const char *path)
{
    const char *const arguments[] = {PACK_CHECK_ARGUMENT, path, nullptr};
    // When no child can be started, the real load decides alone.
    return run_self(arguments) != CHILD_FAILED;
}

bool open_asset_pack(const char *path, pack_trust trust)
{
    pack = trust == PACK_TRUSTED || pack_loads_safely(path) ? load_datafile(path) : nullptr;
    return assets_usable(pack);
}

void require_asset_file()
{
    if (file_readable(ASSET_FILE))
        return;
    const std::string message = std::string("Nie mogę otworzyć pliku ") + ASSET_FILE +
                                " (obrazki, dźwięki i czcionki gry) w folderze " +
                                working_folder() +
                                ". Uruchom grę z folderu, w którym leżą jej pliki, albo skopiuj "
                                "tam ten plik.";
    // The bare game with only the library's message box tells it from its
    // window, as it always has (load_asset_pack).
    if (options.bare && !has_system_message_box())
        return;
    fatal_before_window(message.c_str());
}

void load_asset_pack()
{
    if (!open_asset_pack(ASSET_FILE, PACK_TRIED_FIRST))
        fatal_error(MSG_NO_ASSETS);
}

const DATAFILE *asset_pack() { return pack; }

void *asset(asset_entry entry) { return pack[entry].dat; }

BITMAP *sheet() { return static_cast<BITMAP *>(asset(ASSET_SHEET)); }

FONT *game_font() { return static_cast<FONT *>(asset(ASSET_FONT)); }

FONT *large_font() { return static_cast<FONT *>(asset(ASSET_FONT_LARGE)); }
