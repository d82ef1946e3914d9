/*
 * Defines the one GameState every form shares as gamestate.
 */
#include "game/gamestate.h"

GameState gamestate;
