// The texts the game's start-up failures show the player, written out as the
// player reads them (never taken from the game's own constants), for the
// game's own file names: every edition's tests check against these.
#pragma once

#include <string>

namespace messages
{

// No usable asset pack.  Its letters are Latin-1 ones as the message box
// shows them (ê, ³, æ), so that the box shows it the same on every system.
constexpr char NO_ASSETS[] = "Nie mogê za³adowaæ bazy z elementy!";
// No asset pack in the folder, outside the bare game (and always on
// Windows): its name and the folder it was sought in, told before any window.
inline std::string no_asset_file(const std::string &folder)
{
    return "Nie mogę otworzyć pliku elementy.dat (obrazki, dźwięki i czcionki gry) w folderze " +
           folder + ". Uruchom grę z folderu, w którym leżą jej pliki, albo skopiuj tam ten plik.";
}
constexpr char NO_WORD_FILE[] = "Nie mogę otworzyć pliku wyrazy.txt";
constexpr char NO_PLAYABLE_WORD[] = "W pliku wyrazy.txt nie ma żadnego hasła do odgadnięcia";

} // namespace messages
