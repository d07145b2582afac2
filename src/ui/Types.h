/*
 * Declares the one call that registers the UI's component classes.
 */
#pragma once

void RegisterUITypes();
