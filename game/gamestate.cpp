#include "gamestate.h"

GameState gamestate;
