/*
 * Declares the one call that registers the renderer's component types.
 */
#pragma once

void RegisterRenderTypes();
