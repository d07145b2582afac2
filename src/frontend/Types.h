/*
 * Declares the single call that registers the front end's types.
 */
#pragma once

void RegisterFrontendTypes();
