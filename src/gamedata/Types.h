/*
 * Declares the one function that registers the game data types.
 */
#pragma once

void RegisterGameDataTypes();
