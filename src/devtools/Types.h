/*
 * Declares the one call that registers the developer tools' component types.
 */
#pragma once

void RegisterDevToolsTypes();
