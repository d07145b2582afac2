/*
 * Declares the call that registers the interface's component types.
 */
#pragma once

void RegisterGuiTypes();
