// The on-screen choice of a theme or spelling set (--theme ask).
#pragma once

void choose_theme(); // after the intro: the player's choice goes into the options
