#pragma once

class Game;

/// Plays in real time, with real devices, until the player or the game quits.
void RunMainLoop(Game& game);
