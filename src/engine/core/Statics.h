#pragma once

#include <functional>
#include <tuple>

/// State kept in statics for the whole run of a program rather than by an engine. A program makes one engine and
/// never needs this; a test program makes one engine after another, and puts such state back as a new run of the
/// program has it when each test ends.
namespace Statics {

/// Registers how to put some state back. Call it from an initialiser at namespace scope in the file that owns the
/// state, so that whatever links the state links its reset too. Never from a static member of a class template: such a
/// member is made only where something uses it, so it never registers. A template registers from the function that
/// first changes its state, in a static local.
bool OnReset(std::function<void()> reset);

/// Registers variables to be given back the values that they have now: call it as their owner starts, from an
/// initialiser that follows theirs.
template <class... T>
bool RestoreOnReset(T&... variables) {
    return OnReset([&variables..., first = std::tuple<T...>(variables...)] { std::tie(variables...) = first; });
}

/// Runs every reset, the last registered first. Only while no engine exists.
void Reset();

} // namespace Statics
