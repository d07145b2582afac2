/*
 * Passes each call on to one PreferenceStore that the whole process shares, so callers anywhere
 * see the same values, policy and failures. Beyond forwarding, it chooses the policy for Load,
 * fixes the type under which a value is asked for or stored, and replaces floats that the file
 * could not hold. Setters only hand values to the store; Save is the separate step that writes
 * them.
 */
#include "engine/core/Preferences.h"

#include <cmath>

#include "engine/core/PreferenceStore.h"

namespace {

// Built at its first use rather than at program start, so a static object in another source file
// can already read a preference while it is being constructed.
PreferenceStore& Store() {
    static PreferenceStore store;
    return store;
}

} // namespace

void Preferences::Load(bool holdFolder, const std::optional<Policy>& policy) {
    // value_or returns a copy, so the store is never handed a reference to its own policy, which
    // it may replace while loading.
    Store().Load(holdFolder, policy.value_or(Store().GetPolicy()));
}

bool Preferences::Save() {
    return Store().Save();
}

std::string Preferences::FilePath() {
    return Store().FilePath();
}

Files::Result<Files::Folder> Preferences::FolderFor(const std::string& name) {
    return Store().FolderFor(name);
}

Files::Result<std::string> Preferences::ReadFile(const std::string& name, std::size_t mostBytes) {
    return Store().ReadFile(name, mostBytes);
}

Files::Result<Files::Folder> Preferences::FolderReadFrom(const std::string& name) {
    return Store().FolderReadFrom(name);
}

Files::Result<> Preferences::WriteFile(const std::string& name, std::string_view bytes, Files::IfThere ifThere) {
    return Store().WriteFile(name, bytes, ifThere);
}

Files::Result<> Preferences::AppendFile(const std::string& name, std::string_view bytes, std::size_t mostBytes) {
    return Store().AppendFile(name, bytes, mostBytes);
}

const std::optional<Preferences::Failure>& Preferences::ReadFailure() {
    return Store().ReadFailure();
}

bool Preferences::IsHeldElsewhere() {
    return Store().IsHeldElsewhere();
}

const std::optional<Preferences::Failure>& Preferences::SaveFailure() {
    return Store().SaveFailure();
}

// The list lives in the store and can change with later calls; copy it to keep it as it is now.
const std::vector<std::string>& Preferences::SetAsideParts() {
    return Store().SetAsideParts();
}

const std::vector<std::string>& Preferences::PutAtBoundParts() {
    return Store().PutAtBoundParts();
}

const std::vector<std::string>& Preferences::MendedParts() {
    return Store().MendedParts();
}

const std::string& Preferences::SetAsideCopy() {
    return Store().SetAsideCopy();
}

bool Preferences::IsCopyDue() {
    return Store().IsCopyDue();
}

void Preferences::KeepWhatWasRead() {
    Store().KeepWhatWasRead();
}

bool Preferences::Has(std::string_view key) {
    return Store().Has(key);
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
    return Store().KeysStartingWith(prefix);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // The type of the fallback selects the type that is asked for: int here, float in GetFloat.
    return Store().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Store().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // Converted first, because a bare string_view would ask the store for a different type.
    return Store().Get(key, std::string(fallback));
}

bool Preferences::ReadText(std::string_view key, const TextReader& read) {
    return Store().ReadText(key, read);
}

void Preferences::LeaveOut(std::string_view key, std::string_view why) {
    Store().LeaveOut(key, why);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

// A NaN or infinity is still set, as 0, so it replaces the old value under the key.
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; storing one would make the whole file unreadable.
    Store().Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void Preferences::Remove(std::string_view key) {
    Store().Remove(key);
}

void Preferences::RemoveAll() {
    Store().RemoveAll();
}
