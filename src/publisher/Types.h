/*
 * Declares the call that registers the publisher's component types.
 */
#pragma once

void RegisterPublisherTypes();
